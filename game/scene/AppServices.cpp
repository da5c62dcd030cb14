/*
 * Holds the single definition of the application pointer, null until set.
 */
#include "game/scene/AppServices.h"

cAppServices* g_pAppServices = nullptr;
