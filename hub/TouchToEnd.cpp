#include "hub/TouchToEnd.h"

namespace hub {

sv::Ref<TouchToEnd> TouchToEnd::instance;

}  // namespace hub
