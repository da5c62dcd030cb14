/*
 * Runs short Lua scripts and checks what the game's script functions leave behind in C++: level
 * set-up lists, particle presets, splash steps, window controls, sprite areas and text reading.
 * The usual path is Run, then a look at the store the call filled, at a script global read back
 * through cScript, and at the warnings counted per function name. Several of those stores are
 * reached through free functions rather than the fixture, so tests that fill them empty them again
 * at the end. Arguments of the wrong kind are part of the contract: some fall back to a default,
 * others are logged and leave the state as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/editor/ToolbarCtrl.h"
#include "game/scene/SpriteAreas.h"
#include "tests/unit/shell/GameLuaFixture.h"

namespace qel::test {
namespace {

using GameLuaTest = GameLuaFixture;

TEST_F(GameLuaTest, RegistersTheGameGlobalsBesideTheEngines) {
  const std::vector<std::string> vNames = {"setSplashBackColor",
                                           "addSplashNode",
                                           "addSplashNodeImage",
                                           "loadTextures",
                                           "updateTextures",
                                           "excludeFromCompression",
                                           "loadSounds",
                                           "loadSound",
                                           "loadMusic",
                                           "loadStream",
                                           "loadStreams",
                                           "getDataPath",
                                           "createTextureInfoEx",
                                           "addTextureInfoExNodes",
                                           "addBoundInfoExNodes",
                                           "addPointsInfoExNodes",
                                           "TrainingNodeName",
                                           "TrainingNodeControl",
                                           "TrainingNodeObject",
                                           "AddTask",
                                           "ProcessFireDiffusion",
                                           "AddGroundAlarmOnStart",
                                           "AddTalkMessage",
                                           "SetNightParams",
                                           "addParticlesInfo",
                                           "createEditorToolbarCtrl",
                                           "setToolbarCtrlMultiselect",
                                           "createFaceCtrl",
                                           "createAnimationCtrl",
                                           "createBonusCtrl",
                                           "createListSysCtrl",
                                           "setListSysCtrlMultiselect",
                                           "createCheckBoxSysCtrl"};
  // The count guards the list itself: a name added or dropped by accident stops the test here, so
  // a deliberate change must also change this sum of 33.
  ASSERT_EQ(vNames.size(), 32u + 1u);
  for (const std::string& sName : vNames) {
    lua_getglobal(g_pLuaState, sName.c_str());
    // True only for a function registered from C++. A name that is absent (nil) or defined by a
    // script fails, and the message gives the name.
    EXPECT_TRUE(lua_iscfunction(g_pLuaState, -1)) << sName;
    lua_pop(g_pLuaState, 1);
  }
}

// The three functions append to one list in call order and differ in the kind they store: 0 for
// TrainingNodeName, 1 for TrainingNodeControl, 2 for TrainingNodeObject.
TEST_F(GameLuaTest, TrainingNodesKeepTheirTextsInOrder) {
  // Only TrainingNodeControl takes a window before the target. The first argument of
  // TrainingNodeName is already the target, so its window stays empty below.
  Run("a = TrainingNodeControl('wnd', 'btn', 'start', 'done', 'key', 'L', 'R', true, 2.5);"
      "b = TrainingNodeName('house', 'start', 'done', 'key', 'T', 'B', false, 1);"
      "TrainingNodeObject('tree', 's', 'd', 'k', 'F', '', 1, 'x')");
  // The default of -1 differs from the expected 0, so an unset global cannot pass for a returned
  // 0.
  EXPECT_EQ(cScript::GetInt("a", -1), 0);
  EXPECT_EQ(cScript::GetInt("b", -1), 0);
  const auto& vNodes = GetLevelSetup().m_vTrainingNodes;
  ASSERT_EQ(vNodes.size(), 3u);
  const TrainingNode& control = vNodes[0];
  EXPECT_EQ(control.m_iKind, 1);
  EXPECT_EQ(std::vector<std::string>({control.m_sWindow, control.m_sTarget, control.m_sStartCondition,
                                      control.m_sDoneCondition, control.m_sTextKey, control.m_sFirstSide,
                                      control.m_sSecondSide}),
            (std::vector<std::string>{"wnd", "btn", "start", "done", "key", "L", "R"}));
  EXPECT_EQ(control.m_uFlag, 1);
  EXPECT_FLOAT_EQ(control.m_fValue, 2.5f);
  const TrainingNode& name = vNodes[1];
  EXPECT_EQ(name.m_iKind, 0);
  EXPECT_EQ(
      std::vector<std::string>({name.m_sWindow, name.m_sTarget, name.m_sStartCondition, name.m_sDoneCondition,
                                name.m_sTextKey, name.m_sFirstSide, name.m_sSecondSide}),
      (std::vector<std::string>{"", "house", "start", "done", "key", "T", "B"}));
  EXPECT_EQ(name.m_uFlag, 0);
  EXPECT_FLOAT_EQ(name.m_fValue, 1.0f);
  EXPECT_EQ(vNodes[2].m_iKind, 2);
  EXPECT_EQ(vNodes[2].m_uFlag, 0);  // 1 is not a boolean
  // The text 'x' is no number, so the value falls back to 0 and the node is still added.
  EXPECT_FLOAT_EQ(vNodes[2].m_fValue, 0.0f);
}

TEST_F(GameLuaTest, LevelSetUpListsAndTheirReset) {
  // A task without a count gets 1, and a count given as text is converted and cut to a whole
  // number: '2.9' is stored as 2. AddTalkMessage without arguments still adds an entry, with empty
  // texts.
  Run("AddTask('fire', 3); AddTask('people'); AddTask('wood', '2.9');"
      "ProcessFireDiffusion(0.25, true, false); AddGroundAlarmOnStart('north');"
      "AddTalkMessage(1, 'chief', 'talk_1'); AddTalkMessage(); SetNightParams(0.5, 2)");
  cLevelSetup& setup = GetLevelSetup();
  ASSERT_EQ(setup.m_vTasks.size(), 3u);
  EXPECT_EQ(setup.m_vTasks[0].m_sName, "fire");
  EXPECT_EQ(setup.m_vTasks[0].m_iCount, 3);
  EXPECT_EQ(setup.m_vTasks[1].m_iCount, 1);
  EXPECT_EQ(setup.m_vTasks[2].m_iCount, 2);
  EXPECT_EQ(setup.m_FireSpread.m_uSet, 1);
  EXPECT_FLOAT_EQ(setup.m_FireSpread.m_fValue, 0.25f);
  EXPECT_EQ(setup.m_FireSpread.m_uFirst, 1);
  EXPECT_EQ(setup.m_FireSpread.m_uSecond, 0);
  ASSERT_EQ(setup.m_vGroundAlarms.size(), 1u);
  EXPECT_EQ(setup.m_vGroundAlarms[0].m_sName, "north");
  EXPECT_EQ(setup.m_vGroundAlarms[0].m_iValue, 1);
  ASSERT_EQ(setup.m_vTalkMessages.size(), 2u);
  EXPECT_EQ(setup.m_vTalkMessages[0].m_iSide, 1);
  EXPECT_EQ(setup.m_vTalkMessages[0].m_sSpeaker, "chief");
  EXPECT_EQ(setup.m_vTalkMessages[0].m_sTextKey, "talk_1");
  EXPECT_EQ(setup.m_vTalkMessages[1].m_sSpeaker, "");
  EXPECT_FLOAT_EQ(setup.m_afNight[0], 0.5f);
  EXPECT_FLOAT_EQ(setup.m_afNight[1], 2.0f);
  // Absent arguments are read as 0 and overwrite the earlier 0.5 and 2; they do not mean "keep the
  // old value".
  Run("SetNightParams()");
  EXPECT_FLOAT_EQ(setup.m_afNight[0], 0.0f);
  EXPECT_FLOAT_EQ(setup.m_afNight[1], 0.0f);

  // The call before left both values at 0, so they are raised first; otherwise the check after
  // Reset would pass even if Reset did not touch them.
  Run("SetNightParams(1, 1)");
  setup.Reset();
  EXPECT_TRUE(setup.m_vTasks.empty());
  EXPECT_TRUE(setup.m_vGroundAlarms.empty());
  EXPECT_TRUE(setup.m_vTalkMessages.empty());
  EXPECT_EQ(setup.m_FireSpread.m_uSet, 0);
  EXPECT_FLOAT_EQ(setup.m_afNight[0], 0.0f);
}

TEST_F(GameLuaTest, ParticlePresetsGoThroughTheSharedReader) {
  Run("r = addParticlesInfo('smoke', {max = 50, speed_start = {y = -20}})");
  EXPECT_EQ(cScript::GetInt("r", -1), 0);
  const cParticlesInfo* pSmoke = GetParticlePresets().Find("smoke");
  ASSERT_NE(pSmoke, nullptr);
  EXPECT_EQ(pSmoke->m_iMax, 50);
  // The presets are held outside the fixture, so 'smoke' is removed here. pSmoke must not be used
  // after this.
  GetParticlePresets().Clear();
}

// Opens a splash before each test and gives scripts its address as the global "splash". No real
// scene is needed, because the step functions are only exercised with the address as an identity.
class GameLuaSplashTest : public GameLuaFixture {
 protected:
  void SetUp() override {
    GameLuaFixture::SetUp();
    // Open and the script global must get the same address: a call whose first argument is not the
    // opened one is refused.
    GetSplashSteps().Open(&m_iSplash);
    SetGlobalPointer("splash", &m_iSplash);
  }
  void TearDown() override {
    // Textures registered by a test sit in a shared map and would otherwise still be found by name
    // later.
    ClearTextureMap();
    GameLuaFixture::TearDown();
  }

  int m_iSplash = 0;  // stands for the splash scene
};

TEST_F(GameLuaSplashTest, StepsWithPicturesAndTheBackColour) {
  auto pPicture = std::make_shared<cTexture>("logo");
  RegisterTexture(pPicture);
  // The colour is given without alpha, which becomes 1. The step time may be a number or numeric
  // text, as in '2'.
  Run("setSplashBackColor(splash, 1, 0.5, 0);"
      "n = addSplashNode(splash, 3); addSplashNodeImage(n, 'logo', 10, 20, 300, 400);"
      "addSplashNodeImage(n, 'missing', 1, 2, 3, 4); m = addSplashNode(splash, '2')");
  EXPECT_TRUE(m_Log->m_vLines.empty());
  EXPECT_EQ(pPicture->GetAddressMode(), 3u);
  const tSplashColor& color = GetSplashSteps().GetBackColor();
  EXPECT_FLOAT_EQ(color.m_fRed, 1.0f);
  EXPECT_FLOAT_EQ(color.m_fGreen, 0.5f);
  EXPECT_FLOAT_EQ(color.m_fBlue, 0.0f);
  EXPECT_FLOAT_EQ(color.m_fAlpha, 1.0f);
  // Take hands over the steps and also closes the splash, so no script call on it may follow.
  const std::vector<SplashNode> vNodes = GetSplashSteps().Take();
  ASSERT_EQ(vNodes.size(), 2u);
  EXPECT_FLOAT_EQ(vNodes[0].m_fTime, 3.0f);
  // Names, pictures and rectangles share one index. A picture that is not registered keeps its
  // place with a null pointer, so the entries after it do not shift, and nothing is logged for it.
  EXPECT_EQ(vNodes[0].m_vPictureNames, (std::vector<std::string>{"logo", "missing"}));
  ASSERT_EQ(vNodes[0].m_vPictures.size(), 2u);
  EXPECT_EQ(vNodes[0].m_vPictures[0], pPicture);
  EXPECT_EQ(vNodes[0].m_vPictures[1], nullptr);
  EXPECT_EQ(vNodes[0].m_vRects[0], (tFloatRect{10, 20, 300, 400}));
  EXPECT_FLOAT_EQ(vNodes[1].m_fTime, 2.0f);
  EXPECT_TRUE(vNodes[1].m_vPictures.empty());
}

TEST_F(GameLuaSplashTest, AnythingButTheOpenSplashOrOneOfItsStepsIsLoggedAndIgnored) {
  Run("n = addSplashNode(splash, 1)");
  // Three wrong first arguments: a window instead of the splash, nil, and the splash itself where
  // one of its steps is needed.
  Run("x = addSplashNode(wnd, 1); setSplashBackColor(nil, 1, 1, 1); addSplashNodeImage(splash, 'logo', 0, 0, "
      "1, 1)");
  // The refused call returns nothing, so x stays unset and the default comes back.
  EXPECT_EQ(cScript::GetString("x", "absent"), "absent");
  // One function name is the beginning of the other, yet each count is 1, so Warnings has to tell
  // addSplashNode from addSplashNodeImage.
  EXPECT_EQ(Warnings("addSplashNode"), 1);
  EXPECT_EQ(Warnings("setSplashBackColor"), 1);
  EXPECT_EQ(Warnings("addSplashNodeImage"), 1);
  GetSplashSteps().Take();  // the steps of that run are gone, and so is the splash
  m_Log->m_vLines.clear();
  // The script still holds n from the first run. Both the old step and the closed splash must be
  // recognised as no longer valid.
  Run("addSplashNodeImage(n, 'logo', 0, 0, 1, 1); addSplashNode(splash, 1)");
  EXPECT_EQ(Warnings("addSplashNodeImage"), 1);
  EXPECT_EQ(Warnings("addSplashNode"), 1);
  EXPECT_TRUE(GetSplashSteps().Take().empty());
}

// Pairs a script function with the class name its control must report.
struct tGameCtrlCase {
  const char* m_pFunction;
  const char* m_pClass;
};

TEST_F(GameLuaTest, GameControlsAreMadeInTheWindowUnderTheirClassNames) {
  const tGameCtrlCase kCases[] = {
      {"createEditorToolbarCtrl", "cToolbarCtrl"}, {"createFaceCtrl", "cFaceCtrl"},
      {"createAnimationCtrl", "cAnimationCtrl"},   {"createBonusCtrl", "cBonusCtrl"},
      {"createListSysCtrl", "cSmoothListCtrl"},
  };
  for (const tGameCtrlCase& test : kCases) {
    // The function's name doubles as the control's name, which keeps the names in the window
    // distinct and lets the next line look the control up.
    Run(std::string("c = ") + test.m_pFunction + "(wnd, '" + test.m_pFunction + "')");
    cCtrl* pCtrl = m_pWindow->GetControl(m_pWindow->GetControlIndex(test.m_pFunction));
    ASSERT_NE(pCtrl, nullptr) << test.m_pFunction;
    EXPECT_STREQ(pCtrl->GetClassName(), test.m_pClass);
  }
  Run("setToolbarCtrlMultiselect(wnd_createEditorToolbarCtrl, true)");  // nil: logged
  EXPECT_EQ(Warnings("setToolbarCtrlMultiselect"), 1);
  Run("t = createEditorToolbarCtrl(wnd, 't'); l = createListSysCtrl(wnd, 'l');"
      "setToolbarCtrlMultiselect(t, true); setListSysCtrlMultiselect(l, true)");
  EXPECT_TRUE(Control<cToolbarCtrl>("t")->IsMultiSelect());
  EXPECT_TRUE(Control<cSmoothListCtrl>("l")->IsMultiSelect());
  // One setToolbarCtrlMultiselect warning is already logged; without clearing, the count below
  // would be 2.
  m_Log->m_vLines.clear();
  // Each call gets a control of the wrong class: a toolbar as a list, a toolbar as the parent
  // window, and a label as a toolbar.
  Run("setListSysCtrlMultiselect(t, false); x = createFaceCtrl(t, 'f'); "
      "setToolbarCtrlMultiselect(createLabelCtrl(wnd, 'lbl'), true)");
  // The refused call passed false, so a flag that is still true shows the toolbar was not touched.
  EXPECT_TRUE(Control<cToolbarCtrl>("t")->IsMultiSelect());
  EXPECT_EQ(Warnings("setListSysCtrlMultiselect"), 1);
  EXPECT_EQ(Warnings("createFaceCtrl"), 1);
  EXPECT_EQ(Warnings("setToolbarCtrlMultiselect"), 1);
}

// The functions answer 1 and log when the first argument is no record, and answer 0 for a real
// one, even with an empty node table.
TEST_F(GameLuaTest, SpriteFunctionsLogWhatIsNoRecord) {
  Run("a = addTextureInfoExNodes(wnd, 'tex', {}, 1); b = addBoundInfoExNodes(nil, {});"
      "c = addPointsInfoExNodes(createTextureInfoEx('area'), {})");
  EXPECT_EQ(cScript::GetInt("a", -1), 1);
  EXPECT_EQ(cScript::GetInt("b", -1), 1);
  EXPECT_EQ(cScript::GetInt("c", -1), 0);
  EXPECT_EQ(Warnings("addTextureInfoExNodes"), 1);
  EXPECT_EQ(Warnings("addBoundInfoExNodes"), 1);
  // The record 'area' made by the script lives in a shared store and is dropped here.
  GetSpriteAreas().Clear();
}

// A script that defines or removes the Lua function, the expected return of the C++ call, and the
// text expected afterwards.
struct tReadTextCase {
  const char* m_pDefinition;
  bool m_bAnswer;
  const char* m_pText;
};

// The C++ call runs the Lua function of the same name. Its answer says whether that function ran
// without error, not whether it gave a text: a table or no result answers true and leaves the
// caller's text alone.
TEST_F(GameLuaTest, ReadTextFileTakesStringsAndNumbersOnly) {
  const tReadTextCase kCases[] = {
      {"function ReadTextFile(a, b) return a .. '|' .. b end", true, "guide.txt|"},
      {"function ReadTextFile() return 42 end", true, "42"},
      {"function ReadTextFile() return {} end", true, "before"},
      {"function ReadTextFile() end", true, "before"},
      {"function ReadTextFile() error('bad') end", false, "before"},
      {"ReadTextFile = nil", false, "before"},
  };
  for (const tReadTextCase& test : kCases) {
    Run(test.m_pDefinition);
    // Set anew for each case, so "before" afterwards proves that the text was not written.
    std::string sText = "before";
    EXPECT_EQ(ReadTextFile("guide.txt", "", sText), test.m_bAnswer) << test.m_pDefinition;
    EXPECT_EQ(sText, test.m_pText) << test.m_pDefinition;
    // The stack must be level on every path, including after a script error; a leftover value
    // would pile up with each call.
    EXPECT_EQ(lua_gettop(g_pLuaState), 0);
  }
  // Even the raised error and the removed function are reported by the return value alone, without
  // a log line.
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

}  // namespace
}  // namespace qel::test
