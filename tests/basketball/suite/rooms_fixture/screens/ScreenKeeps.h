#pragma once
#include "basketball/suite/modes/Mode.h"
