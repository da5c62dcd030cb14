#pragma once
// Helpers of the resource tests: a scratch folder of files and a logger that keeps its lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/util/Log.h"

namespace qel::test {

// A fresh folder for one test, removed with everything in it afterwards.
class cScratchFolder {
 public:
  cScratchFolder() {
    const testing::TestInfo* pInfo = testing::UnitTest::GetInstance()->current_test_info();
    std::string sName = std::string(pInfo->test_suite_name()) + "_" + pInfo->name();
    for (char& c : sName) {
      if (c == '/') c = '_';
    }
    m_Root = std::filesystem::temp_directory_path() / "brimwald_tests" / sName;
    std::filesystem::remove_all(m_Root);
    std::filesystem::create_directories(m_Root);
  }
  ~cScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_Root, error);
  }

  std::string Path(const std::string& sName) const { return (m_Root / sName).string(); }

  std::string Write(const std::string& sName, const std::vector<uint8_t>& vBytes) const {
    std::ofstream out(Path(sName), std::ios::binary);
    out.write(reinterpret_cast<const char*>(vBytes.data()), static_cast<std::streamsize>(vBytes.size()));
    return Path(sName);
  }

  std::vector<uint8_t> Read(const std::string& sName) const {
    std::ifstream in(Path(sName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path m_Root;
};

// Keeps every message sent while it exists, as "sender|colour|text".
class cKeptLog : public cLog {
 public:
  cKeptLog() : cLog(0.0f, 0.0f) {}
  void Message(const char* pSender, const char* pColour, const char* pFormat, const cFormatArg& a1,
               const cFormatArg& a2) override {
    m_vLines.push_back(std::string(pSender) + "|" + pColour + "|" + Format(pFormat, a1, a2));
  }
  bool Has(const std::string& sLine) const {
    for (const std::string& s : m_vLines) {
      if (s == sLine) return true;
    }
    return false;
  }

  std::vector<std::string> m_vLines;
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
