#pragma once
// The base of the game's window functions: a window fades in over half a second when shown and out
// when hidden, shrinking from a slight zoom as it appears; it leaves the GUI's shown list once it
// has faded out, and the application object hears of every window removed. A window whose layout
// lacks a control its function needs can be blocked; Escape still closes it.
#include <cstdint>
#include <string>

#include "engine/gui/WindowFunction.h"
#include "engine/platform/api/Keys.h"

inline constexpr float kFadeSpeed = 2.0f;        // opacity per second: a full fade lasts 0.5 s
inline constexpr float kShortestFade = 0.0001f;  // seconds; a shorter fade ends at once
inline constexpr float kFadeZoom = 0.1f;         // extra scale of a fully transparent window

class cBaseWF : public qel::cWindowFunction {
 public:
  // Handles draw, update, key, shown, hide and removed; every message but the hide request then
  // goes to the default handler, whose answer is returned.
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
  // Blocks the window for good; a text is logged with the window's name. Answers 0.
  virtual int Block(qel::cWindow* pWindow, const std::string& sText);
  // False while blocked or fading out.
  virtual bool IsActive() const;
  // True while fading out: the input goes to the windows under it.
  bool IsLeaving() const override;

  float GetAlpha() const { return m_fAlpha; }

 protected:
  // The window drawn by the default handling, scaled about the centre of the virtual screen and
  // tinted with the colour (ARGB); the batch is drawn at once and the view put back.
  int DrawScaled(qel::cWindow* pWindow, float fScale, uint32_t uColour, uint32_t uParam, uint32_t uData);

 private:
  void StartFade(float fTo);
  void AdvanceFade(float fSeconds);
  int Draw(qel::cWindow* pWindow, uint32_t uParam, uint32_t uData);

  float m_fFadeFrom = 0.0f;
  float m_fFadeTo = 0.0f;  // 1 while shown or showing, 0 while hiding or hidden
  float m_fAlpha = 0.0f;
  float m_fFadeSpeed = kFadeSpeed;
  float m_fFadeTime = 0.0f;      // seconds into the current fade
  float m_fFadeDuration = 0.0f;  // seconds
  bool m_bBlocked = false;
};
