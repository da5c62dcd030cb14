/*
 * Carries out locks on a texture whose pixels stay with the driver, and maps device formats to
 * OpenGL's. LockRect fills the staging block and hands out a pointer into it; UnlockRect uploads
 * that block and frees it, so each lock needs its unlock before another level can be locked. Both
 * bind the texture through the device and then restore the binding.
 */
#include "engine/render/gl/GlTexture.h"

#include "engine/render/gl/GlRenderDevice.h"

namespace qel {

namespace {

// Block-compressed formats of the S3 texture compression extension.
constexpr GLenum kGlCompressedDxt1 = 0x83F1;  // RGBA with one-bit alpha
constexpr GLenum kGlCompressedDxt3 = 0x83F2;
constexpr GLenum kGlCompressedDxt5 = 0x83F3;

}  // namespace

tGlFormat GetGlFormat(tFormat eFormat) {
  switch (eFormat) {
    case kFormatA8R8G8B8:
      return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
    case kFormatX8R8G8B8:
      // The unused top byte is stored as alpha, so the swizzle makes alpha read as one whatever
      // the caller wrote there.
      return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}};
    case kFormatR5G6B5:
      return {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case kFormatA4R4G4B4:
      return {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
    case kFormatA1R5G5B5:
      return {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    case kFormatL8:
      // Luminance sits in the red channel and is spread by the swizzle: a texel of 0x80 samples as
      // 0x80 in red, green and blue, with alpha one.
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_ONE}};
    case kFormatA8L8:
      return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_GREEN}};
    case kFormatDXT1:
      return {kGlCompressedDxt1, 0, 0};
    case kFormatDXT3:
      return {kGlCompressedDxt3, 0, 0};
    case kFormatDXT5:
      return {kGlCompressedDxt5, 0, 0};
    default:
      return {};
  }
}

cGlTexture::cGlTexture(cGlDevice* pDevice, GLuint uName, int iWidth, int iHeight, int iLevels,
                       tFormat eFormat)
    : cDeviceTexture(iWidth, iHeight, iLevels, eFormat), m_pDevice(pDevice), m_uName(uName) {}

cGlTexture::~cGlTexture() {
  if (m_pDevice) m_pDevice->OnTextureDeleted(this);
}

// From here on LockRect fails and the destructor no longer calls the device; unlocking a level
// that was still locked succeeds but uploads nothing.
void cGlTexture::Detach() {
  m_pDevice = nullptr;
  m_uName = 0;
}

int cGlTexture::LockRect(int iLevel, tLockedRect& locked, uint32_t uFlags) {
  int iWidth = 0, iHeight = 0;
  if (!m_pDevice || m_iLockedLevel >= 0 || !GetLevelSize(iLevel, iWidth, iHeight)) return kDeviceFailed;
  // A discarding lock skips the download, so its caller starts from zeros rather than the level's
  // old contents.
  m_vStaging.assign(GetLevelByteSize(GetFormat(), iWidth, iHeight), 0);
  if (!(uFlags & kLockDiscard)) {
    const tGlFunctions& gl = m_pDevice->GetGl();
    const tGlFormat format = GetGlFormat(GetFormat());
    m_pDevice->BindForUpdate(m_uName);
    if (IsCompressedFormat(GetFormat()))
      gl.glGetCompressedTexImage(GL_TEXTURE_2D, iLevel, m_vStaging.data());
    else
      gl.glGetTexImage(GL_TEXTURE_2D, iLevel, format.m_eFormat, format.m_eType, m_vStaging.data());
    m_pDevice->RestoreTextureBinding();
  }
  m_iLockedLevel = iLevel;
  m_uLockFlags = uFlags;
  locked.m_pBits = m_vStaging.data();
  locked.m_iPitch = GetLevelPitch(GetFormat(), iWidth);
  return kDeviceOk;
}

int cGlTexture::UnlockRect(int iLevel) {
  int iWidth = 0, iHeight = 0;
  if (iLevel != m_iLockedLevel || !GetLevelSize(iLevel, iWidth, iHeight)) return kDeviceFailed;
  int iResult = kDeviceOk;
  if (m_pDevice && !(m_uLockFlags & kLockReadOnly)) {
    const tGlFunctions& gl = m_pDevice->GetGl();
    const tGlFormat format = GetGlFormat(GetFormat());
    m_pDevice->BindForUpdate(m_uName);
    if (IsCompressedFormat(GetFormat()))
      gl.glCompressedTexSubImage2D(GL_TEXTURE_2D, iLevel, 0, 0, iWidth, iHeight, format.m_eInternal,
                                   static_cast<GLsizei>(m_vStaging.size()), m_vStaging.data());
    else
      gl.glTexSubImage2D(GL_TEXTURE_2D, iLevel, 0, 0, iWidth, iHeight, format.m_eFormat, format.m_eType,
                         m_vStaging.data());
    m_pDevice->RestoreTextureBinding();
    if (gl.glGetError() != GL_NO_ERROR) iResult = kDeviceFailed;
  }
  m_iLockedLevel = -1;
  // Swapping with an empty vector gives the memory back, which clear() need not do. The pointer
  // handed out by LockRect is dead after this, even when the upload failed.
  std::vector<uint8_t>().swap(m_vStaging);
  return iResult;
}

}  // namespace qel
