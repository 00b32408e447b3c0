/*
 * Defines the static reference that Awake sets and Active() reads.
 */
#include "sports/soccer/RugbyManager.h"

namespace soccer {

sv::Ref<RugbyManager> RugbyManager::Instance;

}  // namespace soccer
