#pragma once
// A device texture as an OpenGL texture. Its levels live on the driver only: a lock reads the level
// into a staging block (unless discarded) and the unlock uploads it (unless read-only).
#include <vector>

#include "engine/render/Device.h"
#include "engine/render/gl/GlFunctions.h"

namespace qel {

class cGlDevice;

// How a format is stored and transferred.
struct tGlFormat {
  GLenum m_eInternal = 0;  // 0: the format cannot be a texture
  GLenum m_eFormat = 0;    // 0 for compressed formats
  GLenum m_eType = 0;
  GLint m_aSwizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
};

tGlFormat GetGlFormat(tFormat eFormat);

class cGlTexture : public cDeviceTexture {
 public:
  cGlTexture(cGlDevice* pDevice, GLuint uName, int iWidth, int iHeight, int iLevels, tFormat eFormat);
  ~cGlTexture() override;

  int LockRect(int iLevel, tLockedRect& locked, uint32_t uFlags) override;
  int UnlockRect(int iLevel) override;

  GLuint GetName() const { return m_uName; }
  // The device is going away with its context: the texture keeps only its description.
  void Detach();

 private:
  cGlDevice* m_pDevice;
  GLuint m_uName;
  int m_iLockedLevel = -1;
  uint32_t m_uLockFlags = 0;
  std::vector<uint8_t> m_vStaging;
};

}  // namespace qel
