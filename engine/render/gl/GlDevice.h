#pragma once
// The OpenGL 3.3 device. CreateGlDeviceSystem loads the OpenGL library through SDL; null when it
// cannot be loaded (the failure is logged). Devices are created on an SDL window made with
// SDL_WINDOW_OPENGL, passed as tPresentParams::m_pWindow.
#include "engine/render/Device.h"

namespace qel {

cDeviceSystem* CreateGlDeviceSystem();

}  // namespace qel
