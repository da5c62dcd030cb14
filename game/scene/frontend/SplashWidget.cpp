/*
 * Plays timed picture steps and then hands over to the application object. The constructor loads
 * the pictures, lets the script fill the shared step record and takes the steps out of it. From
 * then on Tick advances the countdown, the fade and the step index, and Draw shows the step at
 * that index. OnEvent only zeroes the current step's time, so the change of step still happens in
 * Tick.
 */
#include "game/scene/frontend/SplashWidget.h"

#include <cmath>

#include "engine/platform/Game.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/ScriptCall.h"
#include "engine/util/Log.h"
#include "game/scene/AppServices.h"
#include "game/scene/Camera.h"
#include "engine/util/ColourByte.h"

namespace {

constexpr const char* kSender = "cSplashWidget";
constexpr const char* kSplashFolder = "{StaticPath}/texture/splash/";
constexpr const char* kSplashScript = "{StaticPath}/conf/splash.lua";
constexpr const char* kFillSplash = "FillSplash";
constexpr float kAlphaScale = 255.0f;    // alpha 0..1 to its byte
// Without it, repeated subtraction of the fixed step could leave a tiny remainder and hold a step
// for one more tick.
constexpr float kTimeTolerance = 1e-4f;  // seconds: the countdown's rounding errors over a step

bool IsPicture(const qel::cPath& path) {
  const std::string& sExtension = path.GetExtension();
  return sExtension == "png" || sExtension == "jpg" || sExtension == "pvr";
}

// Rounds position and size down, so that a picture placed at 10.7 starts at 10, on a whole virtual
// unit.
qel::tFloatRect Floored(const qel::tFloatRect& rect) {
  return {std::floor(rect.m_fX), std::floor(rect.m_fY), std::floor(rect.m_fWidth),
          std::floor(rect.m_fHeight)};
}

}  // namespace

cSplashWidget::cSplashWidget(cAppServices* pApplication)
    : qel::cWidget(kSplashWidgetName), m_pApplication(pApplication) {
  m_Fade.SetSpeed(kSplashFadeSpeed);
  m_Fade.Reset(0.0f);
  // Loading comes before the script, so that the textures are already registered when the steps
  // name them.
  LoadPictures();
  cSplashSteps& steps = GetSplashSteps();
  steps.Open(this);
  qel::RunFillScript(qel::cPath(kSplashScript), kFillSplash, this);
  m_vNodes = steps.Take();
  // A picture registered after its step named it is looked up again.
  for (SplashNode& node : m_vNodes) {
    for (size_t i = 0; i < node.m_vPictures.size() && i < node.m_vPictureNames.size(); ++i)
      if (!node.m_vPictures[i]) node.m_vPictures[i] = qel::FindTexture(node.m_vPictureNames[i]);
  }
  const tSplashColor& colour = steps.GetBackColor();
  SetBackColor(colour.m_fRed, colour.m_fGreen, colour.m_fBlue);
  FadeTo(1.0f);
}

void cSplashWidget::LoadPictures() {
  qel::cFileSystem files;
  // Only the pictures: a sprite description or transparency picture beside one would load it twice.
  for (qel::cPath entry = files.FindFirst(qel::cPath(kSplashFolder)); !entry.IsEmpty();
       entry = files.FindNext()) {
    if (!IsPicture(entry)) continue;
    const int iResult = qel::LoadTextureFile(entry, false);
    // Only names that loaded are kept, because Finish unregisters exactly these.
    if (iResult == 0)
      m_vLoaded.push_back(entry.GetName());
    else
      qel::LogWarning(kSender, "Splash picture %s cannot be loaded (%i)", entry.GetFull(), iResult);
  }
}

const SplashNode* cSplashWidget::GetNode(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetNodeCount()) return nullptr;
  return &m_vNodes[static_cast<size_t>(iIndex)];
}

