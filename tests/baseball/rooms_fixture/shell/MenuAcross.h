#pragma once
#include "baseball/field/Kit.h"
#include "baseball/play/Scene.h"
#include "baseball/screen/Card.h"
#include "baseball/Loose.h"
