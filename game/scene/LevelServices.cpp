#include "game/scene/LevelServices.h"

cLevelServices* g_pLevelServices = nullptr;
