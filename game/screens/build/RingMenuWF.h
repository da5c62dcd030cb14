#pragma once
// What the build and the upgrade menu share: a pop-up of buttons around the clicked object on the
// level that fades in over a third of a second, holds the level's hover while the pointer is over a
// button, and closes on any key or a press beside its buttons, fading out before it leaves the GUI.
// A button press is a choice only while the level has a menu target and the menu is not fading out.
#include <cstdint>
#include <string>

#include "engine/gui/WindowFunction.h"

class cGameObject;

class cRingMenuWF : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  float GetAlpha() const { return m_fAlpha; }
  // +1 fading in, -1 fading out, 0 still.
  int GetDirection() const { return m_iDirection; }

 protected:
  // Finds the menu's controls; false (logged with the missing name) when a required one is missing.
  virtual bool OnCreate(qel::cWindow& window) = 0;
  // Availability and placement about the target.
  virtual void OnShow(qel::cWindow& window, cGameObject& target) = 0;
  // Button states and prices; true when a button's ignore flag changed.
  virtual bool OnStep(cGameObject& target) = 0;
  // The option of the clicked control, if any, is carried out.
  virtual void OnChoice(qel::cWindow& window, cGameObject& target, uint32_t uControl) = 0;
  // Whether the point lies on one of the shown buttons.
  virtual bool IsOverButton(float x, float y) const = 0;
  // The level lets go of the target when the menu has left.
  virtual bool ClearsTargetOnRemoval() const = 0;

  // Logs the missing control with the window's name; answers false.
  static bool ReportMissing(const qel::cWindow& window, const std::string& sControl);
  // The visible horizontal range of the virtual screen.
  static void GetVisibleRange(int& iLeft, int& iRight);

 private:
  bool Prepare(qel::cWindow& window);
  void Hide(qel::cWindow& window);
  void Fade(qel::cWindow& window, float fSeconds);
  int DrawFaded(qel::cWindow& window, uint32_t uParam, uint32_t uData);

  float m_fAlpha = 0.0f;
  int m_iDirection = 0;
  bool m_bCreated = false;
  bool m_bComplete = false;  // the layout has every control the menu needs
};
