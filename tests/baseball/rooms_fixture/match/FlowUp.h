#pragma once
#include "baseball/field/Ball.h"
#include "baseball/foundation/common/Enums.h"
