/*
 * Checks controls without drawing them: the ids they get in a window, their anchoring to the
 * visible edge, the clamping of a slider, and what an edit box does with keys. The edit tests send
 * a message straight to the control and then tick the window manager, because what the control
 * posts reaches the window's recording function at that tick. Typing is judged by sound as well,
 * by mixing a short block and looking for a signal. A refused character can therefore be told from
 * an ignored one: the text and the log stay as they were, but the sound is heard.
 */
#include <gtest/gtest.h>

#include "engine/gui/Ctrl.h"
#include "engine/gui/EditCtrl.h"
#include "engine/gui/RectCtrl.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "tests/unit/gui/GuiFixture.h"
#include "tests/unit/sound/SoundTestSupport.h"

namespace qel::test {
namespace {

TEST_F(GuiFixture, NewControlIsVisibleAndCountsAsItsIndex) {
  cWindow* pWindow = AddWindow("menu");
  auto* pFirst = new cRectCtrl(pWindow, "first");
  auto* pSecond = new cRectCtrl(pWindow, "second");
  EXPECT_EQ(pFirst->GetId(), 0);
  EXPECT_EQ(pSecond->GetId(), 1);
  EXPECT_TRUE(pSecond->TestFlags(kCtrlVisible));
  EXPECT_FALSE(pSecond->TestFlags(kCtrlDisabled | kCtrlIgnored | kCtrlSelected));
  EXPECT_EQ(pWindow->GetControlIndex("second"), 1);
  // A name that is not found answers the number of controls, one past the last index.
  EXPECT_EQ(pWindow->GetControlIndex("none"), 2);
}

// Anchored x on a back buffer of the given size.
struct tAnchorCase {
  int m_iWidth, m_iHeight, m_iAnchor;
  float m_fX, m_fAnchoredX;
};

class AnchorTest : public GuiFixture, public ::testing::WithParamInterface<tAnchorCase> {};

// The layout is 1366 x 768 and is scaled by height, so a narrower screen cuts both sides equally.
// At 1024 x 768 each side loses (1366 - 1024) / 2 = 171: x 0 moves to 171 and x 1300 to 1129. At
// 1280 x 800 the visible width is 1280 * 768 / 800 = 1228.8 and each side loses 68.6, giving the
// whole numbers 68 and 1231. Without an anchor x stays as it is.
TEST_P(AnchorTest, AnchorKeepsToTheVisibleEdge) {
  const tAnchorCase& anchor = GetParam();
  auto* pCtrl = new cRectCtrl(AddWindow("menu"), "panel");
  pCtrl->SetRect({anchor.m_fX, 10.0f, 50.0f, 20.0f}, 0);
  pCtrl->SetAnchor(anchor.m_iAnchor);
  SetScreen(anchor.m_iWidth, anchor.m_iHeight);
  EXPECT_EQ(pCtrl->GetRect(), (tCtrlRect{anchor.m_fAnchoredX, 10.0f, 50.0f, 20.0f}));
  // If each resize started from the last anchored x, the shifts would add up and the control would
  // drift.
  SetScreen(1366, 768);  // anchoring again starts from the first x
  EXPECT_EQ(pCtrl->GetRect().m_fX, anchor.m_fX);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnchorTest,
                         ::testing::Values(tAnchorCase{1024, 768, kAnchorLeft, 0.0f, 171.0f},
                                           tAnchorCase{1024, 768, kAnchorRight, 1300.0f, 1129.0f},
                                           tAnchorCase{1280, 800, kAnchorLeft, 0.0f, 68.0f},
                                           tAnchorCase{1280, 800, kAnchorRight, 1300.0f, 1231.0f},
                                           tAnchorCase{1920, 1080, kAnchorLeft, 5.0f, 5.0f},
                                           tAnchorCase{1024, 768, 0, 5.0f, 5.0f}));

TEST(SliderTest, RangeAndValueAreClamped) {
  cSliderCtrl slider(nullptr, "slider");
  slider.SetValue(150.0f);
  EXPECT_EQ(slider.GetValue(), 100.0f);
  // A maximum below the minimum is raised to it, so the range becomes 10 to 10 and pulls the value
  // down from 100.
  slider.SetMinMax(10.0f, 5.0f);
  EXPECT_EQ(slider.GetMin(), 10.0f);
  EXPECT_EQ(slider.GetMax(), 10.0f);
  EXPECT_EQ(slider.GetValue(), 10.0f);
}

// An edit control that keeps its text, as the drawn edit box does.
class cTextEdit : public cEditCtrl {
 public:
  using cEditCtrl::cEditCtrl;
  void SetText(const std::string& sText, int) override { m_sText = sText; }
  const std::string& GetEditText() const override { return m_sText; }

