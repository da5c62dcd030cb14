/*
 * Builds a file name from the title and a time, and saves the grabbed frame under such a name. The
 * caller joins the two halves: GetScreenshotFileNameNow supplies the name and SaveScreenshot does
 * the capture and the writing.
 */
#include "engine/luaapi/Screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/render/FrameGrab.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/Image.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr const char* kSender = "SCR";
constexpr const char* kFolder = "{UserPath}/Desktop";
constexpr int kTmYearBase = 1900;  // std::tm counts years from here
constexpr int kTmFirstMonth = 1;   // std::tm counts months from 0

}  // namespace

std::string GetScreenshotFileName(const std::string& sTitle, const std::tm& time) {
  // A separator in the title would put the file outside the folder.
  std::string sName = sTitle;
  for (char& c : sName)
    if (c == '/' || c == '\\') c = '_';
  // With the title "A/B", tm_year 124, tm_mon 2, tm_mday 5 and the time 14:07:09, the name ends in
  // "A_B 2024-3-5 14.07.09.png".
  return cPath(Format("{UserPath}/Desktop/%s %i-%i-%i %02i.%02i.%02i.png", sName, time.tm_year + kTmYearBase,
                      time.tm_mon + kTmFirstMonth, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec))
      .GetFull();
}

std::string GetScreenshotFileNameNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, unlike localtime, whose result is shared static storage.
  localtime_r(&now, &local);
  return GetScreenshotFileName(GetLocaleString("GameTitleGM"), local);
}

bool SaveScreenshot(const std::string& sFileName) {
  tPixelRect rect;
  std::vector<uint8_t> vRgb;
  if (!GrabPresentedFrame(rect, vRgb) || rect.IsEmpty()) {
    LogWarning(kSender, "Creating Screen Shot %s failed! Can't get buffer data.", sFileName);
    return false;
  }
  cImage image;
  if (image.Create(kFormatR8G8B8, rect.m_iWidth, rect.m_iHeight, 1))
    std::memcpy(image.GetLevel(0), vRgb.data(), vRgb.size());
  cFileSystem::CreateFolders(kFolder);
  // The level count is tested first, so WritePNG is not called on an image without levels, and
  // both failures share one warning.
  if (image.GetLevelCount() == 0 || cDataManager::WritePNG(image, cPath(sFileName)) != kReadDone) {
    LogWarning(kSender, "Creating Screen Shot %s failed! Error writing in file.", sFileName);
    return false;
  }
  return true;
}

}  // namespace qel
