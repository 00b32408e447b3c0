#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class ShellHeader;
class ShellManager;

// The screens of the three statistics menus (club list, batting and pitching tables) under the
// statistics header, with their row templates.
class StatsMenusLayout {
 public:
  static void Build(sv::Transform* parent, ShellManager& shell, ShellHeader* header);
};

}  // namespace baseball
