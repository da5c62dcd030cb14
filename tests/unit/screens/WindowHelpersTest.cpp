/*
 * Checks how clicks and messages reach a window, how a screen fades and is blocked, and how
 * screens share the pause counter. ClickControl only queues a click, which arrives with the next
 * Step, while SendMessage and a window's Send deliver before they return. The fade tests use this
 * to hand kMsgUpdate an exact number of milliseconds without running the engine.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/screens/ClickControl.h"
#include "game/screens/ScreenPause.h"
#include "engine/gui/SendMessage.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;
using Calls = std::vector<std::string>;

// A screen that keeps the clicks it gets and answers every message with a set value.
class cClickRecorderWF : public cBaseWF {
 public:
  // A click is recorded and still goes on to the base class, whose answer is returned. The probe
  // message stops here, so m_iAnswer reaches the sender unchanged.
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override {
    if (iMessage == qel::kMsgClicked) m_vClicks.push_back(uData);
    if (iMessage == kProbeMessage) return m_iAnswer;
    return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
  }
  static constexpr int kProbeMessage = 6000;  // a message only this screen answers
  std::vector<uint32_t> m_vClicks;
  int m_iAnswer = 7;
};

class WindowHelpers : public ScreensFixture {
 protected:
  WindowHelpers() {
    auto pFunction = std::make_unique<cClickRecorderWF>();
    // Taken before the move below, which hands the function to the window and leaves pFunction
    // empty.
    m_pRecorder = pFunction.get();
    m_pWindow = GUI().CreateWindow("options", std::move(pFunction));
    // Ids follow the order of creation from 0: "back" is 0 and "apply" is 1, which the expected
    // clicks below depend on.
    new qel::cButtonSysCtrl(m_pWindow, "back");
    new qel::cButtonSysCtrl(m_pWindow, "apply");
    m_pWindow->SetActive(true);
  }
  // The cast is unchecked: the window must exist and have a function derived from cBaseWF.
  cBaseWF& FunctionOf(const std::string& sWindow) {
    return *static_cast<cBaseWF*>(Window(sWindow)->GetFunction());
  }

  cClickRecorderWF* m_pRecorder = nullptr;  // owned by its window
  qel::cWindow* m_pWindow = nullptr;
};

TEST_F(WindowHelpers, AClickArrivesAtTheNextStepWithTheControlsIdEvenForAnUnknownName) {
  EXPECT_TRUE(ClickControl(m_pWindow, "apply"));
  EXPECT_TRUE(ClickControlByWindowName("options", "nothing"));
  EXPECT_TRUE(m_pRecorder->m_vClicks.empty());  // queued, not sent
  Step();
  // The unknown name's id is the control count, which no control has.
  EXPECT_EQ(m_pRecorder->m_vClicks, (std::vector<uint32_t>{1, 2}));
}

TEST_F(WindowHelpers, ClicksWithoutAWindowAreRefusedQuietly) {
  EXPECT_FALSE(ClickControl(nullptr, "back"));
  EXPECT_FALSE(ClickControlByWindowName("nowhere", "back"));
  // Gives a click queued by mistake the chance to arrive before the list is checked.
  Step();
  EXPECT_TRUE(m_pRecorder->m_vClicks.empty());
  EXPECT_EQ((*m_pLog)->Warnings(), "");
}

TEST_F(WindowHelpers, SendMessageAnswersWithTheWindowFunctionOrZero) {
  EXPECT_EQ(SendMessage("options", cClickRecorderWF::kProbeMessage, 0, 0), 7);
  EXPECT_EQ(SendMessage("options", qel::kMsgClicked, 0, 0), 0);
  EXPECT_EQ(m_pRecorder->m_vClicks, (std::vector<uint32_t>{0}));  // delivered at once
  // A window without a function answers 0 and logs nothing, while an unknown window answers 0 with
  // one warning. The 0 alone does not tell the two apart.
  GUI().CreateWindow("bare", nullptr);
  EXPECT_EQ(SendMessage("bare", cClickRecorderWF::kProbeMessage, 0, 0), 0);
  EXPECT_EQ((*m_pLog)->Warnings(), "");
  EXPECT_EQ(SendMessage("nowhere", cClickRecorderWF::kProbeMessage, 0, 0), 0);
  EXPECT_EQ((*m_pLog)->CountText("SendMessage", qel::kLogWarning, "window 'nowhere' not found\n"), 1);
}

TEST_F(WindowHelpers, AFadeFromHalfOpacityLastsAQuarterOfASecond) {
  cBaseWF& screen = FunctionOf("options");
  GUI().ShowWindow("options");
  // A full fade takes 500 ms, so 250 ms give an alpha of 0.5. Going out, 249 ms take off 0.498 and
  // leave 0.002, and the last millisecond brings it to 0 and removes the window.
  m_pWindow->Send(qel::kMsgUpdate, 250);
  ASSERT_FLOAT_EQ(screen.GetAlpha(), 0.5f);
  GUI().HideWindow("options");
  m_pWindow->Send(qel::kMsgUpdate, 249);
  EXPECT_TRUE(Shown("options"));
  EXPECT_NEAR(screen.GetAlpha(), 0.002f, 1e-4f);
  m_pWindow->Send(qel::kMsgUpdate, 1);
  EXPECT_FLOAT_EQ(screen.GetAlpha(), 0.0f);
  EXPECT_FALSE(Shown("options"));
  EXPECT_EQ(m_Middle.m_vCalls, (Calls{"removed options"}));
}

TEST_F(WindowHelpers, AWindowHiddenBeforeItBecameVisibleGoesAtTheNextUpdate) {
  GUI().ShowWindow("options");
  GUI().HideWindow("options");
  EXPECT_TRUE(Shown("options"));
  // No update ran between showing and hiding, so there is no opacity to fade away and this one
  // update removes the window.
  m_pWindow->Send(qel::kMsgUpdate, 33);
  EXPECT_FALSE(Shown("options"));
  EXPECT_TRUE(FunctionOf("options").IsActive());  // hidden is not fading out
}

TEST_F(WindowHelpers, ABlockedScreenStillFadesAndEscapeClosesIt) {
  GUI().ShowWindow("options");
  Settle();
  m_pRecorder->Block(m_pWindow, "");
  EXPECT_EQ((*m_pLog)->Warnings(), "");  // an empty reason is not logged
  EXPECT_FALSE(m_pRecorder->IsActive());
  // The answer 1 shows that a blocked screen still handles Escape.
  EXPECT_EQ(m_pWindow->Send(qel::kMsgKeyDown, qel::kKeyEscape), 1);
  EXPECT_FALSE(m_pRecorder->IsActive());  // still blocked, now fading out too
  Settle();
  EXPECT_FALSE(Shown("options"));
  // Shown again, it fades in and draws, but stays blocked for good.
  GUI().ShowWindow("options");
  Settle();
  EXPECT_FLOAT_EQ(m_pRecorder->GetAlpha(), 1.0f);
  EXPECT_FALSE(m_pRecorder->IsActive());
}

TEST_F(WindowHelpers, AScreenRaisesThePauseFromZeroOnlyAndLowersItNotBelowZero) {
  // Raising sets the counter to 1 only from 0; a pause already held stays as it is, so 3 stays 3.
  // A dialogue's start differs, as it adds one to whatever is held.
  const std::pair<int, int> raised[] = {{0, 1}, {1, 1}, {3, 3}};
  for (const auto& [iBefore, iAfter] : raised) {
    m_pGame->SetPauseCounter(iBefore);
    RaiseScreenPause();
    EXPECT_EQ(m_pGame->GetPauseCounter(), iAfter) << iBefore;
  }
  // Lowering takes off one whoever raised it, and stops at 0.
  const std::pair<int, int> lowered[] = {{2, 1}, {1, 0}, {0, 0}};
  for (const auto& [iBefore, iAfter] : lowered) {
    m_pGame->SetPauseCounter(iBefore);
    LowerScreenPause();
    EXPECT_EQ(m_pGame->GetPauseCounter(), iAfter) << iBefore;
  }
}

}  // namespace
