/*
 * Plays dialogues through the talk window and checks the lines shown, the pause counter, the level
 * window and the scene's bands. Lines are queued on the scene first; BeginTalk then raises the
 * pause and shows the window, and each click or key moves to the next line until none is left.
 * Input goes in through the game object, time passes through Step and Settle, and results are read
 * back from the window's controls, the scene and the counter. An ending frees the pause and brings
 * back the level window at once, while the talk window itself needs further updates to go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/FrameCtrl.h"
#include "engine/render/Render.h"
#include "engine/render/recording/RecordingDevice.h"
#include "engine/util/ColourByte.h"
#include "game/level/LevelWidget.h"
#include "game/screens/FaceCtrl.h"
#include "game/screens/TalkWF.h"
#include "game/scene/GameObject.h"
#include "game/scene/SpriteAreas.h"
#include "tests/support/RecordingScreen.h"
#include "tests/support/SpriteAreaLua.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

constexpr int kLeftButton = 0;
constexpr int kSpaceKey = 32;  // virtual-key number

// The level scene's base with the rules of the game's level scene answered plainly.
class cTalkScene : public cLevelWidget {
 public:
  using cLevelWidget::cLevelWidget;
  bool HasDarkness() const override { return false; }
  bool IsDark() const override { return false; }
  bool IsUnderLight(const cGameObject*) const override { return false; }
  int CanSendUnitTo(const cGameObject*) override { return kReachOk; }
};

// The talk window laid out as its GUI file does, a scene with the focus in play mode, and the texts
// of the lines' keys.
class TalkWFTest : public screenstest::ScreensFixture {
 protected:
  TalkWFTest() {
    qel::cWindow* pWindow = GUI().CreateWindow("talk", std::make_unique<cTalkWF>());
    for (const char* pSide : {"left", "right"}) {
      // The window owns the controls made for it, so nothing here deletes them.
      new cFaceCtrl(pWindow, std::string(pSide) + "_face");
      new qel::cFrameCtrl(pWindow, std::string(pSide) + "_frame");
      new qel::cLabelCtrl(pWindow, std::string(pSide) + "_text");
    }
    pWindow->SetActive(true);
    // Sent only once all six controls exist: the window function finds them by name, and one still
    // missing is reported with a warning, as the bare layout test below shows.
    pWindow->Send(qel::kMsgLaidOut);
    m_pTalkScene = new cTalkScene("talk_scene");  // owned by the engine core
    m_pGame->SetFocus("talk_scene");
    // The queue is still empty, so entering play starts no dialogue. With a line queued beforehand
    // it would.
    m_pTalkScene->SetMode(kModePlay);
    GUI().ShowWindow("level");
    // Text and key differ ("one" gives "text one"), so a label showing the bare key would fail the
    // tests.
    for (const char* pKey : {"one", "two", "three"}) qel::SetLocaleString(pKey, std::string("text ") + pKey);
  }

  void Click() {
    m_pGame->OnMouseDown(kLeftButton, 100, 100);
    m_pGame->OnMouseUp(kLeftButton, 100, 100);
  }
  void Key(int iKey) { m_pGame->OnKeyDown(iKey); }

  cFaceCtrl* Face(const char* pName) const { return Control<cFaceCtrl>("talk", pName); }
  // Reads the control's own flag and says nothing of the window, which Shown covers. The name must
  // belong to a control of the window, as the lookup's result is used unchecked.
  bool Seen(const char* pName) const {
    qel::cWindow* pWindow = Window("talk");
    return pWindow->GetControl(pWindow->GetControlIndex(pName))->TestFlags(qel::kCtrlVisible);
  }
  // The text shown on the speaking side, "left: ..." or "right: ...", or "none".
  std::string Speaking() const {
    // A side speaks only if both its text and its frame are visible. The left is tried first and
    // would hide a visible right one, so the centred line's test checks right_frame separately.
    for (const char* pSide : {"left", "right"}) {
      const std::string sSide = pSide;
      if (Seen((sSide + "_text").c_str()) && Seen((sSide + "_frame").c_str()))
        return sSide + ": " + Control<qel::cLabelCtrl>("talk", (sSide + "_text").c_str())->GetLabelText();
    }
    return "none";
  }
  int Pause() const { return m_pGame->GetPauseCounter(); }
  // The direction is 1 from the start of a dialogue, -1 from its end and 0 once the bands are back
  // at rest.
  bool TalkOpen() const { return Shown("talk") && m_pTalkScene->GetTalkPanelDirection() > 0.0f; }

  // The sides alternate, so each move to the next line changes both the side and the text that
  // Speaking returns.
  void QueueThree() {
    m_pTalkScene->AddTalkLine(kTalkLeft, "mayor", "one");
    m_pTalkScene->AddTalkLine(kTalkRight, "chief", "two");
    m_pTalkScene->AddTalkLine(kTalkLeft, "mayor", "three");
  }

  cLevelWidget* m_pTalkScene = nullptr;
};

TEST_F(TalkWFTest, ClicksShowTheLinesInTurnAndTheClickAfterTheLastEndsTheDialogue) {
  QueueThree();
  m_pTalkScene->BeginTalk();
  EXPECT_EQ(Pause(), 1);
  EXPECT_TRUE(TalkOpen());
  Settle();
  EXPECT_FALSE(Shown("level"));
  EXPECT_EQ(Speaking(), "left: text one");
  Click();
  EXPECT_EQ(Speaking(), "right: text two");
  Key(kSpaceKey);  // any key moves on like a click
  EXPECT_EQ(Speaking(), "left: text three");
  EXPECT_EQ(Pause(), 1);
  Click();
  // No update has run since the click: the pause and the level window change with the click
  // itself, the talk window only during the Settle below.
  EXPECT_EQ(Pause(), 0);
  EXPECT_TRUE(Shown("level"));
  EXPECT_EQ(m_pTalkScene->GetTalkPanelDirection(), -1.0f);
  Settle();
  EXPECT_FALSE(Shown("talk"));
  EXPECT_TRUE(m_pTalkScene->IsTalkDone());
}

TEST_F(TalkWFTest, EscapeEndsTheDialogueOnAnyLine) {
  for (int iClicks = 0; iClicks < 3; ++iClicks) {
    // Drops what the previous round queued, so that each round starts at line one and Escape meets
    // line one, two and three in turn.
    m_pTalkScene->ResetTalk();
    QueueThree();
    m_pTalkScene->BeginTalk();
    for (int i = 0; i < iClicks; ++i) Click();
    Key(qel::kKeyEscape);
    EXPECT_EQ(Pause(), 0) << iClicks;
    EXPECT_TRUE(Shown("level")) << iClicks;
    Settle();
  }
}

TEST_F(TalkWFTest, EachNewLineFadesInWithinAThirdOfASecond) {
  QueueThree();
  m_pTalkScene->BeginTalk();
  // The fade is kept by the window function, not by a control. The assertion guards the reads
  // below against a function of another type.
  const auto* pTalk = dynamic_cast<const cTalkWF*>(Window("talk")->GetFunction());
  ASSERT_NE(pTalk, nullptr);
  EXPECT_EQ(pTalk->GetLineFade(), 0.0f);
  Step(5);
  EXPECT_GT(pTalk->GetLineFade(), 0.0f);
  EXPECT_LT(pTalk->GetLineFade(), 1.0f);
  Step(7);
  // Twelve steps have run since the line appeared. The exact comparison holds only because the
  // fade stops at 1 and does not run past it.
  EXPECT_EQ(pTalk->GetLineFade(), 1.0f);
  Click();
  EXPECT_EQ(pTalk->GetLineFade(), 0.0f);
  EXPECT_EQ(Speaking(), "right: text two");
}

// The texture factors a frame of the dialogue sends: the line's fade while it fades in, none once it
// is in.
TEST_F(TalkWFTest, TheFramesAndTextsAreDrawnUnderTheLinesFade) {
  const std::shared_ptr<qel::tDeviceCallLog> pCalls = qel::test::StartRecordingScreen();
  ASSERT_NE(pCalls, nullptr);
  // Draws one frame and returns the texture factors it sent, in order. The log keeps growing over
  // the whole test, so only the calls after uMark belong to this frame.
  const auto drawnFactors = [&] {
    std::vector<uint32_t> vFactors;
    const size_t uMark = pCalls->size();
    GUI().Draw(m_pGame.get());
    for (size_t u = uMark; u < pCalls->size(); ++u) {
      const qel::tDeviceCall& call = (*pCalls)[u];
      if (call.m_eKind == qel::kCallSetRenderState && call.m_aArgs[0] == qel::kRsTextureFactor)
        vFactors.push_back(call.m_aArgs[1]);
    }
    return vFactors;
  };
  QueueThree();
  m_pTalkScene->BeginTalk();
  Settle();
  EXPECT_EQ(drawnFactors(), std::vector<uint32_t>{});
  Click();
  // Stops partway through the new line's fade; after a Settle the fade would be full and no factor
  // would be sent.
  Step(5);
  const float fFade = dynamic_cast<const cTalkWF*>(Window("talk")->GetFunction())->GetLineFade();
  // A single entry is expected: the factor is sent once for the frame, not again for each control
  // drawn under it.
  EXPECT_EQ(drawnFactors(), std::vector<uint32_t>{qel::WhiteWithAlpha(fFade)});
  // The device goes before the game, and the device system last. From the reset on m_pGame is
  // empty, so Click, Key, Pause and GUI must not be used after it.
  qel::g_pRender->ReleaseDevice();
  m_pGame.reset();
  qel::DestroyDeviceSystem();
}

TEST_F(TalkWFTest, AHiddenDialogueStaysOnScreenForExactlyTwoUpdates) {
  QueueThree();
  m_pTalkScene->BeginTalk();
  Settle();
  Key(qel::kKeyEscape);
  // Ending does not remove the window by itself: it is still shown after the key and after one
  // update, and gone after the second.
  EXPECT_TRUE(Shown("talk"));
  Step();
  EXPECT_TRUE(Shown("talk"));
  Step();
  EXPECT_FALSE(Shown("talk"));
}

// BeginTalk does not look whether lines are queued. With none, neither side becomes visible, and
// the first click finds no next line and so ends the dialogue and frees the pause.
TEST_F(TalkWFTest, AnEmptyQueueStillPausesAndShowsTheWindowUntilTheNextClick) {
  m_pTalkScene->ResetTalk();
  m_pTalkScene->BeginTalk();
  EXPECT_EQ(Pause(), 1);
  EXPECT_TRUE(TalkOpen());
  EXPECT_EQ(Speaking(), "none");
  Click();
  EXPECT_EQ(Pause(), 0);
  EXPECT_TRUE(Shown("level"));
}

// The centred side uses the left text and frame; only the portrait is told the difference. The
// portrait's parts are named from the speaker: "mayor" gives "mayor_face" and "mayor_eye".
TEST_F(TalkWFTest, ACentredLineSpeaksFromTheLeftWithItsPortraitCentred) {
  m_pTalkScene->AddTalkFace(kTalkLeftCentred, "mayor", "", "one");
  m_pTalkScene->BeginTalk();
  EXPECT_EQ(Speaking(), "left: text one");
  EXPECT_EQ(Face("left_face")->GetFace(), "mayor_face");
  EXPECT_EQ(Face("left_face")->GetEye(), "mayor_eye");
  EXPECT_EQ(Face("left_face")->GetSide(), kTalkLeftCentred);
  EXPECT_FALSE(Seen("right_frame"));
}

TEST_F(TalkWFTest, BothPortraitsAreSetFromTheStartAndARightOneNotSpokenKeepsItsFace) {
  QueueThree();
  m_pTalkScene->BeginTalk();
  // The right portrait is ready before its first line.
  EXPECT_EQ(Face("right_face")->GetFace(), "chief_face");
  EXPECT_EQ(Face("right_face")->GetSide(), kTalkRight);
  Key(qel::kKeyEscape);
  Settle();
  m_pTalkScene->ResetTalk();
  EXPECT_EQ(Face("right_face")->GetFace(), "");
  // Set after the reset, which would have cleared it. Both lines queued below speak from the left,
  // so neither BeginTalk nor the click has a reason to touch this face.
  Face("right_face")->SetFace("earlier_face", "", "", kTalkRight);
  m_pTalkScene->AddTalkLine(kTalkLeft, "mayor", "one");
  m_pTalkScene->AddTalkLine(kTalkLeftCentred, "mayor", "two");
  m_pTalkScene->BeginTalk();
  Click();
  EXPECT_EQ(Speaking(), "left: text two");
  EXPECT_EQ(Face("right_face")->GetFace(), "earlier_face");
}

TEST_F(TalkWFTest, ResettingHidesTheFramesAndTextsAndClearsTheFaces) {
  QueueThree();
  m_pTalkScene->BeginTalk();
  m_pTalkScene->ResetTalk();
  for (const char* pName : {"left_frame", "right_frame", "left_text", "right_text"})
    EXPECT_FALSE(Seen(pName));
  EXPECT_EQ(Face("left_face")->GetFace(), "");
  EXPECT_EQ(Face("left_face")->GetSide(), kTalkLeft);
  // A reset counts as done even though the dialogue was cut off at its first line.
  EXPECT_TRUE(m_pTalkScene->IsTalkDone());
}

TEST_F(TalkWFTest, TheSceneStandsStillWhileTheDialogueRunsAndGoesOnAfterIt) {
  QueueThree();
  m_pTalkScene->BeginTalk();
  // Paused: the scene gets no fixed step, so the bands do not move either.
  Step(20);
  EXPECT_EQ(m_pTalkScene->GetTalkPanelPosition(), 0.0f);
  EXPECT_EQ(m_pTalkScene->GetTalkPanelDirection(), 1.0f);
  EXPECT_NE(m_pTalkScene->GetInputFlags() & kInputNoHover, 0);
  Key(qel::kKeyEscape);
  // The pause is gone, so the scene gets its steps again. The bands never left position 0, so the
  // closing movement is over within these two steps.
  Step(2);
  EXPECT_EQ(m_pTalkScene->GetTalkPanelDirection(), 0.0f);
  EXPECT_EQ(m_pTalkScene->GetInputFlags() & (kInputHeld | kInputNoHover), 0);
}

// No BeginTalk came before, so there is no pause to give back and the counter must not fall to -1.
TEST_F(TalkWFTest, EndingWithoutAPauseLeavesTheCounterAtZero) {
  m_pTalkScene->EndTalk();
  EXPECT_EQ(Pause(), 0);
}

TEST_F(TalkWFTest, ClicksWhileTheWindowFadesOutReleaseNoOtherPause) {
  m_pGame->SetPauseCounter(1);  // held by another window
  QueueThree();
  m_pTalkScene->BeginTalk();
  EXPECT_EQ(Pause(), 2);
  Key(qel::kKeyEscape);
  EXPECT_EQ(Pause(), 1);
  // No update has run since Escape, so the window is still on screen and still gets input. The
  // counter went from 1 to 2 and back to 1; a second release here would take the other window's
  // pause.
  Click();
  Key(qel::kKeyEscape);
  EXPECT_EQ(Pause(), 1);
}

TEST_F(TalkWFTest, EnteringPlayStartsTheQueuedDialogueInsteadOfTheLevelWindow) {
  // The constructor has already entered play and shown the level window; both are undone so that
  // the change of mode below is a real one.
  m_pTalkScene->SetMode(kModeNone);
  GUI().HideWindow("level");
  Settle();
  m_pTalkScene->AddTalkLine(kTalkLeft, "mayor", "one");
  m_pTalkScene->SetMode(kModePlay);
  EXPECT_EQ(Pause(), 1);
  EXPECT_TRUE(Shown("talk"));
  EXPECT_EQ(Speaking(), "left: text one");
  Click();
  EXPECT_TRUE(Shown("level"));
  Settle();
  // The queue is spent: entering play again shows the level window at once.
  m_pTalkScene->SetMode(kModeNone);
  m_pTalkScene->SetMode(kModePlay);
  EXPECT_EQ(Pause(), 0);
  EXPECT_FALSE(Shown("talk"));
  EXPECT_TRUE(Shown("level"));
}

TEST_F(TalkWFTest, ALayoutWithoutTheDialoguesControlsIsReportedAndTheDialogueStillEnds) {
  (*m_pLog)->m_vLines.clear();
  qel::cWindow* pBare = GUI().CreateWindow("talk", std::make_unique<cTalkWF>());
  new qel::cLabelCtrl(pBare, "left_text");
  pBare->SetActive(true);
  pBare->Send(qel::kMsgLaidOut);
  // Of the six controls only left_text exists, which leaves five warnings. The comparison also
  // fixes the order of the lookups: faces, frames, then texts.
  EXPECT_EQ((*m_pLog)->Warnings(),
            "FindControl: control 'left_face' not found in window 'talk'\n"
            "FindControl: control 'right_face' not found in window 'talk'\n"
            "FindControl: control 'left_frame' not found in window 'talk'\n"
            "FindControl: control 'right_frame' not found in window 'talk'\n"
            "FindControl: control 'right_text' not found in window 'talk'\n");
  QueueThree();
  m_pTalkScene->BeginTalk();
  EXPECT_EQ(Control<qel::cLabelCtrl>("talk", "left_text")->GetLabelText(), "text one");
  // The second line belongs to the right side, which has no control at all here; the clicks must
  // still pass it and reach the end.
  Click();
  Click();
  Click();
  EXPECT_EQ(Pause(), 0);
  EXPECT_TRUE(Shown("level"));
}

TEST_F(TalkWFTest, QueuingALineAsksForItsPortraitTexturesToLoad) {
  // Empties the sprite areas before and after, so the area made here does not reach other tests.
  qel::test::cSpriteAreaLua areas;
  const auto pTexture = qel::cTexture::CreateFromFile("faces", qel::cPath("{StaticPath}/faces.png"));
  tSpriteFrames frames;
  frames.m_pTexture = pTexture;
  frames.m_vRects.push_back({0.0f, 0.0f, 1.0f, 1.0f});
  frames.m_vOffsets.push_back({});
  frames.m_vSizes.push_back({10.0f, 10.0f});
  GetSpriteAreas().Create("mayor_mouth")->SetFrames(std::move(frames));
  // Neither making the texture nor putting it in an area asks for it, so the request seen below
  // comes from queuing the line. BeginTalk is not needed for it.
  ASSERT_FALSE(pTexture->IsLoadRequested());
  m_pTalkScene->AddTalkFace(kTalkLeft, "mayor", "", "one");
  EXPECT_TRUE(pTexture->IsLoadRequested());
}

}  // namespace
