#pragma once
// The base of every control of a GUI window: name, id, flags, the text it was first given, anchoring
// to the edges of the visible screen, and the virtual operations that derived controls override.
#include <cstdint>
#include <string>

#include "engine/util/FloatRect.h"

namespace qel {

class cGUI;
class cSpriteBatch;
class cWindow;

using tCtrlRect = tFloatRect;  // in virtual units

// Strict: a point on an edge is outside.
inline bool InsideRect(const tCtrlRect& rect, float x, float y) {
  return x > rect.m_fX && x < rect.m_fX + rect.m_fWidth && y > rect.m_fY && y < rect.m_fY + rect.m_fHeight;
}

// An opaque ARGB colour from channels in 0..1 (times 255, truncated, low 8 bits kept).
uint32_t OpaqueColour(float fRed, float fGreen, float fBlue);

inline constexpr uint32_t kCtrlWhite = 0xFFFFFFFF;  // ARGB a control starts with

enum tCtrlFlag : uint32_t {
  kCtrlVisible = 1,
  kCtrlDisabled = 2,
  kCtrlIgnored = 4,  // no input, no update
  kCtrlSelected = 8,
};

enum tCtrlAnchor : int {
  kAnchorLeft = 1,   // keeps to the left edge of the visible screen
  kAnchorRight = 4,  // keeps to the right edge
};

class cCtrl {
 public:
  // Appends the control to the window's list, which owns it from then on; a control made without a
  // window belongs to its maker and posts through the engine's GUI.
  cCtrl(cWindow* pWindow, const std::string& sName);
  virtual ~cCtrl();
  cCtrl(const cCtrl&) = delete;
  cCtrl& operator=(const cCtrl&) = delete;

  virtual void Draw() {}
  // 0 when the control took the message, non-zero to leave it to the window.
  virtual int OnMessage(int iMessage, uint32_t uParam, uint32_t uData);
  virtual void Layout() {}
  virtual const std::string& GetName() const { return m_sName; }
  virtual int GetId() const { return m_iId; }
  virtual void MoveBy(float, float) { Layout(); }
  virtual void SetRect(const tCtrlRect&, int) { Layout(); }
  virtual void SetUVRect(const tCtrlRect&, int) {}
  virtual void SetFrame(const tCtrlRect&, float, float, int) { Layout(); }
  virtual void SetUVFrame(const tCtrlRect&, float, float, int) {}
  virtual void SetOffset(float x, float y);
  float GetOffsetX() const { return m_fOffsetX; }
  float GetOffsetY() const { return m_fOffsetY; }
  virtual bool HitTest(float, float) const { return false; }
  virtual tCtrlRect GetRect() const { return {}; }
  virtual void Show(bool bShow) { SetFlag(kCtrlVisible, bShow); }
  virtual void Enable(bool bEnable) { SetFlag(kCtrlDisabled, !bEnable); }
  virtual void Ignore(bool bIgnore) { SetFlag(kCtrlIgnored, bIgnore); }
  virtual void Select(bool bSelect) { SetFlag(kCtrlSelected, bSelect); }
  virtual bool TestFlags(uint32_t uBits) const { return (m_uFlags & uBits) != 0; }
  virtual void SetTexture(const std::string&, int) {}
  virtual void SetColor(float, float, float, int) {}
  virtual void SetText(const std::string& sText, int iParam);
  virtual void SetFont(const std::string&, int) { Layout(); }
  virtual void SetAlign(int, int) { Layout(); }
  virtual void SetAnchor(int iBits) { m_iAnchor = iBits; }
  virtual int GetAnchor() const { return m_iAnchor; }
  // Moves an anchored control to its edge of the visible part of the screen; always from the x it
  // had on the first call, so it can run again after every resize.
  virtual void ApplyAnchor(const tCtrlRect& rcScreen);
  virtual const std::string& GetText() const { return m_sSourceText; }
  virtual const char* GetClassName() const { return "cCtrl"; }

  // Visible and not ignored: the window passes it messages.
  bool IsReachable() const { return TestFlags(kCtrlVisible) && !TestFlags(kCtrlIgnored); }
  cWindow* GetWindow() const { return m_pWindow; }
  cGUI* GetGUI() const { return m_pGUI; }
  // A member control of an engine-drawn control draws through its owner's GUI.
  void ShareGUI(const cCtrl& owner) { m_pGUI = owner.m_pGUI; }

 protected:
  void Post(int iMessage, uint32_t uParam);  // to the window, with the control's id as data
  // The batch the control draws into, or null while its GUI has none.
  cSpriteBatch* GetBatch() const;

 private:
  void SetFlag(uint32_t uBit, bool bSet) { m_uFlags = bSet ? (m_uFlags | uBit) : (m_uFlags & ~uBit); }

  cWindow* m_pWindow;
  cGUI* m_pGUI;
  std::string m_sName;
  uint32_t m_uFlags = kCtrlVisible;
  int m_iId = 0;
  std::string m_sSourceText;
  int m_iAnchor = 0;
  tCtrlRect m_rcAnchorBase;
  float m_fOffsetX = 0.0f;
  float m_fOffsetY = 0.0f;
};

}  // namespace qel
