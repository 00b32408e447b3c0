/*
 * Publishes the component that woke last as the shared instance.
 */
#include "sports/axe/AdMobManager.h"

namespace axe {

sv::Ref<AdMobManager> AdMobManager::instance;

void AdMobManager::Awake() { instance = this; }

}  // namespace axe
