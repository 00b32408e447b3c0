#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class ShellHeader;
class ShellManager;
class TutorialsManager;

// The shop screens under the store tabs: the draft shop and the free-agent shop with their
// shared pair of tab buttons, the boosts shop, their row templates, and the first draft's
// tutorial panel.
class StoreMenusLayout {
 public:
  static void Build(sv::Transform* parent, ShellManager& shell, ShellHeader* store,
                    TutorialsManager& tutorials);
  static void RegisterTemplates();
  // The section title row the shop and upgrade lists share.
  static constexpr const char* TitleTemplate = "ShopTitle";
};

}  // namespace baseball
