#pragma once
// The real binary in a real window: an X server of its own (Xvfb on a display number the server
// picks, so tests side by side never meet), the game on SDL's X11 driver with Mesa's software
// OpenGL, pointer and keys sent by xdotool, screenshots by ImageMagick's import. Places on the
// screen come from the bundled layouts: a control's centre in the 1366 x 768 virtual screen is
// mapped to the window the way the GUI maps the window back (side bars on narrow windows, anchors).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenario/support/LogLines.h"
#include "tests/scenario/support/Process.h"
#include "tests/support/LayoutRects.h"
#include "tests/support/Patience.h"

extern char** environ;

namespace qel::test {

// Longest the game may take to answer a step before the test fails: a loaded machine draws slowly
// in software, and a scene that loads its textures one a frame keeps its loading screen for minutes.
inline constexpr std::chrono::milliseconds kRealWindowTimeout = Patience(std::chrono::minutes(6));
// How long a player waits for an answer before doing the step again: longer than the slowest frame
// of a loaded machine, so that a step the game has merely not come to yet is not done twice.
inline constexpr std::chrono::milliseconds kAnswerTimeout = Patience(std::chrono::seconds(20));

// Spawns a program with the variables added to (and replacing those of the same names in) the
// test's environment; standard output and error go to the file. -1 when it cannot start.
inline pid_t SpawnWith(const std::vector<std::string>& vArguments, const std::vector<std::string>& vVars,
                       const std::string& sOutput) {
  std::vector<std::string> vEnv = vVars;
  for (char** pVar = environ; *pVar; ++pVar)
    if (!IsReplacedBy(*pVar, vVars)) vEnv.push_back(*pVar);
  std::vector<char*> vEnvPointers;
  for (std::string& sVar : vEnv) vEnvPointers.push_back(sVar.data());
  vEnvPointers.push_back(nullptr);
  std::vector<std::string> vArgs = vArguments;
  std::vector<char*> vArgPointers;
  for (std::string& sArg : vArgs) vArgPointers.push_back(sArg.data());
  vArgPointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, sOutput.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t iPid = -1;
  if (posix_spawnp(&iPid, vArgPointers[0], &actions, nullptr, vArgPointers.data(), vEnvPointers.data()) != 0)
    iPid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return iPid;
}

// An Xvfb screen of that size, ended with the object.
class cXScreen {
 public:
  cXScreen(int iWidth, int iHeight, const std::string& sLogFile) : m_iWidth(iWidth), m_iHeight(iHeight) {
    int aPipe[2];  // the write end, without close-on-exec, is inherited by the server
    if (pipe(aPipe) != 0) return;
    m_iPid = SpawnWith({"Xvfb", "-displayfd", std::to_string(aPipe[1]), "-screen", "0",
                        std::to_string(iWidth) + "x" + std::to_string(iHeight) + "x24", "-nolisten", "tcp"},
                       {}, sLogFile);
    close(aPipe[1]);
    // The server writes its display number once it takes connections.
    std::string sNumber;
    pollfd ready{aPipe[0], POLLIN, 0};
    char cByte = 0;
    const int iTimeout = static_cast<int>(kProcessTimeout.count());  // milliseconds
    while (m_iPid > 0 && poll(&ready, 1, iTimeout) == 1 && read(aPipe[0], &cByte, 1) == 1 && cByte != '\n')
      sNumber += cByte;
    close(aPipe[0]);
    if (!sNumber.empty()) m_sDisplay = ":" + sNumber;
  }
  cXScreen(const cXScreen&) = delete;
  cXScreen& operator=(const cXScreen&) = delete;
  ~cXScreen() {
    if (m_iPid <= 0) return;
    kill(m_iPid, SIGTERM);
    waitpid(m_iPid, nullptr, 0);
  }

  // Empty when the server did not start.
  const std::string& GetDisplay() const { return m_sDisplay; }
  int GetWidth() const { return m_iWidth; }
  int GetHeight() const { return m_iHeight; }

