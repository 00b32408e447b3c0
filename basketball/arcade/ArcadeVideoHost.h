#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace arcade {

// Stands in for the host activity on this machine, where none is attached: it tells the
// arcade bridge whether a rewarded video can be shown (whenever that changes), plays the
// videos the bridge asks for on the chain's simulated ad network, and answers a video watched
// to its end as the host would, through the platform's host bridge: a relive with the seconds
// asked for, coins with the amount. An offer is a video here too, and pays kOfferCoins.
class ArcadeVideoHost : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ArcadeVideoHost";
  // What a watched offer pays: the second ball of the store.
  static constexpr int kOfferCoins = 100;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Play(int type, int reward);

  int told_ = -1;  // the availability last sent: -1 none yet, 0 no video, 1 a video
};

}  // namespace arcade
