#pragma once
#include "basketball/suite/court/Ball.h"
