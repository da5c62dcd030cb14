#pragma once
// Helpers of the data-manager tests, over the shared test support: a scratch folder of byte
// files, and names for the cases of parameterised tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace qel::test {

// A fresh folder for one test, with byte-vector access to its files.
class cScratchFolder {
 public:
  std::string Path(const std::string& sName) const { return m_Folder / sName; }
  std::string Write(const std::string& sName, const std::vector<uint8_t>& vBytes) const {
    WriteWholeFile(Path(sName), std::string(vBytes.begin(), vBytes.end()));
    return Path(sName);
  }
  std::vector<uint8_t> Read(const std::string& sName) const {
    const std::string sBytes = ReadWholeFile(Path(sName));
    return {sBytes.begin(), sBytes.end()};
  }

 private:
  cTempFolder m_Folder;
};

// Names the cases of a parameterised test after their m_pName.
struct tCaseName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& testCase) const {
    return testCase.param.m_pName;
  }
};

inline std::vector<uint8_t> Bytes(const std::string& sText) { return {sText.begin(), sText.end()}; }

}  // namespace qel::test
