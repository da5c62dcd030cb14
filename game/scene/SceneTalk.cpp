// The scene's dialogue: the queue of talk lines shown one at a time in the window "talk" while the
// scene is paused, and the black bands that slide in at the top and bottom of the screen.
#include <algorithm>
#include <cmath>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "game/scene/AppServices.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/SpriteAreas.h"
#include "engine/util/MathConstants.h"

namespace {

constexpr const char* kTalkWindow = "talk";
constexpr const char* kPlayWindow = "level";     // shown again when the dialogue ends
constexpr uint32_t kBandColour = 0xFF000000;     // opaque black
// The sides double as indexes into the tables below, and UpdateTalk gets the opposite side as
// kSideCount - 1 - iSide, so left has to stay 0 and right 1.
constexpr int kSideCount = 2;                    // left and right

// The controls of each side of the talk window, left first.
constexpr const char* kFaces[kSideCount] = {"left_face", "right_face"};
constexpr const char* kFrames[kSideCount] = {"left_frame", "right_frame"};
constexpr const char* kTexts[kSideCount] = {"left_text", "right_text"};

// The side whose controls show the line: a centred portrait speaks from the left.
int ControlSide(int iSide) { return iSide == kTalkRight ? kTalkRight : kTalkLeft; }

qel::cCtrl* TalkControl(const char* pName) { return FindControl(kTalkWindow, pName, false); }

void ShowControl(const char* pName, bool bShow) {
  if (qel::cCtrl* pCtrl = TalkControl(pName)) pCtrl->Show(bShow);
}

void SetFace(int iSide, const std::string& sFace, const std::string& sEye, const std::string& sMouth,
             int iFaceSide) {
  // The cast yields null for a missing control as well as for one that is no portrait, and the
  // face is then skipped.
  if (auto* pFace = dynamic_cast<cTalkPortrait*>(TalkControl(kFaces[iSide])))
    pFace->SetFace(sFace, sEye, sMouth, iFaceSide);
}

// The control comes from ControlSide, but the line's own side is passed on with it, so the left
// control can still tell a centred portrait from a left one.
void SetFace(const tTalkLine& line) {
  SetFace(ControlSide(line.m_iSide), line.m_sFace, line.m_sEye, line.m_sMouth, line.m_iSide);
}

// Shows the window as the level screens do; without the application object straight in the GUI.
void ShowScreen(const char* pName) {
  if (g_pAppServices)
    g_pAppServices->ShowWindow(pName, kLevelShowMode);
  else if (qel::g_pGUI)
    qel::g_pGUI->ShowWindow(pName);
}

// The counter is moved by a step rather than set, so pauses held by others survive. BeginTalk adds
// one and EndTalk takes it back, so the two calls have to stay paired.
void ChangePause(int iBy) {
  if (qel::g_pGame) qel::g_pGame->SetPauseCounter(qel::g_pGame->GetPauseCounter() + iBy);
}

}  // namespace

// Asks for the textures when a line is queued, ahead of its display. An empty name gives a view
// without a texture and is skipped, which AddTalkLine relies on for its eye and mouth.
void RequestFaceTextures(const std::string& sFace, const std::string& sEye, const std::string& sMouth) {
  for (const std::string* pName : {&sFace, &sEye, &sMouth}) {
    qel::cTexture* pTexture = GetSpriteAreas().GetSpriteInfoEx(*pName, false).m_pTexture;
    if (pTexture && !pTexture->GetFilePath().IsEmpty()) pTexture->SetLoadRequested(true);
  }
}

// Sets just the flags and the direction; the bands themselves move in SlideTalkPanel on the
// following fixed steps.
void cBaseWidget::ShowTalkPanel() {
  m_iInputFlags |= kDialogueBits;
  m_fTalkPanelDirection = 1.0f;
}

void cBaseWidget::HideTalkPanel() {
  m_iInputFlags &= ~kDialogueBits;
  m_fTalkPanelDirection = -1.0f;
}

void cBaseWidget::ResetTalk() {
  m_vTalkLines.clear();
  m_iTalkIndex = 0;
  for (int iSide = 0; iSide < kSideCount; ++iSide) {
    ShowControl(kFrames[iSide], false);
    ShowControl(kTexts[iSide], false);
    SetFace(iSide, {}, {}, {}, kTalkLeft);
  }
}

void cBaseWidget::AddTalkLine(int iSide, const std::string& sName, const std::string& sTextKey) {
  // The reference into the vector holds until the next line is added, so it is used at once and
  // not kept.
  const tTalkLine& line = m_vTalkLines.emplace_back(tTalkLine{iSide, sName + "_face", {}, {}, sTextKey});
  RequestFaceTextures(line.m_sFace, line.m_sEye, line.m_sMouth);
}

