/*
 * Publishes the component that woke last as the shared instance.
 */
#include "sports/axe/Servicemanager.h"

namespace axe {

sv::Ref<Servicemanager> Servicemanager::instance;

void Servicemanager::Awake() { instance = this; }

}  // namespace axe
