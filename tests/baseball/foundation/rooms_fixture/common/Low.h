#pragma once
#include <vector>
#include "baseball/foundation/common/Other.h"
#include "baseball/foundation/save/High.h"
