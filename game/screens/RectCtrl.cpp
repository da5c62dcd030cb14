#include "game/screens/RectCtrl.h"

#include "engine/render/SpriteBatch.h"
