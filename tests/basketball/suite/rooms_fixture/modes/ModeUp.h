#pragma once
#include "basketball/suite/missions/Mission.h"
#include "basketball/suite/screens/Panel.h"
