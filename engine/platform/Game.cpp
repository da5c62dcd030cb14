/*
 * Builds the engine's subsystems, drives them each frame and takes them down again. Update gathers
 * frame time, runs at most one fixed step for the GUI and the focused scene, then gives the scene
 * its per-frame update; Draw paints the scene and then the console. Input is offered to one
 * receiver after another until one takes it, and RouteToScene is the last stop. The focused widget
 * and the pause counter are the shared state that decides whether a scene gets steps and input.
 */
#include "engine/platform/Game.h"

#include <cstring>

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/render/Font.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/Script.h"
#include "engine/sound/SoundManager.h"
#include "engine/log/Console.h"
#include "engine/util/Log.h"
#include "engine/util/PathValues.h"

namespace qel {

cGame* g_pGame = nullptr;

namespace {

constexpr const char* kSender = "cGame";

// Carries a float through the scene's 32-bit event parameter unchanged, so the receiver must copy
// the bits back: 1.0 travels as 0x3F800000. A plain cast would lose the fraction.
uint32_t FloatBits(float fValue) {
  uint32_t uBits = 0;
  std::memcpy(&uBits, &fValue, sizeof(uBits));
  return uBits;
}

// X goes in the low 16 bits and Y in the high 16. The masks keep a negative X out of Y's half:
// (-2, 3) gives 0x0003FFFE, so a reader must sign-extend each half.
uint32_t PackPosition(int iX, int iY) {
  return (static_cast<uint32_t>(iX) & 0xFFFF) | ((static_cast<uint32_t>(iY) & 0xFFFF) << 16);
}

// The console's question whether a key is held, answered by the platform.
bool IsPlatformKeyHeld(int iKey) { return g_pShell && g_pShell->GetPlatform().IsKeyHeld(iKey); }

constexpr float kScreenWidth = kVirtualWidth;    // the virtual screen of the GUI and the log, units
constexpr float kScreenHeight = kVirtualHeight;  // units

}  // namespace

cGame::cGame()
    : m_pSpriteBatch(CreateSpriteBatch()), m_pGUI(std::make_unique<cGUI>(kScreenWidth, kScreenHeight)) {
  // Set before the subsystems are created, so code that they or the settings script run can
  // already reach the game.
  g_pGame = this;
  g_pGUI = m_pGUI.get();
  m_pGUI->SetSpriteBatch(m_pSpriteBatch);
  m_pLog = std::make_unique<cLog>(kScreenWidth, kScreenHeight);
  if (cConsole* pConsole = m_pLog->GetConsole()) {
    pConsole->SetSpriteBatch(m_pSpriteBatch);
    pConsole->SetKeyHeldQuery(IsPlatformKeyHeld);
  }
  LogInfo(kSender, "System paths:");
  m_pLog->Print("  {ExePath} = %s\n", g_sExePath);
  m_pLog->Print("  {StaticPath} = %s\n", g_sStaticPath);
  m_pLog->Print("  {AppPath} = %s\n", g_sAppPath);
  m_pLog->Print("  {UserPath} = %s\n", g_sUserPath);
  m_pLog->Print("  {MyDocuments} = %s\n", g_sMyDocuments);
  CreateScript();
  CreateRender();
  CreateSoundManager();
  // The first start has no settings file yet: every setting takes its default.
  const cPath settings("{AppPath}/conf/settings.lua");
  if (cFileSystem::FileExists(settings))
    luafile(settings);
  else
    LogInfo(kSender, "No settings file %s yet: the defaults are used", settings.GetFull());
}

cGame::~cGame() {
  // Cleared without OnLostFocus, so no pointer to a widget remains when the list deletes them. The
  // widgets go first, while the renderer, script and sound still exist.
  m_pFocused = nullptr;
  m_vWidgets.clear();
  DestroyRender();
  DestroyScript();
  DestroySoundManager();
  ClearFontMap();
  ClearTextureMap();
  ResetLocaleTable();
  // The GUI and the console were both handed the sprite batch, so both let go of it before it is
  // destroyed.
  m_pGUI->SetSpriteBatch(nullptr);
  if (cConsole* pConsole = m_pLog->GetConsole()) pConsole->SetSpriteBatch(nullptr);
  DestroySpriteBatch(m_pSpriteBatch);
  g_pGUI = nullptr;
  m_pGUI.reset();
  // The log goes after the console's last use above, since the console is reached through it.
  m_pLog.reset();
  g_pGame = nullptr;
}

void cGame::Draw() {
  if (g_pRender) g_pRender->ResetFrameCounters();
  if (m_pFocused) {
    m_pFocused->Draw();
  } else if (g_pRender) {
    g_pRender->SetClearColor(kNoFocusColour);
    g_pRender->Clear();
  }
  if (cConsole* pConsole = m_pLog->GetConsole()) pConsole->Draw(m_fFrameTime);
  // Taken after the console has drawn, so its drawing falls within the counted frame.
  if (g_pRender) g_pRender->SnapshotFrameCounters();
  ++m_iFrameCounter;
}

void cGame::Update(float fFrameTime) {
  m_fFrameTime = fFrameTime;
  m_fStepTime += fFrameTime;
  // At most one fixed step a frame: a slow frame slows the game down instead of running a burst of
  // catch-up steps, and the whole steps beyond the first are dropped.
  if (m_fStepTime >= kFixedStep) {
    // With 0.08 s gathered and a step of 1/30 s, one tick runs, the loop removes two steps and
    // about 0.013 s stays for the next frame. The GUI ticks even while the scene is paused.
    m_pGUI->Tick(kFixedStep);
    if (m_pFocused && m_iPauseCounter == 0) m_pFocused->Tick();
    do {
      m_fStepTime -= kFixedStep;
    } while (m_fStepTime >= kFixedStep);
  }
  if (m_pFocused && m_iPauseCounter == 0) m_pFocused->Update(fFrameTime);
}

void cGame::Resize(int iWidth, int iHeight) {
  // Only the viewport's height is raised to at least 1; the GUI receives the size as given.
  if (g_pRender) g_pRender->SetFullViewport(0, 0, iWidth, iHeight > 0 ? iHeight : 1);
  m_pGUI->Resize({0, 0, iWidth, iHeight});
}

bool cGame::OnResetDevice() {
  LogInfo("  cRender", "Change viewport. Ok");
  if (g_pRender) g_pRender->SetHardwareDefaults();
  RecreateDeviceTextures();
  return true;
}

void cGame::OnLostDevice() {
  ReleaseDeviceTextures();
  if (g_pRender) g_pRender->SetFullViewport(0, 0, 0, 0);
  LogInfo("cRender", "Render is Free");
}

int cGame::RouteToScene(int iKind, uint32_t uParam) {
  // A paused scene counts as not taking the event, so the caller gets 0.
  if (!m_pFocused || m_iPauseCounter != 0) return 0;
  return m_pFocused->OnEvent(iKind, uParam) ? 1 : 0;
}

cConsole* cGame::GetOpenConsole() const { return m_bConsoleOpen ? m_pLog->GetConsole() : nullptr; }

int cGame::OnKeyDown(int iKey) {
  // The console sees the key only while open, and a key it declines still goes on to the GUI and
  // the scene.
  if (cConsole* pConsole = GetOpenConsole(); pConsole && pConsole->OnKeyDown(iKey)) return 1;
  if (m_pGUI->OnKeyDown(iKey)) return 1;
  return RouteToScene(kWidgetKeyDown, static_cast<uint32_t>(iKey));
}

int cGame::OnChar(int iChar) {
  if (cConsole* pConsole = GetOpenConsole(); pConsole && pConsole->OnChar(iChar)) return 1;
  if (m_pGUI->OnChar(iChar)) return 1;
  return RouteToScene(kWidgetChar, static_cast<uint32_t>(iChar));
}

int cGame::OnMouseDown(int iButton, int iX, int iY) {
  // The last argument tells the GUI press (false) from release (true). The scene is sent only the
  // button, not the position.
  if (m_pGUI->OnMouseButton(iX, iY, iButton, false)) return 1;
  return RouteToScene(kWidgetMouseDown, static_cast<uint32_t>(iButton));
}

int cGame::OnMouseUp(int iButton, int iX, int iY) {
  if (m_pGUI->OnMouseButton(iX, iY, iButton, true)) return 1;
  return RouteToScene(kWidgetMouseUp, static_cast<uint32_t>(iButton));
}

int cGame::OnMouseMove(int iX, int iY) {
  if (m_pGUI->OnMouseMove(iX, iY)) return 1;
  return RouteToScene(kWidgetMouseMove, PackPosition(iX, iY));
}

int cGame::OnMouseWheel(float fValue) {
  if (m_pGUI->OnMouseWheel(fValue)) return 1;
  return RouteToScene(kWidgetMouseWheel, FloatBits(fValue));
}

void cGame::AddWidget(cWidget* pWidget) {
  // Takes ownership of the widget; null is dropped here, so the loops over the list need no check.
  if (pWidget) m_vWidgets.emplace_back(pWidget);
}

void cGame::SetFocus(const std::string& sName) {
  if (m_pFocused && m_pFocused->GetName() == sName) {
    LogWarning(kSender, "Widget with name '%s' is focused already.", sName);
    return;
  }
  if (m_pFocused) {
    cWidget* pOld = m_pFocused;
    // Cleared before the callback, so anything OnLostFocus triggers no longer finds the old widget
    // focused. If the new name is then not found, no scene has the focus and Draw fills the frame
    // with kNoFocusColour.
    m_pFocused = nullptr;
    pOld->OnLostFocus();
  }
  for (const auto& pWidget : m_vWidgets) {
    // Among widgets of the same name, the one added first wins.
    if (pWidget->GetName() != sName) continue;
    m_pFocused = pWidget.get();
    // Reset before OnFocus, so a pause that the new scene sets there is kept.
    m_iPauseCounter = 0;
    m_pFocused->OnFocus(this);
    // A widget that hands the focus on at once (a level that cannot start) is not the focused one.
    if (m_pFocused == pWidget.get()) LogInfo(kSender, "Set focus to widget with name '%s'.", sName);
    return;
  }
  LogWarning(kSender, "Widget with name '%s' not found.", sName);
}

void cGame::CountFrameRate() {
  // For example, 30 frames drawn since the last call give a rate of 60.
  m_iFrameRate = m_iFrameCounter * 2;
  m_iFrameCounter = 0;
}

}  // namespace qel
