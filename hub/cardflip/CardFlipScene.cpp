/*
 * Builds the pair-finding card table: stage and table first, then the game component, then all the
 * card layouts, the texts and the chain's canvas. Each layout is a hidden root with two cards for
 * each kind of toy, collected in the game's `Cards`. The game component has to exist before the
 * cards, because they take their face-up and face-down angles from it. Register makes the scene
 * and its hand-off known beforehand.
 */
#include "hub/cardflip/CardFlipScene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/HandOffs.h"
#include "hub/cardflip/CardRotate.h"
#include "hub/pairdrop/PairCanvas.h"
#include "hub/pairdrop/PairShuffle.h"
#include "hub/pairdrop/PairTable.h"
#include "hub/pairdrop/PairToys.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

using K = PairToys::Kind;
using sv::Vector3;

const PairTable::Look kLook{{0, 11.5f, -2}, {0, 0, 6}, {0.14f, 0.12f, 0.2f}};
const PairTable::Top kTop{{0, 0, 6}, 9.5f, 13.5f, {0.1f, 0.42f, 0.25f}};
constexpr float kCardWidth = 1.5f;
constexpr float kCardLength = 2.0f;
constexpr float kCardThickness = 0.06f;

using Places = std::array<sv::Vector2, 2 * CardRotate::kPairs>;  // x and z of each card

struct Layout {
  std::array<K, CardRotate::kPairs> kinds;
  Places places;
};

// Eight cards stand 45 degrees apart on an ellipse around (0, 6), the centre of the table: the
// first at (2.7, 6), the third at (0, 9.3).
Places Ring() {
  Places places;
  for (size_t i = 0; i < places.size(); ++i) {
    const float angle = 360.0f / places.size() * i * sv::Mathf::Deg2Rad;
    places[i] = {2.7f * std::cos(angle), 6.0f + 3.3f * std::sin(angle)};
  }
  return places;
}

// Rows, columns, a ring, a diamond and a zigzag, each with four kinds of toy.
const std::vector<Layout>& Layouts() {
  // clang-format off
  static const std::vector<Layout> layouts{
      {{K::Ball, K::Cube, K::Can, K::Pill},
       {{{-2.7f, 4.2f}, {-0.9f, 4.2f}, {0.9f, 4.2f}, {2.7f, 4.2f},
         {-2.7f, 7.0f}, {-0.9f, 7.0f}, {0.9f, 7.0f}, {2.7f, 7.0f}}}},
      {{K::Coin, K::Bar, K::Snowman, K::Mushroom},
       {{{-1, 2.4f}, {1, 2.4f}, {-1, 4.9f}, {1, 4.9f},
         {-1, 7.4f}, {1, 7.4f}, {-1, 9.9f}, {1, 9.9f}}}},
      {{K::Dumbbell, K::Tower, K::Ball, K::Coin},
       {{{-2, 3}, {0, 3}, {2, 3}, {-1, 5.8f}, {1, 5.8f}, {-2, 8.6f}, {0, 8.6f}, {2, 8.6f}}}},
      {{K::Cube, K::Snowman, K::Pill, K::Dumbbell}, Ring()},
      {{K::Mushroom, K::Can, K::Tower, K::Bar},
       {{{0, 1.9f}, {-1, 4}, {1, 4}, {-2, 6.1f}, {2, 6.1f}, {-1, 8.2f}, {1, 8.2f}, {0, 10.3f}}}},
      {{K::Ball, K::Snowman, K::Coin, K::Tower},
       {{{-2.7f, 3.1f}, {-0.9f, 4.1f}, {0.9f, 3.1f}, {2.7f, 4.1f},
         {-2.7f, 6.7f}, {-0.9f, 7.7f}, {0.9f, 6.7f}, {2.7f, 7.7f}}}},
  };
  // clang-format on
  return layouts;
}

