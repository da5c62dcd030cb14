#pragma once
// Runs the game's binary as a child process in a home of its own: HOME and the XDG folders point
// into a temporary folder, SDL uses its offscreen video and dummy audio drivers, Mesa draws in
// software on two threads (so that games side by side leave each other some of the machine), and
// standard error goes to a file that the test reads.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Patience.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace qel::test {

// Whether one of the variables ("NAME=value") has the name of this one.
inline bool IsReplacedBy(const std::string& sVar, const std::vector<std::string>& vVars) {
  const std::string sName = sVar.substr(0, sVar.find('=') + 1);
  for (const std::string& sOther : vVars)
    if (sOther.rfind(sName, 0) == 0) return true;
  return false;
}

// Longest a start may take to reach what the test waits for, or a quit to end, before the test fails.
inline constexpr std::chrono::milliseconds kProcessTimeout = Patience(std::chrono::minutes(3));

class cGameProcess {
 public:
  explicit cGameProcess(const cTempFolder& home) : m_Home(home) {}
  ~cGameProcess() {
    if (m_iPid > 0) {
      kill(m_iPid, SIGKILL);
      waitpid(m_iPid, nullptr, 0);
    }
  }

  std::string RuntimeDir() const { return m_Home.GetPath() + "/run"; }
  std::string AppDir() const {
    return (m_sDataHome.empty() ? m_Home.GetPath() + "/.local/share" : m_sDataHome) +
           "/Vendrake/quillmoss/Brimwald_GM/GM";
  }
  // Later starts run with $XDG_DATA_HOME at the folder.
  void SetDataHome(const std::string& sFolder) { m_sDataHome = sFolder; }
  // Later starts run this copy of the game's binary, with these command-line arguments.
  void SetExecutable(const std::string& sPath) { m_sExe = sPath; }
  void SetArguments(const std::vector<std::string>& vArguments) { m_vArguments = vArguments; }

  // Starts the binary with the extra variables ("NAME=value", replacing one of the home's; a bare
  // "NAME" leaves that variable out).
  bool Start(const std::vector<std::string>& vExtra = {}) {
    std::filesystem::create_directories(RuntimeDir());
    std::filesystem::permissions(RuntimeDir(), std::filesystem::perms::owner_all);
    static int s_iRun = 0;  // numbers the runs of a test, which may share a home
    m_sStderr = m_Home.GetPath() + "/stderr-" + std::to_string(s_iRun++) + ".txt";
    // The OpenGL driver's own blocks count as leaks once SDL has unloaded it at shutdown, and a
    // sanitizer build's leak check would then fail the exit code. Our code's leaks are checked in
    // the unit and GL tests, which run the same shell and platform with the driver kept loaded.
    std::string sAsanOptions = "ASAN_OPTIONS=detect_leaks=0";
    std::vector<std::string> vEnv;
    for (char** pVar = environ; *pVar; ++pVar) {
      const std::string sVar = *pVar;
      if (sVar.rfind("ASAN_OPTIONS=", 0) == 0)
        sAsanOptions = sVar + ":detect_leaks=0";
      else if (sVar.rfind("HOME=", 0) != 0 && sVar.rfind("XDG_", 0) != 0 && sVar.rfind("SDL_", 0) != 0 &&
               sVar.rfind("DISPLAY=", 0) != 0 && sVar.rfind("WAYLAND_", 0) != 0)
        vEnv.push_back(sVar);
    }
    vEnv.push_back(sAsanOptions);
    for (const std::string& sVar :
         {"HOME=" + m_Home.GetPath(), "XDG_RUNTIME_DIR=" + RuntimeDir(),
          std::string("SDL_VIDEODRIVER=offscreen"), std::string("SDL_AUDIODRIVER=dummy"),
          std::string("LIBGL_ALWAYS_SOFTWARE=1"), std::string("LP_NUM_THREADS=2")})
      vEnv.push_back(sVar);
    if (!m_sDataHome.empty()) vEnv.push_back("XDG_DATA_HOME=" + m_sDataHome);
    for (const std::string& sExtra : vExtra) {
      const std::string sName = sExtra.substr(0, sExtra.find('=')) + "=";
      std::erase_if(vEnv, [&](const std::string& sVar) { return sVar.rfind(sName, 0) == 0; });
      if (sExtra.find('=') != std::string::npos) vEnv.push_back(sExtra);
    }
    std::vector<char*> vEnvPointers;
    for (std::string& sVar : vEnv) vEnvPointers.push_back(sVar.data());
    vEnvPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_sStderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> vArgs = {m_sExe};
    vArgs.insert(vArgs.end(), m_vArguments.begin(), m_vArguments.end());
    std::vector<char*> vArgPointers;
    for (std::string& sArg : vArgs) vArgPointers.push_back(sArg.data());
    vArgPointers.push_back(nullptr);
    const int iError =
        posix_spawn(&m_iPid, m_sExe.c_str(), &actions, nullptr, vArgPointers.data(), vEnvPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (iError != 0) m_iPid = -1;
    return m_iPid > 0;
  }

  // The exit code, or -1 when the process did not end in time or ended by a signal (kept in
  // EndSignal).
  int EndSignal() const { return m_iEndSignal; }
  int Wait(std::chrono::milliseconds timeout = kProcessTimeout) {
    int iExitCode = -1;
    WaitUntil([&] { return Reap(&iExitCode); }, timeout, std::chrono::milliseconds(10));
    return iExitCode;
  }

  // Whether it still runs; an ended process stays waitable.
  bool IsRunning() const {
    if (m_iPid <= 0) return false;
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(m_iPid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
  }
  void Signal(int iSignal) const {
    if (m_iPid > 0) kill(m_iPid, iSignal);
  }

  // What this run wrote to standard error; the HTML log of the home.
  std::string Stderr() const { return ReadAll(m_sStderr); }
  std::string HtmlLog() const { return ReadAll(AppDir() + "/_log.html"); }
  std::string Output() const { return Stderr() + HtmlLog(); }

  // Waits until standard error holds the text; false when the process ended or time ran out first.
  bool WaitForOutput(const std::string& sText, std::chrono::milliseconds timeout = kProcessTimeout) {
    const auto HasText = [&] { return Stderr().find(sText) != std::string::npos; };
    WaitUntil([&] { return HasText() || !IsRunning(); }, timeout);
    return HasText();
  }

 private:
  // Whether the process is gone, its exit code (-1 when a signal ended it) kept for the caller.
  bool Reap(int* pExitCode) {
    if (m_iPid <= 0) return true;
    int iStatus = 0;
    if (waitpid(m_iPid, &iStatus, WNOHANG) != m_iPid) return false;
    m_iPid = -1;
    m_iEndSignal = WIFSIGNALED(iStatus) ? WTERMSIG(iStatus) : 0;
    *pExitCode = WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
    return true;
  }

  static std::string ReadAll(const std::string& sPath) {
    std::ifstream in(sPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const cTempFolder& m_Home;
  std::string m_sDataHome;
  std::string m_sExe = BRIMWALD_EXE;
  std::vector<std::string> m_vArguments;
  pid_t m_iPid = -1;
  int m_iEndSignal = 0;
  std::string m_sStderr;
};

}  // namespace qel::test