 private:
  std::string m_sText;
};

class EditTest : public sound_test::cSoundManagerTest {
 protected:
  // The base class sets up first. The log is cleared last, so messages from creating the window
  // and the control do not count.
  void SetUp() override {
    cSoundManagerTest::SetUp();
    Create();
    AddSample("typing");
    m_pWindow = m_GUI.CreateWindow("form", std::make_unique<cRecordingFunction>(&m_Received));
    m_pEdit = new cTextEdit(m_pWindow, "name");
    m_Received.clear();
  }

  // Delivers the posted messages.
  tReceivedLog Deliver() {
    // A tick of zero seconds delivers the queue without moving time on. It also brings update
    // messages, which are left out below.
    m_GUI.Tick(0.0f);
    tReceivedLog vReceived;
    for (const tReceived& received : m_Received) {
      if (received.m_iMessage != kMsgUpdate) vReceived.push_back(received);
    }
    m_Received.clear();
    return vReceived;
  }

  bool TypingHeard() {
    // Room for 256 frames of two channels, 512 samples; one sample that is not zero is enough to
    // count as sound.
    std::vector<std::int16_t> vOut(2 * 256);
    Mixer().Mix(vOut.data(), 256);
    return sound_test::Peak(vOut) > 0;
  }

  // Declared before the window manager and so destroyed after it, since the window's function
  // keeps a pointer to this log.
  tReceivedLog m_Received;
  cGUI m_GUI{1366.0f, 768.0f};
  cWindow* m_pWindow = nullptr;
  cTextEdit* m_pEdit = nullptr;
};

TEST_F(EditTest, FullEditRefusesAFourthCharacterButStillSoundsTyping) {
  m_pEdit->SetMaxLength(3);
  m_pEdit->SetText("abc", 0);
  EXPECT_EQ(m_pEdit->OnMessage(kMsgChar, 'd', 0), 0);
  EXPECT_EQ(m_pEdit->GetEditText(), "abc");
  EXPECT_TRUE(Deliver().empty());
  EXPECT_TRUE(TypingHeard());
}

TEST_F(EditTest, TypedCharacterIsAppendedAndPosted) {
  m_pEdit->OnMessage(kMsgChar, 0xE9, 0);  // é, two bytes
  // The code point is stored as UTF-8, so the maximum length and the text's size in bytes are
  // different things.
  EXPECT_EQ(m_pEdit->GetEditText(), "\xC3\xA9");
  EXPECT_EQ(Deliver(), (tReceivedLog{{"form", kMsgEditChanged, 0, 0}}));
  // Key 8 is Backspace. It has to take away both bytes of the character, as a lone 0xC3 would be
  // broken UTF-8.
  m_pEdit->OnMessage(kMsgKeyDown, 8, 0);
  EXPECT_EQ(m_pEdit->GetEditText(), "");
  EXPECT_EQ(Deliver(), (tReceivedLog{{"form", kMsgEditChanged, 0, 0}}));
}

// Codes never inserted: the fonts' own marks, control characters and non-code points.
class EditRefusalTest : public EditTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(EditRefusalTest, CharacterIsNotInsertedButSoundsTyping) {
  m_pEdit->OnMessage(kMsgChar, GetParam(), 0);
  EXPECT_EQ(m_pEdit->GetEditText(), "");
  EXPECT_TRUE(Deliver().empty());
  EXPECT_TRUE(TypingHeard());
}

// 126 and 96 are the tilde and the backtick, and 0xD800 is a surrogate, which UTF-8 cannot encode.
// Backspace and Enter are here too: as characters they insert nothing, and their work is done by
// the key messages.
INSTANTIATE_TEST_SUITE_P(Cases, EditRefusalTest,
                         ::testing::Values(126u, 96u, 8u, 13u, 0u, 27u, 127u, 0xD800u));

TEST_F(EditTest, EnterAndLosingTheFocusArePosted) {
  m_pEdit->OnMessage(kMsgKeyDown, 13, 0);
  m_pEdit->OnMessage(kMsgFocusLost, 0, 0);
  // Both are delivered by one tick, so the comparison also checks that they arrive in the order
  // they were posted.
  EXPECT_EQ(Deliver(), (tReceivedLog{{"form", kMsgEditEnter, 0, 0}, {"form", kMsgEditLeft, 0, 0}}));
}

}  // namespace
}  // namespace qel::test
