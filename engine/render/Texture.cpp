/*
 * Moves a texture's pixels between a file, an image in memory and the device. OnCreateContext
 * uploads m_pImage and frees it, so after an upload the device holds the pixels; OnDeleteContext
 * goes the other way and reads them back when there is no file to supply them. For a file texture,
 * Apply compares the load request with m_pDeviceTexture and either reads the file and uploads it
 * or releases the device texture. m_bDeviceGone remembers that a requested device texture was
 * released, which decides whether a later OnDeleteContext warns.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/Render.h"
#include "engine/render/TexturePixels.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr const char* kSender = "cTexture";
constexpr size_t kKilobyte = 1024;         // bytes
constexpr size_t kMegabyte = 1024 * 1024;  // bytes

bool HasDevice() { return g_pRender && g_pRender->HasDevice(); }

std::string FormatByteSize(size_t uBytes) {
  if (uBytes < kKilobyte) return Format("%i B", static_cast<int>(uBytes));
  if (uBytes < kMegabyte)
    return Format("%.2f KB",
                  cFormatArg::Double(static_cast<double>(uBytes) / static_cast<double>(kKilobyte)));
  return Format("%.2f MB", cFormatArg::Double(static_cast<double>(uBytes) / static_cast<double>(kMegabyte)));
}

}  // namespace

std::shared_ptr<cTexture> cTexture::CreateFromImage(const std::string& sName, const cImage& image) {
  auto pTexture = std::make_shared<cTexture>(sName);
  // The texture needs its own copy, because OnCreateContext frees m_pImage after the upload.
  pTexture->m_pImage = std::make_unique<cImage>(image.Clone());
  RegisterTexture(pTexture);
  // The result is ignored on purpose: without a device the call returns false before touching
  // m_pImage, and RecreateDeviceTextures uploads it later.
  pTexture->OnCreateContext();
  return pTexture;
}

std::shared_ptr<cTexture> cTexture::CreateFromFile(const std::string& sName, const cPath& path) {
  auto pTexture = std::make_shared<cTexture>(sName);
  pTexture->m_FilePath = path;
  RegisterTexture(pTexture);
  return pTexture;
}

cTexture::cTexture(const std::string& sName) : m_sName(sName) {}

// Nothing is read back here; pixels held only by the device go with it.
cTexture::~cTexture() { ReleaseDeviceTexture(); }

bool cTexture::OnCreateContext() {
  if (m_pDeviceTexture) {
    LogWarning(kSender, "OnCreateContext '%s'. Device texture already exist.", m_sName);
    return false;
  }
  // Without a device the image waits for RecreateDeviceTextures.
  if (!m_pImage || !HasDevice()) return false;
  const int iStoredFormat = GetStoredImageFormat(m_pImage->GetFormatId());
  const tFormat eFormat = GetDeviceFormat(iStoredFormat);
  if (eFormat != tFormat::kFormatUnknown) {
    // An image with a single level gets exactly one. With a full chain, levels the image lacks are
    // filled with zeros by UploadImage.
    const int iLevels = m_pImage->GetLevelCount() > 1 ? 0 : 1;  // 0: the full mipmap chain
    m_pDeviceTexture =
        g_pRender->CreateTexture(std::max(m_pImage->GetWidth(), 1), std::max(m_pImage->GetHeight(), 1),
                                 eFormat, iLevels, m_uAddressMode);
  }
  if (!m_pDeviceTexture) {
    LogWarning(kSender, "OnCreateContext '%s'. Can't create texture", m_sName);
  } else {
    m_bDeviceGone = false;
    // Kept for the read-back, which must build an image in the format the device holds: an R8G8B8
    // picture comes back as R8G8B8X8.
    m_iDeviceFormat = iStoredFormat;
    if (!UploadImage(*m_pImage, *m_pDeviceTexture->m_pTexture))
      LogWarning(kSender, "OnCreateContext '%s'. Can't fill texture", m_sName);
  }
  m_pImage.reset();
  return true;
}

void cTexture::OnDeleteContext() {
  if (!m_pDeviceTexture) {
    // A requested texture still waiting for its load (a quit during a scene's loading) loses
    // nothing; one whose device texture went already and was not made again is missing.
    if (m_bLoadRequested && m_bDeviceGone)
      LogWarning(kSender, "OnDeleteContext '%s'. Device texture not found.", m_sName);
    return;
  }
  // Has to come before the release, as the image was freed at upload and the device has the only
  // copy.
  if (m_FilePath.IsEmpty()) ReadBackPixels();
  ReleaseDeviceTexture();
  m_bDeviceGone = m_bLoadRequested;
}

// Keeps the pixels of a texture that has no file to load them from again.
void cTexture::ReadBackPixels() {
  cDeviceTexture& texture = *m_pDeviceTexture->m_pTexture;
  const int iLevels = texture.GetLevelCount();
  auto pImage = std::make_unique<cImage>(m_iDeviceFormat, texture.GetWidth(), texture.GetHeight(), iLevels);
  if (ReadBackImage(texture, *pImage))
    m_pImage = std::move(pImage);
  else
    LogWarning(kSender, "OnDeleteContext '%s'. Can't read texture back", m_sName);
}

// Ends with a null pointer, so a second call does nothing and OnCreateContext can make a new
// device texture.
void cTexture::ReleaseDeviceTexture() {
  if (!m_pDeviceTexture) return;
  if (g_pRender) {
    g_pRender->ReleaseTexture(m_pDeviceTexture);
  } else {
    delete m_pDeviceTexture->m_pTexture;  // the device has gone already: only the objects remain
    delete m_pDeviceTexture;
  }
  m_pDeviceTexture = nullptr;
}

// Acts only when request and state differ: requested without a device texture loads, not requested
// with one releases, and the other two cases return false.
bool cTexture::Apply() {
  if (m_FilePath.IsEmpty()) return false;
  if (m_bLoadRequested) {
    // Without a device nothing can be loaded; RecreateDeviceTextures loads it with the device.
    if (m_pDeviceTexture || !HasDevice()) return false;
    auto pImage = std::make_unique<cImage>();
    if (cDataManager::ReadImage(pImage.get(), m_FilePath) != kReadDone) {
      LogWarning(kSender, "Apply can't load texture: %s", m_FilePath.GetFull());
    } else {
      // OnCreateContext takes the pixels from m_pImage, so the image has to be stored first.
      m_pImage = std::move(pImage);
      OnCreateContext();
    }
    // Also reached after a failed read. The request stands and there is still no device texture,
    // so the next Apply tries the file again.
    return true;
  }
  if (!m_pDeviceTexture) return false;
  // The file path is set here, so this releases without reading back; the request is off, so
  // m_bDeviceGone becomes false.
  OnDeleteContext();
  m_pImage.reset();
  return true;
}

void cTexture::ReplaceImage(const cImage* pImage) {
  ReleaseDeviceTexture();  // its pixels are replaced, so they are not read back
  m_pImage.reset();
  // With the path empty, Apply leaves the texture alone and OnDeleteContext reads its pixels back
  // instead of counting on the file.
  m_FilePath = cPath();
  SetLoadRequested(false);
  if (!pImage) return;
  m_pImage = std::make_unique<cImage>(pImage->Clone());
  OnCreateContext();
}

void cTexture::SetAddressMode(uint32_t uMode) {
  // Stored apart from the device texture so that one made later, after a device reset for
  // instance, is created with the same mode.
  m_uAddressMode = uMode;
  if (m_pDeviceTexture) m_pDeviceTexture->m_uAddress = uMode;
}

int cTexture::GetWidth() const {
  if (m_pDeviceTexture) return m_pDeviceTexture->m_pTexture->GetWidth();
  return m_pImage ? std::max(m_pImage->GetWidth(), 1) : 0;
}

int cTexture::GetHeight() const {
  if (m_pDeviceTexture) return m_pDeviceTexture->m_pTexture->GetHeight();
  return m_pImage ? std::max(m_pImage->GetHeight(), 1) : 0;
}

std::string cTexture::DumpLine(size_t& iByteSize) const {
  iByteSize = 0;
  int iFormat = m_pImage ? m_pImage->GetFormatId() : 0;
  std::string sMemory = "-";
  if (m_pDeviceTexture) {
    const cDeviceTexture& texture = *m_pDeviceTexture->m_pTexture;
    // The device's format wins over the image's, since the two differ for R8G8B8 pictures.
    iFormat = m_iDeviceFormat;
    iByteSize =
        static_cast<size_t>(GetLevelByteSize(texture.GetFormat(), texture.GetWidth(), texture.GetHeight()));
    sMemory = FormatByteSize(iByteSize);
  }
  const std::string sSize = (m_pDeviceTexture || m_pImage) ? Format("%ix%i", GetWidth(), GetHeight()) : "-";
  return Format("  %-40s | %10s | %15s | %s", m_sName, sSize, GetPixelFormatInfo(iFormat).m_pName, sMemory);
}

}  // namespace qel
