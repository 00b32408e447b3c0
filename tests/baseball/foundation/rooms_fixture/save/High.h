#pragma once
#include "baseball/foundation/common/Low.h"
#include "baseball/foundation/Flat.h"
