#pragma once
// The engine core: owns the scene widgets and the GUI, runs each frame's draw and update with a
// fixed 1/30 s step, routes input to the console (while open), the GUI windows and then the focused
// scene, draws the console over everything, switches the
// locale and carries out the host commands the game sends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/platform/api/FixedStep.h"

namespace qel {

class cConsole;
class cGUI;
class cSpriteBatch;
class cLog;
class cWidget;

inline constexpr uint32_t kNoFocusColour = 0xFF003F3F;  // ARGB of a frame with no focused scene

class cGame {
 public:
  cGame();
  ~cGame();
  cGame(const cGame&) = delete;
  cGame& operator=(const cGame&) = delete;

  // Once per frame from the shell.
  void Draw();
  void Update(float fFrameTime);

  void Resize(int iWidth, int iHeight);
  bool OnResetDevice();
  void OnLostDevice();

  // Input in client pixels; each returns 1 when something took it, else 0.
  int OnKeyDown(int iKey);
  int OnChar(int iChar);
  int OnMouseDown(int iButton, int iX, int iY);
  int OnMouseUp(int iButton, int iX, int iY);
  int OnMouseMove(int iX, int iY);
  int OnMouseWheel(float fValue);

  void AddWidget(cWidget* pWidget);
  void SetFocus(const std::string& sName);
  cWidget* GetFocusedWidget() const { return m_pFocused; }

  void SetLocale(const std::string& sName);
  const std::string& GetLocale() const { return m_sLocale; }
  bool IsCharWrap() const { return IsLocaleCharWrap(); }

  void SetWindowTitle(const std::string& sText);
  int ExecCommand(const std::string& sText);

  // While above 0 the focused scene gets no fixed step, no update and no input.
  int GetPauseCounter() const { return m_iPauseCounter; }
  void SetPauseCounter(int iCount) { m_iPauseCounter = iCount > 0 ? iCount : 0; }

  void SetRunWhenInactive(bool bRun) { m_bRunWhenInactive = bRun; }
  bool GetRunWhenInactive() const { return m_bRunWhenInactive; }
  // While open, keys and characters go to the console first. Nothing in the game opens it; a
  // developer build may.
  void OpenConsole() { m_bConsoleOpen = true; }
  void CloseConsole() { m_bConsoleOpen = false; }
  bool IsConsoleOpen() const { return m_bConsoleOpen; }

  bool GetShowTips() const { return m_bShowTips; }
  void SetShowTips(bool bShow) { m_bShowTips = bShow; }
  int GetLastMode() const { return m_iLastMode; }
  void SetLastMode(int iMode) { m_iLastMode = iMode; }

  float GetFrameTime() const { return m_fFrameTime; }
  float GetStepTime() const { return m_fStepTime; }
  int GetFrameRate() const { return m_iFrameRate; }
  // Called every half second: the frame rate becomes the frames counted since, times two.
  void CountFrameRate();

  cGUI* GetGUI() const { return m_pGUI.get(); }
  cSpriteBatch* GetSpriteBatch() const { return m_pSpriteBatch; }

  // The main window, which exists before and after the engine core (the shell keeps its state).
  static bool CreateWindow();
  static void DestroyWindow();
  static void SetFullscreen(bool bFullscreen);

 private:
  int RouteToScene(int iKind, uint32_t uParam);
  // The logger's console while the console-open flag is set, else null.
  cConsole* GetOpenConsole() const;

  bool m_bShowTips = true;
  bool m_bRunWhenInactive = false;
  std::string m_sLocale;
  cWidget* m_pFocused = nullptr;
  int m_iPauseCounter = 0;
  std::vector<std::unique_ptr<cWidget>> m_vWidgets;
  bool m_bConsoleOpen = false;             // keys and characters go to the console first
  cSpriteBatch* m_pSpriteBatch = nullptr;  // shared by the GUI and the scenes
  std::unique_ptr<cGUI> m_pGUI;
  float m_fFrameTime = 0.01f;
  float m_fStepTime = 0.0f;  // time gathered towards the next fixed step, seconds
  int m_iFrameRate = 0;
  int m_iFrameCounter = 0;
  int m_iLastMode = 0;
  std::unique_ptr<cLog> m_pLog;
};

extern cGame* g_pGame;

}  // namespace qel