 private:
  int m_iWidth;
  int m_iHeight;
  pid_t m_iPid = -1;
  std::string m_sDisplay;
};

struct tWindowPoint {
  int m_iX = 0;
  int m_iY = 0;
};

// The part of the virtual screen that a full-screen window of that size, narrower than 1366 : 768,
// shows across its width: 4 : 3 of it at the narrowest, as the renderer's side bars leave it.
inline void VisibleRange(int iWidth, int iHeight, int* pLeft, int* pRight) {
  const float fHeight = static_cast<float>(iHeight);
  const float fAspect = std::max(static_cast<float>(iWidth) / fHeight, 1.3333334f);
  const float fBar = (fHeight * 1.7786459f - fHeight * fAspect) * 0.5f / (fHeight / 768.0f);
  *pLeft = static_cast<int>(fBar);
  *pRight = static_cast<int>(1366.0f - fBar);
}

// The centre of a layout rectangle as the window shows it, its anchor applied.
inline tWindowPoint CentreInWindow(const tLayoutRect& rect, int iWidth, int iHeight) {
  int iLeft = 0, iRight = 0;
  VisibleRange(iWidth, iHeight, &iLeft, &iRight);
  float fX = rect.m_fX + rect.m_fWidth / 2;
  if (iLeft > 0 && (rect.m_iAnchor & 1))
    fX += static_cast<float>(iLeft);
  else if (iLeft > 0 && (rect.m_iAnchor & 4))
    fX += static_cast<float>(iRight - 1366);
  const float fY = rect.m_fY + rect.m_fHeight / 2;
  return {static_cast<int>((fX - static_cast<float>(iLeft)) * static_cast<float>(iWidth) /
                           static_cast<float>(iRight - iLeft)),
          static_cast<int>((768.0f - fY) * static_cast<float>(iHeight) / 768.0f)};
}

// The game on a screen of its own, driven like a player drives it.
class cRealWindowGame {
 public:
  cRealWindowGame(const cTempFolder& home, int iWidth, int iHeight)
      : m_Home(home), m_Screen(iWidth, iHeight, home / "xvfb.txt"), m_Game(home) {}

  // Starts the game on the screen, with the extra variables ("NAME=value").
  bool Start(const std::vector<std::string>& vExtra = {}) {
    std::vector<std::string> vVars = {"DISPLAY=" + m_Screen.GetDisplay(), "SDL_VIDEODRIVER=x11"};
    vVars.insert(vVars.end(), vExtra.begin(), vExtra.end());
    return !m_Screen.GetDisplay().empty() && m_Game.Start(vVars);
  }
  cGameProcess& Game() { return m_Game; }
  const cXScreen& Screen() const { return m_Screen; }

  // How often the game's standard error holds the line.
  size_t Count(const std::string& sLine) const {
    const std::string sText = m_Game.Stderr();
    size_t iCount = 0;
    for (size_t iAt = sText.find(sLine); iAt != std::string::npos; iAt = sText.find(sLine, iAt + 1)) ++iCount;
    return iCount;
  }
  // Waits until the line stands in standard error more often than the count; false when the game
  // ended or time ran out first.
  bool WaitForMore(const std::string& sLine, size_t iCount,
                   std::chrono::milliseconds timeout = kRealWindowTimeout) {
    WaitUntil([&] { return Count(sLine) > iCount || !m_Game.IsRunning(); }, timeout,
              std::chrono::milliseconds(50));
    return Count(sLine) > iCount;
  }
  bool WaitFor(const std::string& sLine) { return WaitForMore(sLine, 0); }
  // Runs the step until the condition holds. A step that nothing answers (a click placed by a screen
  // that a slow frame had not yet redrawn, a double click that a slow frame took apart, a click on a
  // loading screen) is done again, as a player does it again; false when the game ended first or
  // time ran out.
  template <class tCondition, class tStep>
  bool DoUntil(const std::string& sWhat, tCondition condition, tStep step) {
    const auto end = std::chrono::steady_clock::now() + kRealWindowTimeout;
    for (;;) {
      step();
      const auto now = std::chrono::steady_clock::now();
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
      WaitUntil([&] { return condition() || !m_Game.IsRunning(); }, std::min(left, kAnswerTimeout),
                std::chrono::milliseconds(50));
      if (condition()) return true;
      if (!m_Game.IsRunning() || std::chrono::steady_clock::now() >= end) return false;
      std::printf(
          "%s did not come within %lld s: the step is done again.\n", sWhat.c_str(),
          static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(kAnswerTimeout).count()));
    }
  }
  // Runs the step until the line is logged once more.
  template <class tStep>
  bool ThenWait(const std::string& sLine, tStep step) {
    const size_t iBefore = Count(sLine);
    return DoUntil(
        "'" + sLine + "'", [&] { return Count(sLine) > iBefore; }, step);
  }

