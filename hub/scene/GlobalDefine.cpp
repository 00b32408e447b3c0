#include "hub/scene/GlobalDefine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "platform/services/HostBridge.h"

namespace hub {
namespace {

// Models that are too slow for the scenes' trees, and models that are not good enough for the
// full scenes; compared exactly.
constexpr std::array<std::string_view, 4> kDropTreeModels = {"GT-P5110", "XT910", "Galaxy Nexus",
                                                             "GT-P3110"};
constexpr std::array<std::string_view, 2> kWeakModels = {"SCH-I535", "MT25i"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& models, const std::string& model) {
  return std::find(models.begin(), models.end(), model) != models.end();
}

}  // namespace

void GlobalDefine::init() {
  isInit = true;
  const float width = static_cast<float>(sv::Screen::width());
  const float height = static_cast<float>(sv::Screen::height());
  screenScale_ = {width / STANDARD_SCREEN_WIDTH, height / STANDARD_SCREEN_HEIGHT};
  smallPhone = height < 330 || width < 500;
  // The same host query the baseball bridge's phone model makes.
  const std::string model = sv::HostBridge::CallString("getModel");
  sv::Debug::Log("============ model" + model);
  goodPhone = model.empty() || !OneOf(kWeakModels, model);
  deleTree = !model.empty() && OneOf(kDropTreeModels, model);
}

bool GlobalDefine::IsSmallPhone() {
  if (!isInit) init();
  return smallPhone;
}

bool GlobalDefine::IsGoodPhone() {
  if (!isInit) init();
  return goodPhone;
}

bool GlobalDefine::IsDeleTree() {
  if (!isInit) init();
  return deleTree;
}

sv::Vector2 GlobalDefine::screenScale() {
  if (!isInit) init();
  return screenScale_;
}

}  // namespace hub
