// The editor's windows on a level: "freeze" freezes and hides the layers when it closes, "object" sets
// the name, tag and data number of the selection, "name" renames the level; keys open them without
// typing their letter into them.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "game/editor/EditorWF.h"
#include "game/scene/Object.h"
#include "game/screens/ClickControl.h"
#include "tests/unit/editor/EditorGameFixture.h"

namespace editortest {
namespace {

class EditorWindows : public EditorGameFixture {
 protected:
  void SetUp() override { EditLevel(0); }
  template <class T>
  T* Control(const std::string& sWindow, const std::string& sName) const {
    qel::cWindow* pWindow = GUI().GetWindow(sWindow);
    return dynamic_cast<T*>(pWindow->GetControl(pWindow->GetControlIndex(sName)));
  }
  std::string Text(const std::string& sWindow, const std::string& sEdit) const {
    return Control<qel::cEditSysCtrl>(sWindow, sEdit)->GetEditText();
  }
  void SetText(const std::string& sWindow, const std::string& sEdit, const std::string& sText) const {
    Control<qel::cEditSysCtrl>(sWindow, sEdit)->SetText(sText, 0);
  }
  void ClickButton(const std::string& sWindow, const std::string& sControl) {
    ClickControl(GUI().GetWindow(sWindow), sControl);
    Step(kSettleFrames);
  }
  // Two objects of the level that the editor can pick.
  tObjectList TwoObjects() const {
    tObjectList vObjects;
    for (cObject* pObject : g_pLevel->GetLayer(5))
      if (vObjects.size() < 2) vObjects.push_back(pObject);
    return vObjects;
  }
};

TEST_F(EditorWindows, FreezingEveryLayerLeavesNothingToPick) {
  Key('F');
  Step();
  ASSERT_TRUE(Shown(kFreezeWindow));
  EXPECT_FALSE(Control<qel::cCheckBoxSysCtrl>(kFreezeWindow, "freeze3")->IsTicked());
  ClickButton(kFreezeWindow, "freeze+");
  EXPECT_TRUE(Control<qel::cCheckBoxSysCtrl>(kFreezeWindow, "freeze9")->IsTicked());
  EXPECT_FALSE(g_pLevel->IsLayerFrozen(5));  // the scene changes when the window goes
  ClickButton(kFreezeWindow, "close");
  EXPECT_FALSE(Shown(kFreezeWindow));
  for (int i = 0; i < kSceneLayerCount; ++i) EXPECT_TRUE(g_pLevel->IsLayerFrozen(i)) << i;
  tObjectList vFound;
  EXPECT_EQ(g_pLevel->FindObjectsInRect(vFound, {0.0f, 0.0f, 1366.0f, 768.0f}), 0);
  // Opened again it shows the layers as they are; F closes it.
  Key('F');
  Step();
  EXPECT_TRUE(Control<qel::cCheckBoxSysCtrl>(kFreezeWindow, "freeze3")->IsTicked());
  ClickButton(kFreezeWindow, "freeze-");
  ClickButton(kFreezeWindow, "hide+");
  Key('F');
  Step(kSettleFrames);
  EXPECT_FALSE(Shown(kFreezeWindow));
  EXPECT_FALSE(g_pLevel->IsLayerFrozen(3));
  EXPECT_TRUE(g_pLevel->IsLayerHidden(3));
}

TEST_F(EditorWindows, TheObjectWindowOfTwoObjectsOpensEmptyAndEnterSetsBoth) {
  const tObjectList vObjects = TwoObjects();
  ASSERT_EQ(vObjects.size(), 2u);
  g_pLevel->SetSelection(vObjects);
  Key('O');
  Type('o');  // the character of the key that opened it
  Step();
  ASSERT_TRUE(Shown(kObjectWindow));
  EXPECT_EQ(Text(kObjectWindow, "name"), "");
  EXPECT_EQ(Text(kObjectWindow, "data"), "");
  Type('g');  // into the name, which has the focus
  Key(qel::kKeyTab);
  Type('t');
  Key(qel::kKeyEnter);  // the data left empty: group 0
  Step(kSettleFrames);
  EXPECT_FALSE(Shown(kObjectWindow));
  for (cObject* pObject : vObjects) {
    EXPECT_EQ(pObject->GetName(), "g");
    EXPECT_EQ(pObject->GetTag(), "t");
    EXPECT_EQ(pObject->GetGroup(), 0);
  }
}

TEST_F(EditorWindows, TheObjectWindowOfOneObjectShowsItsFieldsAndEscapeChangesNothing) {
  cObject* pObject = TwoObjects().front();
  pObject->SetName("gate");
  pObject->SetTag("north");
  pObject->SetGroup(12);
  g_pLevel->SetSelection({pObject});
  Key('O');
  Step();
  EXPECT_EQ(Text(kObjectWindow, "name"), "gate");
  EXPECT_EQ(Text(kObjectWindow, "tag"), "north");
  EXPECT_EQ(Text(kObjectWindow, "data"), "12");
  SetText(kObjectWindow, "data", "7");
  Key(qel::kKeyEscape);
  Step(kSettleFrames);
  EXPECT_FALSE(Shown(kObjectWindow));
  EXPECT_EQ(pObject->GetGroup(), 12);
  Key('O');
  Step();
  SetText(kObjectWindow, "data", "7");
  Key(qel::kKeyEnter);
  EXPECT_EQ(pObject->GetGroup(), 7);
  EXPECT_EQ(pObject->GetName(), "gate");
}

TEST_F(EditorWindows, TheNameWindowRenamesTheLevel) {
  Key('L');
  Type('l');
  Step();
  ASSERT_TRUE(Shown(kNameWindow));
  EXPECT_EQ(Text(kNameWindow, "name"), "600");
  Type('x');
  Key(qel::kKeyEnter);
  Step(kSettleFrames);
  EXPECT_FALSE(Shown(kNameWindow));
  EXPECT_EQ(g_pLevel->GetLevelName(), "600x");
  Key('L');
  Step();
  Type('y');
  Key(qel::kKeyEscape);
  EXPECT_EQ(g_pLevel->GetLevelName(), "600x");
}

TEST_F(EditorWindows, HTogglesTheEditorPanel) {
  ASSERT_TRUE(Shown(kEditorWindow));
  Key('H');
  Step(kSettleFrames);
  EXPECT_FALSE(Shown(kEditorWindow));
  Key('H');
  Step();
  EXPECT_TRUE(Shown(kEditorWindow));
}

}  // namespace
}  // namespace editortest
