#pragma once
#include <string>

#include "platform/render/Texture.h"

namespace sv {
class UITexture;
}

namespace baseball {

class PlayerData;
class RosterData;

// The pictures of teams, kits and players. An image file under the data folder wins
// ("Logo/logo<art id>", "Clothes/<art id>", "Player/<photo>"); without one the picture is drawn
// from the data: a team's emblem in its colours with its initials, a kit's shirt in the kit's
// own colours with its number, a player's head and shoulders in his team's colours. Each drawn
// picture is made once.
class TeamPictures {
 public:
  static void Logo(sv::UITexture* texture, const RosterData& team);
  static void Uniform(sv::UITexture* texture, int artId);
  // In the colours of `team`, the user's team when none is given.
  static void Photo(sv::UITexture* texture, const PlayerData& player, const RosterData* team = nullptr);

  // A team's two colours, the same wherever the team shows.
  struct Colors {
    sv::Color32 main, trim;
  };
  static Colors TeamColors(int artId);
  // The initials of a team's name: the first letter of each word, at most three.
  static std::string Initials(const std::string& name);

  static sv::TexturePtr Emblem(int artId, const std::string& name);
  static sv::TexturePtr Shirt(int artId);
  static sv::TexturePtr Portrait(const PlayerData& player, int teamArtId);
};

}  // namespace baseball
