/*
 * Fills the table of OpenGL entry points by name through SDL, stopping at the first one the driver
 * lacks, and answers whether the current context offers a given extension.
 */
#include "engine/render/gl/GlFunctions.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/util/Log.h"

namespace qel {

bool tGlFunctions::Load() {
#define QEL_GL_LOAD(type, name)                                \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
  if (!name) {                                                 \
    LogWarning("DX8", "OpenGL function %s not found", #name);  \
    return false;                                              \
  }
  QEL_GL_FUNCTIONS(QEL_GL_LOAD)
#undef QEL_GL_LOAD
  return true;
}

bool tGlFunctions::HasExtension(const char* pName) const {
  GLint iCount = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &iCount);
  for (GLint i = 0; i < iCount; ++i) {
    const auto* pExtension =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    // The whole name must match, so a longer extension name that merely starts with pName does not
    // count.
    if (pExtension && std::strcmp(pExtension, pName) == 0) return true;
  }
  return false;
}

}  // namespace qel
