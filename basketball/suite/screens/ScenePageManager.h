#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

class PageView;
class PanelManager;

// The paged list of the five courts' cards of a kind of match. A card's tap chooses its court:
// with too few coins for the entry fee the shop opens, otherwise the match's own panel.
class ScenePageManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScenePageManager";
  static constexpr int kCourts = 5;

  sv::Ref<PageView> pageView;
  std::string defPage;
  sv::Ref<PanelManager> _menuMgr;
  sv::Ref<sv::GameObject> _matchPage, _shopMenu;
  sv::Ref<PanelManager> _shopPanelMgr;
  sv::Ref<sv::GameObject> _goldPanel;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void SelectScene(int index);
  void OnPageChanged(int index);

 protected:
  virtual int Fee(int index) const = 0;
  virtual int Prize(int index) const = 0;
  virtual std::string Desc(int) const { return ""; }
  // The court is paid for: its match panel opens.
  virtual void Chosen(int index) = 0;
};

class ClassicScenePageManager : public ScenePageManager {
 public:
  static constexpr std::string_view kClassName = "ClassicScenePageManager";

  std::string GetDesc(int index) const;

 protected:
  int Fee(int index) const override;
  int Prize(int index) const override;
  std::string Desc(int index) const override { return GetDesc(index); }
  void Chosen(int index) override;
};

class CSScenePageManager : public ScenePageManager {
 public:
  static constexpr std::string_view kClassName = "CSScenePageManager";

 protected:
  int Fee(int index) const override;
  int Prize(int index) const override;
  void Chosen(int index) override;
};

}  // namespace suite
