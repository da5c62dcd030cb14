/*
 * Implements the device system on SDL's OpenGL support. CreateGlDeviceSystem loads the library,
 * checks it and sets the context attributes, so it has to run before the window is made.
 * CreateDevice then makes a context on that window and hands it to a cGlDevice. SDL keeps the
 * attributes globally, which is why each attempt sets all of them again.
 */
#include <SDL2/SDL.h>

#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr int kGlMajorVersion = 3;  // the OpenGL version the device needs
constexpr int kGlMinorVersion = 3;

// Context attributes before the window exists (its pixel format may depend on them) and before each
// creation attempt: hardware asks for an accelerated core context, mixed for any core context, software
// for any context of the version.
void SetContextAttributes(uint32_t uBehaviour) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, uBehaviour == kSoftwareVertexProcessing
                                                       ? SDL_GL_CONTEXT_PROFILE_COMPATIBILITY
                                                       : SDL_GL_CONTEXT_PROFILE_CORE);
  // For the other behaviours -1, SDL's own initial value, accepts accelerated and software
  // renderers alike.
  SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, uBehaviour == kHardwareVertexProcessing ? 1 : -1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

class cGlDeviceSystem : public cDeviceSystem {
 public:
  explicit cGlDeviceSystem(tGlPrograms ePrograms) : m_ePrograms(ePrograms) {}
  // Balances the load in CreateGlDeviceSystem, whose failed checks unload by themselves because no
  // object exists yet.
  ~cGlDeviceSystem() override { SDL_GL_UnloadLibrary(); }

  bool GetDisplayMode(tDisplayMode& mode) override {
    SDL_DisplayMode display;
    // Asks for the first display's desktop mode; on failure the caller's mode stays untouched.
    if (SDL_GetDesktopDisplayMode(0, &display) != 0) return false;
    mode.m_iWidth = display.w;
    mode.m_iHeight = display.h;
    // 32-bit desktops store 24 bits of colour in 4 bytes.
    mode.m_iBitsPerPixel =
        SDL_BYTESPERPIXEL(display.format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(display.format));
    return true;
  }

  int CreateDevice(const tPresentParams& params, uint32_t uBehaviour, cDevice** ppDevice) override {
    *ppDevice = nullptr;
    auto* pWindow = static_cast<SDL_Window*>(params.m_pWindow);
    if (!pWindow) return kDeviceFailed;
    SetContextAttributes(uBehaviour);
    SDL_GLContext pContext = SDL_GL_CreateContext(pWindow);
    if (!pContext) {
      LogWarning("DX8", "OpenGL context not created: %s", SDL_GetError());
      return kDeviceFailed;
    }
    // The device receives the context here. After a failed Init only the device is deleted, so
    // freeing the context rests with it.
    auto* pDevice = new cGlDevice(pWindow, pContext, m_ePrograms == tGlPrograms::kSpecialised);
    if (!pDevice->Init(params)) {
      delete pDevice;
      return kDeviceFailed;
    }
    *ppDevice = pDevice;
    return kDeviceOk;
  }

 private:
  tGlPrograms m_ePrograms;
};

}  // namespace

// The logged texts speak of Direct3D 8, but the checks concern the OpenGL library, its glGetString
// function and the presence of a display.
cDeviceSystem* CreateGlDeviceSystem(tGlPrograms ePrograms) {
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    LogError("DX8", "d3d8.dll not found");
    return nullptr;
  }
  if (!SDL_GL_GetProcAddress("glGetString")) {
    SDL_GL_UnloadLibrary();
    LogError("DX8", "Function Direct3DCreate8 not found in d3d8.dll");
    return nullptr;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    SDL_GL_UnloadLibrary();
    LogError("DX8", "Direct3DCreate8 return NULL. IDirect3D8 driver not found");
    return nullptr;
  }
  // Mixed is the middle choice for the coming window: a core context without insisting on
  // acceleration.
  SetContextAttributes(kMixedVertexProcessing);
  return new cGlDeviceSystem(ePrograms);
}

}  // namespace qel
