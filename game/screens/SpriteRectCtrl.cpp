#include "game/screens/SpriteRectCtrl.h"

#include "engine/render/SpriteBatch.h"