void cBaseWidget::AddTalkFace(int iSide, const std::string& sName, const std::string& sEyeVariant,
                              const std::string& sTextKey) {
  // For the name "guard", the variant "angry" gives "guard_eye_angry" and an empty variant gives
  // "guard_eye".
  const std::string sEye = sEyeVariant.empty() ? sName + "_eye" : sName + "_eye_" + sEyeVariant;
  const tTalkLine& line =
      m_vTalkLines.emplace_back(tTalkLine{iSide, sName + "_face", sEye, sName + "_mouth", sTextKey});
  RequestFaceTextures(line.m_sFace, line.m_sEye, line.m_sMouth);
}

// The index names the next line to show, so this turns true while the last line is still on the
// screen. With two lines it is 1 after BeginTalk and 2, hence done, after one more UpdateTalk. An
// empty queue is done from the start.
bool cBaseWidget::IsTalkDone() const {
  return m_iTalkIndex < 0 || static_cast<size_t>(m_iTalkIndex) >= m_vTalkLines.size();
}

void cBaseWidget::UpdateTalk() {
  if (IsTalkDone()) return;
  const tTalkLine& line = m_vTalkLines[static_cast<size_t>(m_iTalkIndex)];
  const int iSide = ControlSide(line.m_iSide);
  const int iOther = kSideCount - 1 - iSide;
  SetFace(line);
  ShowControl(kFrames[iSide], true);
  if (qel::cCtrl* pText = TalkControl(kTexts[iSide])) {
    pText->SetText(qel::GetLocaleString(line.m_sTextKey), 0);
    pText->Show(true);
  }
  // The other side loses its frame and text but keeps its portrait, so the listener's last face
  // stays in view.
  ShowControl(kFrames[iOther], false);
  ShowControl(kTexts[iOther], false);
  ++m_iTalkIndex;
}

// Expects the lines to be queued already. With an empty queue the scene is still paused and the
// window shown, but UpdateTalk returns without filling it.
void cBaseWidget::BeginTalk() {
  ChangePause(1);
  // Each portrait starts with the first line spoken from its side.
  bool abSet[kSideCount] = {false, false};
  for (const tTalkLine& line : m_vTalkLines) {
    bool& bSet = abSet[ControlSide(line.m_iSide)];
    if (!bSet) SetFace(line);
    bSet = true;
    if (abSet[kTalkLeft] && abSet[kTalkRight]) break;
  }
  ShowTalkPanel();
  ShowScreen(kTalkWindow);
  // Has to come before UpdateTalk, which shows the line at this index and then advances it.
  m_iTalkIndex = 0;
  UpdateTalk();
}

void cBaseWidget::EndTalk() {
  ChangePause(-1);
  HideTalkPanel();
  ShowScreen(kPlayWindow);
}

void cBaseWidget::SlideTalkPanel() {
  if (m_fTalkPanelDirection == 0.0f) return;
  m_fTalkPanel += m_fTalkPanelDirection * kTalkPanelSpeed * qel::kFixedStep;
  // Stopping exactly on a limit leaves no overshoot, so a closed panel is exactly 0 and
  // DrawTalkPanel skips it. Hiding an already closed panel goes below 0 on the next step and is
  // brought back at once.
  if (m_fTalkPanel >= kTalkPanelHeight || m_fTalkPanel <= 0.0f) {
    m_fTalkPanel = std::clamp(m_fTalkPanel, 0.0f, kTalkPanelHeight);
    m_fTalkPanelDirection = 0.0f;
  }
}

bool cBaseWidget::IsTalkPanelAway() const { return std::fabs(m_fTalkPanel) < qel::kFloatEpsilon; }

void cBaseWidget::DrawTalkPanel(qel::cSpriteBatch* pBatch) {
  if (m_fTalkPanel <= 0.0f || !pBatch) return;
  if (qel::g_pRender) qel::g_pRender->SetBlendMode(kLayerBlendOff);
  pBatch->Clear();
  // The bands grow from the screen's edges: at a panel height of 50 they cover y from 0 to 50 and
  // the last 50 units below kScreenHeight.
  pBatch->AddQuad(nullptr, qel::kWholeTexture, {0.0f, 0.0f, kScreenWidth, m_fTalkPanel}, kBandColour);
  pBatch->AddQuad(nullptr, qel::kWholeTexture,
                  {0.0f, kScreenHeight - m_fTalkPanel, kScreenWidth, m_fTalkPanel}, kBandColour);
  pBatch->Flush();
}

// Drops the queue and removes the bands without a slide. Unlike ResetTalk it leaves the window's
// controls alone, and the pause counter and input flags keep their values.
void cBaseWidget::ClearTalk() {
  m_vTalkLines.clear();
  m_iTalkIndex = 0;
  m_fTalkPanel = 0.0f;
  m_fTalkPanelDirection = 0.0f;
}