// A card lies face down. Its body is turned against the card's face-up rotation, so face up it
// sits square on the table with its picture on top; face down the picture hangs into the table
// and the patterned back shows.
void Card(int pair, K kind, sv::Vector2 place, const CardRotate& game, sv::Transform& layout) {
  // Both cards of a pair carry the same name, such as "Card 3".
  sv::GameObject& card = *sv::GameObject::Create("Card " + std::to_string(pair), &layout);
  card.SetTag(CardRotate::kCardTag);
  card.transform()->SetPosition({place.x, kCardThickness, place.y});
  card.transform()->SetEulerAngles(game.faceDown());
  // Measured along the card's own axes, with the length on x, while the pieces below use the
  // body's axes, with the length on z. The height of 0.1 is more than the card's 0.06.
  card.AddComponent<sv::BoxCollider>()->SetSize({kCardLength, 0.1f, kCardWidth});
  sv::Transform& body = *sv::GameObject::Create("Body", card.transform())->transform();
  // At the face-up angles the two rotations cancel out, leaving the body unturned against the
  // layout.
  body.SetLocalRotation(sv::Quaternion::Inverse(sv::Quaternion::Euler(game.faceUp())));
  PairTable::Piece(sv::PrimitiveType::Cube, "Edge", body, {},
                   {kCardWidth, kCardThickness, kCardLength}, {0.95f, 0.95f, 0.92f});
  // 1.38 by 1.88, which leaves a border of 0.06 on every side of the card.
  const Vector3 picture{kCardWidth - 0.12f, kCardLength - 0.12f, 1};
  // Half the thickness plus 0.002, so the quads lie just off the card's surface and do not flicker
  // against it.
  const float side = kCardThickness / 2 + 0.002f;
  PairTable::Piece(sv::PrimitiveType::Quad, "Face", body, {0, side, 0}, picture,
                   {1.0f, 0.97f, 0.86f}, {90, 0, 0});
  // White leaves the colours of the striped texture untinted.
  sv::GameObject& back = PairTable::Piece(sv::PrimitiveType::Quad, "Back", body, {0, -side, 0},
                                          picture, sv::Color::white(), {-90, 0, 0});
  back.GetComponent<sv::MeshRenderer>()->material()->mainTexture =
      sv::GeneratedTextures::Stripes({40, 70, 170, 255}, {230, 70, 70, 255}, 8);
  // A child of the body, standing on its upper surface, so the toy turns over with the card.
  sv::Transform& toy = *sv::GameObject::Create("Picture", &body)->transform();
  toy.SetLocalPosition({0, kCardThickness / 2, 0});
  PairToys::Model(kind, toy);
}

// Fills the game's `Cards`; the overload without arguments supplies the layouts it builds from.
void Layouts(CardRotate& game) {
  sv::Transform& all = *sv::GameObject::Create("Layouts")->transform();
  for (int i = 0; i < static_cast<int>(Layouts().size()); ++i) {
    const Layout& layout = Layouts()[i];
    sv::GameObject& root = *sv::GameObject::Create("Layout " + std::to_string(i + 1), &all);
    // Gives the place for each card, so the two cards of a pair need not lie side by side. It has
    // to name every place once, or cards would share a spot.
    const std::vector<int> order =
        PairShuffle(static_cast<unsigned>(i)).Order(2 * CardRotate::kPairs);
    for (int card = 0; card < 2 * CardRotate::kPairs; ++card) {
      // Cards 0 and 1 make pair 1, cards 2 and 3 pair 2: card 5 gives 5 / 2 = 2, so it shows
      // kinds[2] and belongs to pair 3.
      Card(card / 2 + 1, layout.kinds[card / 2], layout.places[order[card]], game,
           *root.transform());
    }
    // Every layout is built up front but stays hidden until its root is switched on.
    root.SetActive(false);
    game.Cards.emplace_back(&root);
  }
}

void Hud(CardRotate& game) {
  sv::Transform& canvas = PairCanvas::Make();
  game.coinsText = &CoinCounter::Badge(canvas, {0.5f, 1}, {185, -100});
  game.TutorialText = &PairCanvas::Hint(canvas, "Tap two cards to find a pair");
}

}  // namespace

// Has to run before the scene is loaded, since it hands the scene manager the function that builds
// it.
void CardFlipScene::Register() {
  sv::SceneManager::Register({kBuildIndex, kName, &CardFlipScene::Build});
  HandOffs::Register(CardRotate::kGame, CardRotate::instance, &CardRotate::next);
}

void CardFlipScene::Build(sv::Scene&) {
  PairTable::Stage(kLook);
  PairTable::Table(kTop);
  sv::GameObject& manager = *sv::GameObject::Create("CardRotate");
  manager.AddComponent<sv::Haptics>();
  CardRotate& game = *manager.AddComponent<CardRotate>();
  game.currentScene = kBuildIndex - 1;
  game.stars = &PairTable::Sparkle("Stars", {0, 1, 5.6f}, {1.0f, 0.9f, 0.4f}, 60);
  Layouts(game);
  Hud(game);
  MainCanvasScript& canvas = ChainCanvas::Add(CardRotate::kGame);
  // Moved over the table, just above the stars at (0, 1, 5.6). The game and the chain's canvas
  // then refer to the same effect.
  canvas.particlework->transform()->SetPosition({0, 1.5f, 5.6f});
  game.particlework = canvas.particlework;
}

}  // namespace hub
