#pragma once
// The window functions of the editor's own windows: "freeze" freezes (makes unpickable) and hides
// the scene's layers, "object" edits the name, tag and data number of the selected objects, and
// "name" the scene's level name. They act on the scene that has the focus and pass every message on
// to the plain window function afterwards, unless they took it.
#include <array>
#include <cstdint>

#include "engine/gui/WindowFunction.h"
#include "game/scene/BaseWidget.h"

namespace qel {
class cCheckBoxSysCtrl;
class cEditCtrl;
}  // namespace qel

// The scene with the focus, or null when none or when it is no scene.
cBaseWidget* GetEditedScene();

class cFreezeWF : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  void OnClicked(qel::cWindow* pWindow, uint32_t uControl);
  static void TickAll(const std::array<qel::cCheckBoxSysCtrl*, kSceneLayerCount>& aBoxes, bool bTicked);

  std::array<qel::cCheckBoxSysCtrl*, kSceneLayerCount> m_aFreeze{};
  std::array<qel::cCheckBoxSysCtrl*, kSceneLayerCount> m_aHide{};
};

// The character that follows the key which opened a window is not typed into it.
struct tJustShown {
  bool m_bJustShown = false;
  void Mark() { m_bJustShown = true; }
  // True when the message is to be taken: the first character after the window was shown.
  bool Swallow(int iMessage);
};

class cObjectWF : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  void OnShown(qel::cWindow* pWindow);
  // Every selected object takes the three fields.
  void Apply() const;
  // Name, tag, data, name again.
  void FocusNext(qel::cWindow* pWindow) const;

  qel::cEditCtrl* m_pName = nullptr;
  qel::cEditCtrl* m_pTag = nullptr;
  qel::cEditCtrl* m_pData = nullptr;
  tJustShown m_JustShown;
};

class cNameWF : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  qel::cEditCtrl* m_pName = nullptr;
  tJustShown m_JustShown;
};
