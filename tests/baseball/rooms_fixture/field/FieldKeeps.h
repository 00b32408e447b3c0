#pragma once
#include "baseball/match/rules/FieldPlay.h"
