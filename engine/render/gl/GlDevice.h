#pragma once
// The OpenGL 3.3 device. CreateGlDeviceSystem loads the OpenGL library through SDL; null when it
// cannot be loaded (the failure is logged). Devices are created on an SDL window made with
// SDL_WINDOW_OPENGL, passed as tPresentParams::m_pWindow. Its devices draw each shading with a program
// specialised to it, or, asked for, with the general program alone (which draws the same pixels).
#include "engine/render/Device.h"

namespace qel {

enum class tGlPrograms { kSpecialised, kGeneralOnly };

cDeviceSystem* CreateGlDeviceSystem(tGlPrograms ePrograms = tGlPrograms::kSpecialised);

}  // namespace qel
