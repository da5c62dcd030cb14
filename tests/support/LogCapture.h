#pragma once
// A logger for the length of a test, with {AppPath} in a temporary folder; what it writes to
// standard error (one plain line a message) can be taken and checked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/Log.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"

namespace qel::test {

class cLogCapture {
 public:
  cLogCapture() : m_sSavedAppPath(g_sAppPath) {
    g_sAppPath = m_Folder / "app";
    testing::internal::CaptureStderr();
    m_pLog = std::make_unique<cLog>(1366.0f, 768.0f);
  }
  cLogCapture(const cLogCapture&) = delete;
  cLogCapture& operator=(const cLogCapture&) = delete;
  ~cLogCapture() {
    m_pLog.reset();
    testing::internal::GetCapturedStderr();
    g_sAppPath = m_sSavedAppPath;
  }

  // The lines written since the last call.
  std::string Take() {
    std::string sOutput = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    return sOutput;
  }

 private:
  cTempFolder m_Folder;
  std::string m_sSavedAppPath;
  std::unique_ptr<cLog> m_pLog;
};

}  // namespace qel::test
