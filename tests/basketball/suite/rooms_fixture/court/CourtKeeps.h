#pragma once
#include "basketball/suite/data/Wallet.h"