  // The place of a control of a bundled layout ("options.lua") on the screen.
  tWindowPoint Place(const std::string& sLayout, const std::string& sControl) {
    return CentreInWindow(Rect(sLayout, sControl), m_Screen.GetWidth(), m_Screen.GetHeight());
  }
  // The control's rectangle in the layout, or its frame (a slider's track).
  tLayoutRect Rect(const std::string& sLayout, const std::string& sControl, bool bFrame = false) {
    cLayoutRects& rects = m_Layouts[sLayout];
    if (!m_bLoaded[sLayout]) {
      m_bLoaded[sLayout] = true;
      EXPECT_TRUE(rects.Load(std::string(BRIMWALD_DATA) + "/gui/" + sLayout)) << rects.GetError();
    }
    const tLayoutRect rect = bFrame ? rects.Frame(sControl) : rects.Rect(sControl);
    EXPECT_GT(rect.m_fWidth, 0) << sControl << " has no place in " << sLayout;
    return rect;
  }

  bool Click(const std::string& sLayout, const std::string& sControl) { return ClickAt(Place(sLayout, sControl)); }
  // Pointer, press and release each a moment apart, as a hand makes them: a slow frame then still
  // sees them one by one.
  bool ClickAt(tWindowPoint at) {
    bool bDone = X({"xdotool", "mousemove", "--sync", std::to_string(at.m_iX), std::to_string(at.m_iY)});
    for (const char* pAction : {"mousedown", "mouseup"}) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      bDone &= X({"xdotool", pAction, "1"});
    }
    return bDone;
  }
  // Two clicks in quick succession at the point, as a double click.
  bool DoubleClickAt(tWindowPoint at) {
    return X({"xdotool", "mousemove", "--sync", std::to_string(at.m_iX), std::to_string(at.m_iY)}) &&
           X({"xdotool", "click", "--repeat", "2", "--delay", "120", "1"});
  }
  // A point of a scene that fills the virtual screen (a level), as the window shows it.
  tWindowPoint ScenePoint(float x, float y) const {
    return CentreInWindow(tLayoutRect{x, y, 0.0f, 0.0f, 0}, m_Screen.GetWidth(), m_Screen.GetHeight());
  }
  bool Hover(const std::string& sLayout, const std::string& sControl) { return HoverAt(Place(sLayout, sControl)); }
  bool HoverAt(tWindowPoint at) {
    return X({"xdotool", "mousemove", "--sync", std::to_string(at.m_iX), std::to_string(at.m_iY)});
  }
  // Presses on a point and lets go on another, moving in steps between.
  bool Drag(tWindowPoint from, tWindowPoint to) {
    bool bDone = X({"xdotool", "mousemove", "--sync", std::to_string(from.m_iX), std::to_string(from.m_iY),
                    "mousedown", "1"});
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      const int iX = from.m_iX + (to.m_iX - from.m_iX) * i / kSteps;
      const int iY = from.m_iY + (to.m_iY - from.m_iY) * i / kSteps;
      bDone &= X({"xdotool", "mousemove", "--sync", std::to_string(iX), std::to_string(iY)});
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // one motion event per frame or so
    }
    return bDone && X({"xdotool", "mouseup", "1"});
  }
  bool Key(const std::string& sKey) { return X({"xdotool", "key", sKey}); }
  bool Type(const std::string& sText) { return X({"xdotool", "type", "--delay", "80", sText}); }

  // Saves the screen as NAME.png in the home folder, and into $BRIMWALD_SCREENSHOT_DIR when set.
  std::string Shot(const std::string& sName) {
    const std::string sFile = m_Home / (sName + ".png");
    EXPECT_TRUE(X({"import", "-window", "root", sFile})) << sName;
    if (const char* pKeep = std::getenv("BRIMWALD_SCREENSHOT_DIR")) {
      std::error_code error;
      std::filesystem::create_directories(pKeep, error);
      std::filesystem::copy_file(sFile, std::string(pKeep) + "/" + sName + ".png",
                                 std::filesystem::copy_options::overwrite_existing, error);
    }
    return sFile;
  }

  // How many pixels of the screen's square of that half side round the point pass the test (red,
  // green, blue 0..255).
  template <class tTest>
  int CountPixels(tWindowPoint centre, int iHalfSide, tTest test) {
    const std::string sSquare = m_Home / "square.rgb";
    const int iSide = 2 * iHalfSide;
    const std::string sGeometry = std::to_string(iSide) + "x" + std::to_string(iSide) + "+" +
                                  std::to_string(std::max(centre.m_iX - iHalfSide, 0)) + "+" +
                                  std::to_string(std::max(centre.m_iY - iHalfSide, 0));
    EXPECT_TRUE(X({"import", "-window", "root", "-crop", sGeometry, "-depth", "8", "rgb:" + sSquare}));
    const std::string sPixels = ReadWholeFile(sSquare);
    int iCount = 0;
    for (size_t i = 0; i + 2 < sPixels.size(); i += 3) {
      const auto* pPixel = reinterpret_cast<const unsigned char*>(sPixels.data()) + i;
      iCount += test(pPixel[0], pPixel[1], pPixel[2]) ? 1 : 0;
    }
    return iCount;
  }

  // The whole screen as rows of 8-bit RGB pixels from the top; empty when it cannot be taken.
  std::vector<uint8_t> ScreenPixels() {
    const std::string sFile = m_Home / "screen.rgb";
    if (!X({"import", "-window", "root", "-depth", "8", "rgb:" + sFile})) return {};
    const std::string sPixels = ReadWholeFile(sFile);
    return {sPixels.begin(), sPixels.end()};
  }

  // The rightmost light pixel (every channel above 200) of the screen's row through the point left
  // of iRight and right of iLeft, for a text placed at run time; false when that stretch has none.
  bool RightEndOfText(tWindowPoint row, int iLeft, int iRight, tWindowPoint* pEnd) {
    const std::string sRow = m_Home / "row.rgb";
    const int iWidth = m_Screen.GetWidth();
    EXPECT_TRUE(X({"import", "-window", "root", "-crop", std::to_string(iWidth) + "x1+0+" + std::to_string(row.m_iY),
                   "-depth", "8", "rgb:" + sRow}));
    const std::string sPixels = ReadWholeFile(sRow);
    for (int iX = std::min(iRight, static_cast<int>(sPixels.size() / 3)) - 1; iX > iLeft; --iX) {
      const auto* pPixel = reinterpret_cast<const unsigned char*>(sPixels.data()) + 3 * iX;
      if (pPixel[0] > 200 && pPixel[1] > 200 && pPixel[2] > 200) {
        *pEnd = {iX, row.m_iY};
        return true;
      }
    }
    return false;
  }

  // Runs an X client on the screen and answers whether it ended well.
  bool X(const std::vector<std::string>& vArguments) {
    const pid_t iPid = SpawnWith(vArguments, {"DISPLAY=" + m_Screen.GetDisplay()}, m_Home / "x-clients.txt");
    int iStatus = 0;
    return iPid > 0 && waitpid(iPid, &iStatus, 0) == iPid && WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0;
  }

 private:
  const cTempFolder& m_Home;
  cXScreen m_Screen;
  cGameProcess m_Game;
  std::map<std::string, cLayoutRects> m_Layouts;
  std::map<std::string, bool> m_bLoaded;
};

}  // namespace qel::test
