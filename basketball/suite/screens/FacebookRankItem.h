#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// One friend on the leaderboard: place (a medal for the first three), name and score. The
// picture stays as it is: nothing is downloaded here.
class FacebookRankItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FacebookRankItem";

  sv::Ref<sv::Image> headImage;
  sv::Ref<sv::Text> nameText, scoreText, rankingText;
  sv::Ref<sv::Image> rankImage;
  std::vector<std::optional<sv::Sprite>> rankSprites;

  void SetRanking(int index);
  void SetScore(int score);
  void SetName(const std::string& name);
};

}  // namespace suite
