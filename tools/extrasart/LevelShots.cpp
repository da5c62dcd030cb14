/*
 * Runs the real game without a window and takes one picture of each level. Start sets the engine's
 * global paths, renderer and device, builds the game and steps it until the menu has the focus; it
 * must succeed before Shoot is called. Shoot switches from the menu to a level, steps until play
 * begins, draws one frame, reads it back and returns to the menu for the next call. All of it
 * lives in tGame, whose destructor takes the engine's global state down again. Time advances only
 * in fixed steps and the random seed is set anew for each level, so a picture does not hang on the
 * machine's speed.
 */
#include "tools/extrasart/LevelShots.h"

#include <vector>

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Format.h"
#include "engine/util/PathValues.h"
#include "game/level/MagicWidget.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "game/shell/Profiles.h"
#include "game/startup/Garden.h"
#include "tools/extrasart/RasterDevice.h"

namespace extrasart {

namespace {

// An upper limit only: the loops end as soon as the awaited state is reached, and running out is
// how a start that hangs is noticed.
constexpr int kMaxStartFrames = 3000;      // fixed steps the start-up or a level's loading may take
constexpr int kWindowFadeFrames = 30;      // fixed steps for the level's windows to fade out
constexpr uint32_t kShotSeed = 0x5EED600;  // the shared generator's seed at each level start
constexpr const char* kPlayer = "Brimwald";

}  // namespace

// Holds what has to live as long as the shots are taken. The platform is a plain member, so it
// outlives the shell, which the destructor resets by hand.
struct cLevelShots::tGame {
  std::string m_sAppFolder;
  cRasterDeviceSystem* m_pSystem = nullptr;  // owned by the renderer's device library
  qel::cNullPlatform m_Platform;
  std::unique_ptr<qel::cShell> m_pShell;
  std::unique_ptr<qel::cGame> m_pGame;
  std::unique_ptr<cGarden> m_pGarden;

