#include "baseball/play/Scene.h"
#include "baseball/shell/Menu.h"
