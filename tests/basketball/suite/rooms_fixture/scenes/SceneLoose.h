#pragma once
#include "basketball/suite/screens/Panel.h"
#include "basketball/suite/Loose.h"
