#pragma once
#include <string_view>

namespace sv {
class Component;
class GameObject;
class Transform;
}  // namespace sv

namespace suite {

// The menu scene's missions: the list panel with its row and yes/no dialog templates, and the
// suite's mission table, placed as missions that join the run's list when they wake.
class MissionsScreen {
 public:
  static constexpr std::string_view kRowTemplate = "Suite.TaskItem";
  static constexpr std::string_view kConfirmTemplate = "Suite.ConfirmDialog";

  // `menu` answers the BACK button's "OpenMain".
  static sv::GameObject& Build(sv::Transform& canvas, sv::Component& menu);
  static void RegisterTemplates();
  static void PlaceMissions();
};

}  // namespace suite
