#pragma once
#include "baseball/match/MatchRules.h"
#include "baseball/screen/Dialog.h"
