#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace sv {
class Component;
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace sv

namespace baseball {

class UIVTable;

// The shell's look: rounded panels and buttons from the shell atlas, labels in the game's
// colours, and the binding of a button to a method by name, as the screen layout binds them.
class ShellWidgets {
 public:
  // Colours of the shell.
  static const sv::Color kNavy, kPanel, kPanelDark, kOrange, kBlue, kGreen, kRed, kGold, kGrey;

  static sv::GameObject* Node(const std::string& name, sv::Transform* parent, sv::Vector2 at = {});
  // A rounded box ("panel"), a pill or circle ("pill") or a plain box ("white").
  static sv::UISprite* Box(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                           sv::Vector2 size, const sv::Color& color, int depth,
                           const std::string& sprite = "panel");
  // A label that shrinks its text to fit its box.
  static sv::UILabel* Text(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                           int fontSize, int width, const sv::Color& color, int depth,
                           const std::string& text = "", int lines = 1);
  // A raised button: a shadow, a face and its caption; a click calls `method` on `target`.
  static sv::GameObject* Button(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                                sv::Vector2 size, const sv::Color& color, const std::string& text,
                                int depth, sv::Component* target, const std::string& method);
  // Makes an object clickable: a click calls `method` on `target`.
  static void Bind(sv::GameObject& obj, sv::Component* target, const std::string& method);
  // A box that takes every touch on it, so nothing below it can be pressed.
  static void Block(sv::GameObject& obj, sv::Vector2 size);
  // A gold arrow bobbing above a control, pointing down at it.
  static sv::GameObject* Hand(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                              int depth);
  // A scrolling list showing `size` around `at`: its own clipping panel at `depth`, a hit area
  // for drags, and its top and bottom markers at the clip's edges.
  static UIVTable* ScrollList(sv::Transform* parent, sv::Vector2 at, sv::Vector2 size, int depth);
  // Makes `row` a list row of that size: its height for the list, its drags forwarded to the
  // list, and a hit area; a sticky row stays pinned under the list's top.
  static void ListRow(sv::GameObject& row, sv::Vector2 size, bool sticky = false);
  // A menu on a new object under `parent`, entered through the header's tab `tab`.
  template <class Menu, class Header>
  static Menu* MenuUnder(sv::Transform* parent, const std::string& name, Header* header, int tab) {
    auto* menu = Node(name, parent)->template AddComponent<Menu>();
    menu->header = header;
    menu->headerIndex = tab;
    return menu;
  }
  // Fades a screen in (tween group 2) and out (group 1) as its controller asks.
  static void AddFades(sv::GameObject& screen, float seconds);
};

}  // namespace baseball