  // Order matters: the garden and the game go first, then the textures while the device still
  // exists, then the device, its system and the renderer. The folder is removed last, when nothing
  // is left that could write to it. It also runs after a Start that failed half way, hence the
  // tests for a missing renderer and an empty folder name.
  ~tGame() {
    m_pGarden.reset();
    m_pGame.reset();
    qel::ResetLocaleTable();
    qel::ClearTextureMap();
    if (qel::g_pRender) qel::g_pRender->ReleaseDevice();
    qel::DestroyDeviceSystem();
    qel::DestroyRender();
    m_pShell.reset();
    if (!m_sAppFolder.empty()) qel::cFileSystem::RemoveFolder(qel::cPath(m_sAppFolder));
  }
  bool IsFocused(const std::string& sName) const {
    return m_pGame->GetFocusedWidget() && m_pGame->GetFocusedWidget()->GetName() == sName;
  }
  void Step() {
    // A fixed step instead of measured time keeps every run alike.
    m_pGame->Update(qel::kFixedStep);
    m_pSystem->GetLog()->clear();  // the recorded calls are of no use here
  }
};

// Defined here and not in the header, as the unique_ptr needs the complete tGame, and the same
// holds for the destructor.
cLevelShots::cLevelShots() = default;

cLevelShots::~cLevelShots() = default;

bool cLevelShots::Start(const std::string& sDataFolder, std::string* pError) {
  // Stored before anything can fail, so that each early return below still gets its cleanup from
  // the destructor.
  m_pGame = std::make_unique<tGame>();
  tGame& game = *m_pGame;
  std::string sTemplate = "/tmp/extrasart-XXXXXX";
  // mkdtemp replaces the X's in the string itself, which then holds the folder's name. The name
  // goes to m_sAppFolder only on success, so the destructor removes only a folder made here.
  if (!mkdtemp(sTemplate.data())) {
    *pError = "no temporary folder";
    return false;
  }
  game.m_sAppFolder = sTemplate;
  // The paths are set before the shell and the game are made, so that what these store under the
  // user path lands in the temporary folder.
  qel::g_sStaticPath = sDataFolder;
  qel::g_sAppPath = game.m_sAppFolder + "/app";
  qel::g_sUserPath = qel::g_sMyDocuments = game.m_sAppFolder;
  game.m_pShell = std::make_unique<qel::cShell>(game.m_Platform, nullptr);

  qel::CreateRender();
  game.m_pSystem = new cRasterDeviceSystem(kShotWidth, kShotHeight);
  if (!qel::LoadDeviceSystem(game.m_pSystem) || !qel::CreateDevice(nullptr)) {
    *pError = "the raster device cannot be made";
    return false;
  }
  // Device, viewport and game share one size, which lets Shoot use object positions as pixels of
  // the frame.
  qel::g_pRender->SetFullViewport(0, 0, kShotWidth, kShotHeight);
  qel::g_pRender->SetHardwareDefaults();
  game.m_pGame = std::make_unique<qel::cGame>();
  game.m_pGame->Resize(kShotWidth, kShotHeight);
  game.m_pGarden = std::make_unique<cGarden>();
  game.m_pGarden->Init();
  // The pictures show the levels themselves: no tutorial hint or arrow over them.
  game.m_pGame->SetShowTips(false);
  cProfiles& profiles = game.m_pGarden->GetProfiles();
  profiles.LogonPlayer(profiles.NewPlayer(kPlayer, "single"), 0);
  for (int i = 0; i < kMaxStartFrames && !game.IsFocused("menu"); ++i) game.Step();
  // Asked again because the loop also ends when its steps run out.
  if (!game.IsFocused("menu")) {
    *pError = "the game does not reach its menu on " + sDataFolder;
    return false;
  }
  return true;
}

// Gives 0 before Start.
int cLevelShots::GetLevelCount() const { return m_pGame ? m_pGame->m_pGarden->GetLevelCount() : 0; }

// Needs the game at its menu. A level without a file returns false and leaves pError alone; a
// failure returns false with a message and without going back to the menu, so the caller has to
// stop there.
bool cLevelShots::Shoot(int iIndex, spriteatlas::tPixels* pFrame, spriteatlas::tPoint* pMiddle,
                        std::string* pError) {
  tGame& game = *m_pGame;
  // Index 7 stands for level007.lvl.
  const qel::cPath file(qel::Format("{StaticPath}/level/level%03i.lvl", iIndex));
  if (!qel::cFileSystem::FileExists(file)) return false;
  // Set before the switch, so that what a level draws at random while loading does not depend on
  // the levels opened before it.
  game.m_pGarden->GetRandomSeed() = kShotSeed;
  game.m_pGarden->SetCurLevelIndex(iIndex);
  game.m_pGarden->SwitchWidget("level", "menu");
  // The level object must exist as soon as SwitchWidget returns, since its mode is read before the
  // first step.
  for (int i = 0; i < kMaxStartFrames && g_pLevel->GetMode() != kModePlay; ++i) game.Step();
  if (g_pLevel->GetMode() != kModePlay) {
    *pError = file.GetFull() + " does not reach play";
    return false;
  }
  // The level as it lies before the first order, with no window over it; the middle of what is on
  // it, the ground and the roads left out.
  double fSumX = 0.0, fSumY = 0.0;
  int iObjects = 0;
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer)
    for (const cObject* pObject : g_pLevel->GetLayer(iLayer))
      if (dynamic_cast<const cGameObject*>(pObject)) {
        // Sums positions for a plain mean, so a crowded corner pulls the middle towards it. Scene
        // heights count from the bottom, which is why the mean is taken from kShotHeight: 100 up
        // becomes kShotHeight - 100 down. A level with no objects uses the centre of the frame.
        fSumX += pObject->GetPosition().x;
        fSumY += pObject->GetPosition().y;
        ++iObjects;
      }
  *pMiddle = iObjects ? spriteatlas::tPoint{fSumX / iObjects, kShotHeight - fSumY / iObjects}
                      : spriteatlas::tPoint{kShotWidth / 2.0, kShotHeight / 2.0};
  game.m_pGarden->CloseWindows();
  for (int i = 0; i < kWindowFadeFrames; ++i) game.Step();
  bool bDrawn = qel::g_pRender->Begin();
  if (bDrawn) {
    game.m_pGame->Draw();
    qel::g_pRender->End();
    // The capture below reads the front buffer, which gets the new frame only when the buffers are
    // swapped.
    qel::g_pRender->SwapBuffers();
  }
  qel::tPixelRect rect;
  std::vector<uint8_t> vRgb;
  bDrawn = bDrawn && qel::g_pRender->CaptureFrontBuffer(rect, vRgb);
  game.m_pSystem->GetLog()->clear();
  // The copy below runs over the full shot size, so a capture of another size would be read out of
  // bounds.
  if (!bDrawn || rect.m_iWidth != kShotWidth || rect.m_iHeight != kShotHeight) {
    *pError = file.GetFull() + " cannot be drawn";
    return false;
  }
  pFrame->m_iWidth = kShotWidth;
  pFrame->m_iHeight = kShotHeight;
  // Filling with 0xFF makes each pixel opaque; the loop below sets only red, green and blue.
  pFrame->m_vRgba.assign(static_cast<size_t>(kShotWidth) * kShotHeight * 4, 0xFF);
  for (int y = 0; y < kShotHeight; ++y)  // the capture's rows run from the bottom
    for (int x = 0; x < kShotWidth; ++x)
      for (int c = 0; c < 3; ++c)
        pFrame->m_vRgba[(static_cast<size_t>(y) * kShotWidth + x) * 4 + c] =
            vRgb[(static_cast<size_t>(kShotHeight - 1 - y) * kShotWidth + x) * 3 + c];
  game.m_pGarden->SwitchWidget("menu", "level");
  for (int i = 0; i < kMaxStartFrames && !game.IsFocused("menu"); ++i) game.Step();
  return true;
}

}  // namespace extrasart
