/*
 * Runs short Lua texts against the engine's Lua functions and checks the C++ controls, windows and
 * log lines they leave behind. The fixture gives each test a new script state, a window under the
 * Lua global wnd and an emptied log. A test usually creates a control by name in Lua, fetches it
 * with Control, which yields null when the class does not fit, and compares its state. Odd but
 * accepted values must leave the log empty, while a wrong or dead object must give one warning
 * under the called function's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/LinkSysCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "tests/unit/script/EngineLuaFixture.h"

namespace qel::test {
namespace {

using EngineLuaControlsTest = EngineLuaFixture;

TEST_F(EngineLuaControlsTest, RegistersTheAlignTableAndEveryGlobal) {
  // Lua names are case-sensitive: ALIGN is not defined, so the fallback -1 comes back.
  EXPECT_EQ(cScript::GetInt("ALIGN", -1), -1);
  Run("a = align.Center + align.Middle; b = align.Bottom; n = align.None; r = align.Right");
  // The constants are bits that can be added: 0x10 and 0x02 make 0x12 for centred both ways.
  EXPECT_EQ(cScript::GetInt("a", 0), 0x12);
  EXPECT_EQ(cScript::GetInt("b", 0), 0x20);
  // The fallback is -1 here because 0 is the expected value; with 0 a missing global would pass
  // unnoticed.
  EXPECT_EQ(cScript::GetInt("n", -1), 0);
  EXPECT_EQ(cScript::GetInt("r", 0), 4);
  const std::vector<std::string> vNames = {"setWindowTitle",
                                           "setLocale",
                                           "changeLocale",
                                           "createFont",
                                           "initFont",
                                           "setFontTexture",
                                           "setFontTransform",
                                           "fillFont",
                                           "setWndActive",
                                           "setWndModal",
                                           "dump",
                                           "dump_ios",
                                           "screenshot",
                                           "createCtrl",
                                           "setCtrlRect",
                                           "setCtrlUVRect",
                                           "setCtrlFrame",
                                           "setCtrlUVFrame",
                                           "showCtrl",
                                           "enableCtrl",
                                           "ignoreCtrl",
                                           "anchorCtrl",
                                           "setCtrlTexture",
                                           "setCtrlColor",
                                           "setCtrlText",
                                           "setCtrlFont",
                                           "setCtrlAlign",
                                           "createImageCtrl",
                                           "createLabelCtrl",
                                           "createFrameCtrl",
                                           "drawFrameCtrlInnerRect",
                                           "createProgressBarSysCtrl",
                                           "setProgressBarSysCtrlVertical",
                                           "createTextBoxSysCtrl",
                                           "createSliderSysCtrl",
                                           "setSliderCtrlMinMax",
                                           "setSliderCtrlVertical",
                                           "createButtonSysCtrl",
                                           "setButtonSingleFrame",
                                           "createLinkSysCtrl",
                                           "createEditSysCtrl",
                                           "setEditCtrlMaxLength",
                                           "createCheckBoxSysCtrl"};
  // Guards the list itself: a name dropped from it by accident fails here, so adding a function
  // means changing this number too.
  ASSERT_EQ(vNames.size(), 43u);
  for (const std::string& sName : vNames) {
    // An unknown name pushes nil, which is no C function and fails the check. The pop keeps the
    // Lua stack level from one name to the next.
    lua_getglobal(g_pLuaState, sName.c_str());
    EXPECT_TRUE(lua_iscfunction(g_pLuaState, -1)) << sName;
    lua_pop(g_pLuaState, 1);
  }
}

// A Lua constructor and the name GetClassName must return for the control it makes.
struct tCreateCase {
  const char* m_pFunction;
  const char* m_pClass;
};

TEST_F(EngineLuaControlsTest, EachConstructorMakesItsClassInTheWindow) {
  const tCreateCase kCases[] = {
      {"createCtrl", "cCtrl"},
      {"createImageCtrl", "cImageCtrl"},
      {"createLabelCtrl", "cLabelCtrl"},
      {"createFrameCtrl", "cFrameCtrl"},
      {"createProgressBarSysCtrl", "cProgressBarSysCtrl"},
      {"createTextBoxSysCtrl", "cTextBoxSysCtrl"},
      {"createSliderSysCtrl", "cSliderSysCtrl"},
      {"createButtonSysCtrl", "cButtonSysCtrl"},
      {"createLinkSysCtrl", "cLinkSysCtrl"},
      {"createEditSysCtrl", "cEditSysCtrl"},
      {"createCheckBoxSysCtrl", "cCheckBoxSysCtrl"},
  };
  int iCount = 0;
  for (const tCreateCase& test : kCases) {
    // The function's name makes the control's name unique in the window, for example
    // c_createLabelCtrl.
    const std::string sName = std::string("c_") + test.m_pFunction;
    Run("c = " + std::string(test.m_pFunction) + "(wnd, '" + sName + "')");
    // Stops the test unless exactly one control was added, since the next line takes the newest
    // one from the last index, count minus one.
    ASSERT_EQ(m_pWindow->GetControlCount(), ++iCount) << test.m_pFunction;
    cCtrl* pCtrl = m_pWindow->GetControl(iCount - 1);
    EXPECT_EQ(pCtrl->GetName(), sName);
    // Compares the exact class name; a cast would also accept a derived class.
    EXPECT_STREQ(pCtrl->GetClassName(), test.m_pClass);
    lua_getglobal(g_pLuaState, "c");
    // The value Lua holds is the address of the control itself, which is how later calls find
    // their object.
    EXPECT_EQ(lua_touserdata(g_pLuaState, -1), pCtrl) << test.m_pFunction;
    lua_pop(g_pLuaState, 1);
  }
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

// The argument is Lua source, pasted into the call as it stands.
struct tRectCase {
  const char* m_pArgument;
  tCtrlRect m_Expected;
};

TEST_F(EngineLuaControlsTest, RectangleArgumentsFallBackFieldByField) {
  // Fields are judged one at a time: '7' converts to 7, while true, {} and 'wide' become 0 without
  // spoiling h = 9. An argument that is no table gives four zeros. In the last case an __index
  // that raises an error must neither fail the script nor change the zeros.
  const tRectCase kCases[] = {
      {"{x = 10, w = 20}", {10, 0, 20, 0}},
      {"{x = 1, y = 2, w = 3, h = 4}", {1, 2, 3, 4}},
      {"{x = '7', y = 2.5}", {7, 2.5f, 0, 0}},
      {"{x = true, y = {}, w = 'wide', h = 9}", {0, 0, 0, 9}},
      {"5", {0, 0, 0, 0}},
      {"nil", {0, 0, 0, 0}},
      {"setmetatable({}, {__index = function() error('no') end})", {0, 0, 0, 0}},
  };
  Run("img = createImageCtrl(wnd, 'img')");
  auto* pImage = Control<cImageCtrl>("img");
  ASSERT_NE(pImage, nullptr);
  for (const tRectCase& test : kCases) {
    // The rectangle is first filled with 99, so a 0 found afterwards was written by the second
    // call and is not left over from the case before.
    Run("setCtrlRect(img, {x = 99, y = 99, w = 99, h = 99}); setCtrlRect(img, " +
        std::string(test.m_pArgument) + ")");
    EXPECT_EQ(pImage->GetRect(), test.m_Expected) << test.m_pArgument;
  }
  // Falling back to 0 is silent; warnings are kept for wrong objects.
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

TEST_F(EngineLuaControlsTest, FrameBordersComeFromATableOnly) {
  Run("f = createFrameCtrl(wnd, 'f')");
  auto* pFrame = Control<cFrameCtrl>("f");
  ASSERT_NE(pFrame, nullptr);
  Run("setCtrlFrame(f, {x = 1, y = 2, w = 30, h = 40}, {x = 3, y = 4})");
  EXPECT_EQ(pFrame->GetRect(), (tCtrlRect{1, 2, 30, 40}));
  EXPECT_FLOAT_EQ(pFrame->GetBorderX(), 3.0f);
  EXPECT_FLOAT_EQ(pFrame->GetBorderY(), 4.0f);
  // A plain number is not taken as a border for both sides: it resets the earlier 3 and 4 to 0.
  Run("setCtrlFrame(f, {x = 1, y = 2, w = 30, h = 40}, 5)");
  EXPECT_FLOAT_EQ(pFrame->GetBorderX(), 0.0f);
  EXPECT_FLOAT_EQ(pFrame->GetBorderY(), 0.0f);
  // A missing x is 0 by itself, while y = 6 still counts.
  Run("setCtrlFrame(f, {w = 30, h = 40}, {y = 6})");
  EXPECT_FLOAT_EQ(pFrame->GetBorderX(), 0.0f);
  EXPECT_FLOAT_EQ(pFrame->GetBorderY(), 6.0f);
}

TEST_F(EngineLuaControlsTest, ColourChannelsAreTruncatedAndOpaque) {
  // .5 * 255 is 127.5, cut to 127 or 0x7F; rounding would give 0x80. Red fills the next byte below
  // the alpha, which is FF though the call passes none.
  Run("l = createLabelCtrl(wnd, 'l'); setCtrlColor(l, 1, .5, 0)");
  EXPECT_EQ(Control<cLabelCtrl>("l")->GetColor(), 0xFFFF7F00u);
  // The text '0' is converted to a number like the rectangle's '7'.
  Run("setCtrlColor(l, '0', 1)");  // a missing blue counts as 0
  EXPECT_EQ(Control<cLabelCtrl>("l")->GetColor(), 0xFF00FF00u);
}

TEST_F(EngineLuaControlsTest, LinkHoverColourLeavesTheShownColour) {
  // The last argument picks the colour to set: 0 the shown one, 1 the hover one. Blue goes to the
  // first and red to the second, so GetColor must still give blue.
  Run("k = createLinkSysCtrl(wnd, 'k'); setCtrlColor(k, 0, 0, 1, 0); setCtrlColor(k, 1, 0, 0, 1)");
  EXPECT_EQ(Control<cLinkSysCtrl>("k")->GetColor(), 0xFF0000FFu);
}

TEST_F(EngineLuaControlsTest, FlagsFollowTheLastBoolean) {
  // enableCtrl works on the inverse flag: false sets kCtrlDisabled and true clears it.
  Run("c = createCtrl(wnd, 'c'); showCtrl(c, true); showCtrl(c, false); enableCtrl(c, false)");
  cCtrl* pCtrl = Control<cCtrl>("c");
  EXPECT_FALSE(pCtrl->TestFlags(kCtrlVisible));
  EXPECT_TRUE(pCtrl->TestFlags(kCtrlDisabled));
  Run("showCtrl(c, true); enableCtrl(c, true); ignoreCtrl(c, true)");
  EXPECT_TRUE(pCtrl->TestFlags(kCtrlVisible));
  EXPECT_FALSE(pCtrl->TestFlags(kCtrlDisabled));
  EXPECT_TRUE(pCtrl->TestFlags(kCtrlIgnored));
  // Lua itself treats 1 as true, so a script that passes a number here hides the control. It was
  // visible just before, which makes the change show.
  Run("showCtrl(c, 1)");  // not a boolean: false
  EXPECT_FALSE(pCtrl->TestFlags(kCtrlVisible));
  Run("anchorCtrl(c, align.Right)");
  EXPECT_EQ(pCtrl->GetAnchor(), kAnchorRight);
}

TEST_F(EngineLuaControlsTest, SingleFrameOnAFrameSwitchesItsInnerRectangle) {
  // setButtonSingleFrame accepts a frame as well as a button; on a frame, false turns off the
  // drawing of the inner rectangle.
  Run("f = createFrameCtrl(wnd, 'f'); setButtonSingleFrame(f, false)");
  EXPECT_FALSE(Control<cFrameCtrl>("f")->IsDrawingInner());
  Run("drawFrameCtrlInnerRect(f, true)");
  EXPECT_TRUE(Control<cFrameCtrl>("f")->IsDrawingInner());
  // The reverse pairing, a button given to the frame's function, is accepted as well: no warning
  // may appear, unlike for a label in the wrong-object cases below.
  Run("b = createButtonSysCtrl(wnd, 'b'); setButtonSingleFrame(b, true); drawFrameCtrlInnerRect(b, false)");
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

TEST_F(EngineLuaControlsTest, SliderAndEditOperations) {
  // The number -5 and the text '10' are both accepted as limits.
  Run("s = createSliderSysCtrl(wnd, 's'); setSliderCtrlMinMax(s, -5, '10'); setSliderCtrlVertical(s, true)");
  // Looked up by the base class, which the cast allows for the cSliderSysCtrl made above.
  auto* pSlider = Control<cSliderCtrl>("s");
  EXPECT_FLOAT_EQ(pSlider->GetMin(), -5.0f);
  EXPECT_FLOAT_EQ(pSlider->GetMax(), 10.0f);
  EXPECT_TRUE(pSlider->IsVertical());
  // The length is cut to a whole number, so 12.9 allows 12 characters and not 13.
  Run("e = createEditSysCtrl(wnd, 'e'); setEditCtrlMaxLength(e, 12.9)");
  EXPECT_EQ(Control<cEditCtrl>("e")->GetMaxLength(), 12);
  // Checked only through the log: the call must accept a progress bar without a warning.
  Run("p = createProgressBarSysCtrl(wnd, 'p'); setProgressBarSysCtrlVertical(p, true)");
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

TEST_F(EngineLuaControlsTest, WindowFlags) {
  // The two flags get opposite values, so a mix-up between them would fail.
  Run("setWndActive(wnd, false); setWndModal(wnd, true)");
  EXPECT_FALSE(m_pWindow->IsActive());
  EXPECT_TRUE(m_pWindow->IsModal());
}

// Each call hands something that is not a live object of the kind wanted: it is logged under the
// function's name and nothing happens.
struct tWrongCase {
  // Lua source of the call, and the sender its warning must carry.
  const char* m_pCall;
  const char* m_pSender;
};

TEST_F(EngineLuaControlsTest, WrongUserdataIsLoggedAndIgnored) {
  // A live label and a live font serve as wrong objects: real pointers, but not of the kind the
  // calls below need.
  Run("l = createLabelCtrl(wnd, 'l'); f = createFont('wrong_font_test')");
  // Covers a window, nil, a number, a font, a Lua file handle and a string where a control is
  // wanted, then a label where a window, a font or another class of control is wanted.
  const tWrongCase kCases[] = {
      {"setCtrlRect(wnd, {x = 1})", "setCtrlRect"},
      {"setCtrlRect(nil, {x = 1})", "setCtrlRect"},
      {"setCtrlRect(17, {x = 1})", "setCtrlRect"},
      {"setCtrlRect(f, {x = 1})", "setCtrlRect"},
      {"setCtrlText(io.stdout, 'x')", "setCtrlText"},
      {"showCtrl('l', true)", "showCtrl"},
      {"setWndModal(l, true)", "setWndModal"},
      {"c = createLabelCtrl(l, 'inner')", "createLabelCtrl"},
      {"setSliderCtrlMinMax(l, 1, 2)", "setSliderCtrlMinMax"},
      {"setEditCtrlMaxLength(l, 3)", "setEditCtrlMaxLength"},
      {"setProgressBarSysCtrlVertical(l, true)", "setProgressBarSysCtrlVertical"},
      {"drawFrameCtrlInnerRect(l, true)", "drawFrameCtrlInnerRect"},
      {"initFont(l, 'x', '', 10)", "initFont"},
  };
  for (const tWrongCase& test : kCases) {
    // Emptied for each case so that the counts below belong to one call.
    m_Log->m_vLines.clear();
    Run(test.m_pCall);
    EXPECT_EQ(Warnings(test.m_pSender), 1) << test.m_pCall;
    // Together with the line above: one warning and nothing else in the log.
    EXPECT_EQ(m_Log->m_vLines.size(), 1u) << test.m_pCall;
  }
  // Still just the label l: the attempt to create 'inner' inside a label added nothing to the
  // window.
  EXPECT_EQ(m_pWindow->GetControlCount(), 1);
  EXPECT_EQ(Control<cLabelCtrl>("l")->GetRect(), tCtrlRect{});
  // The failed constructor returns nothing usable, so x stays unset and GetString hands back its
  // fallback.
  Run("x = createLabelCtrl(l, 'inner')");
  EXPECT_EQ(cScript::GetString("x", "absent"), "absent");
}

TEST_F(EngineLuaControlsTest, ControlsOfADestroyedWindowAreNoLongerTouched) {
  {
    // A second window manager that lives only to the end of this block and takes its window and
    // controls with it, while the Lua state lives on.
    cGUI other(1366.0f, 768.0f);
    // A light userdata is a bare address: Lua neither owns the window nor keeps it alive.
    SetGlobalPointer("other", other.CreateWindow("other"));
    Run("gone = createButtonSysCtrl(other, 'gone'); label = createLabelCtrl(other, 'label')");
  }
  m_Log->m_vLines.clear();
  // The globals still hold the old addresses. The functions have to tell that these are no longer
  // live before using them, for both controls and windows, and answer with a warning as for any
  // wrong object.
  Run("setCtrlRect(gone, {x = 1}); setCtrlText(label, 'x'); setWndActive(other, true)");
  EXPECT_EQ(Warnings("setCtrlRect"), 1);
  EXPECT_EQ(Warnings("setCtrlText"), 1);
  EXPECT_EQ(Warnings("setWndActive"), 1);
}

}  // namespace
}  // namespace qel::test