void cSplashWidget::SetBackColor(float fRed, float fGreen, float fBlue) {
  if (m_pApplication) m_pApplication->SetBackColour(fRed, fGreen, fBlue);
}

SplashNode* cSplashWidget::AddNode(float fTime) {
  m_vNodes.emplace_back();
  m_vNodes.back().m_fTime = fTime;
  return &m_vNodes.back();
}

void cSplashWidget::FadeTo(float fAlpha) { m_Fade.SetTarget(fAlpha); }

// Clearing the steps drops their texture references, and the index returns to 0, so Tick sees 0 of
// 0 steps and OnEvent finds none to end.
void cSplashWidget::Finish() {
  m_vNodes.clear();
  m_iNodeIndex = 0;
  for (const std::string& sName : m_vLoaded) qel::UnregisterTexture(sName);
  m_vLoaded.clear();
}

void cSplashWidget::Tick() {
  if (m_iNodeIndex >= GetNodeCount()) {
    if (m_bEnded) return;
    // Set before the application is told, so that later ticks return above.
    m_bEnded = true;
    Finish();
    if (m_pApplication) m_pApplication->EndSplash();
    return;
  }
  m_Fade.Step(qel::kFixedStep);
  SplashNode& node = m_vNodes[static_cast<size_t>(m_iNodeIndex)];
  node.m_fTime -= qel::kFixedStep;
  // A step of 3 s starts its fade-out after 2.5 s, and at 2 alpha per second the picture reaches 0
  // as the step ends. A step of 0.5 s or less starts fading out on its first tick.
  if (!m_bFadingOut && node.m_fTime <= kSplashFadeOutTime + kTimeTolerance) {
    FadeTo(0.0f);
    m_bFadingOut = true;
  }
  if (node.m_fTime <= kTimeTolerance) {
    ++m_iNodeIndex;
    // Only the target changes: after a step ended early by a key, the next one rises from the
    // alpha reached so far.
    FadeTo(1.0f);
    m_bFadingOut = false;
  }
}

int cSplashWidget::OnEvent(int iKind, uint32_t) {
  if ((iKind == qel::kWidgetKeyDown || iKind == qel::kWidgetMouseDown) && m_iNodeIndex < GetNodeCount())
    m_vNodes[static_cast<size_t>(m_iNodeIndex)].m_fTime = 0.0f;
  return 0;
}

void cSplashWidget::Draw() {
  qel::cRender* pRender = qel::g_pRender;
  if (pRender) {
    pRender->SetClearColor(m_pApplication ? m_pApplication->GetBackColour() : kDefaultBackColour);
    pRender->Clear();
  }
  qel::cSpriteBatch* pBatch = qel::g_pGame ? qel::g_pGame->GetSpriteBatch() : nullptr;
  if (pRender && pBatch && m_iNodeIndex < GetNodeCount()) {
    pRender->Begin2D(kScreenWidth, kScreenHeight, true);
    pRender->SetBlendMode(qel::kBlendModeAlpha);
    // Half faded in, 0.5 * 255 is cut to 127, which goes into the top byte above the white RGB.
    const auto uAlpha = static_cast<uint32_t>(m_Fade.GetCurrent() * kAlphaScale) & 0xFF;
    const SplashNode& node = m_vNodes[static_cast<size_t>(m_iNodeIndex)];
    pBatch->Clear();
    for (size_t i = 0; i < node.m_vPictures.size() && i < node.m_vRects.size(); ++i)
      pBatch->AddQuad(node.m_vPictures[i].get(), qel::kWholeTexture, Floored(node.m_vRects[i]),
                      qel::kWhiteRgb | uAlpha << 24);
    pBatch->Flush();
    pBatch->Clear();
    pRender->SetBlendMode(qel::kBlendModeOff);
    pRender->SetVertexFormat(qel::tVertexFormat());
    pRender->SetViewport(0, 0, 0, 0);
  }
  qel::cWidget::Draw();
}
