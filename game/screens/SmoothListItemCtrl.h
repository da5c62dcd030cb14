#pragma once
// An item of the smooth list: a rectangle the list places, a flag word and a name. A plain item is
// a spacer: it draws nothing, is never hit and keeps its height. Items that can be selected or
// disabled override SetFlags.
#include <cstdint>
#include <string>

#include "engine/gui/Ctrl.h"

namespace qel {
class cSpriteBatch;
}

// An item's flags are those of the controls (qel::kCtrlDisabled, qel::kCtrlSelected) and this one.
inline constexpr uint32_t kListItemHovered = 16;  // under the pointer

class cSmoothListItemCtrl {
 public:
  cSmoothListItemCtrl() = default;
  explicit cSmoothListItemCtrl(float fHeight) : m_Rect{0.0f, 0.0f, 0.0f, fHeight} {}
  virtual ~cSmoothListItemCtrl() = default;
  cSmoothListItemCtrl(const cSmoothListItemCtrl&) = delete;
  cSmoothListItemCtrl& operator=(const cSmoothListItemCtrl&) = delete;

  virtual void Draw(qel::cSpriteBatch&) const {}
  // Every bit of the mask is set.
  virtual bool HasFlags(uint32_t uMask) const { return (m_uFlags & uMask) == uMask; }
  // Answers whether the flags changed; a plain item keeps its own.
  virtual bool SetFlags(uint32_t, bool) { return false; }
  virtual qel::tFloatRect GetRect() const { return m_Rect; }
  virtual void SetPosition(float x, float y);
  virtual void SetSize(float fWidth, float fHeight);
  virtual std::string GetName() const { return m_sName; }
  virtual void SetName(const std::string& sName) { m_sName = sName; }
  virtual bool HitTest(float, float) const { return false; }
  virtual void Update(float) {}
  virtual int OnMessage(int, uint32_t, uint32_t) { return 0; }

  // The number its builder gives it (the picture, soundtrack, level or character it shows); -1 until set.
  int GetNumber() const { return m_iNumber; }
  void SetNumber(int iNumber) { m_iNumber = iNumber; }

 protected:
  // Sets or clears the mask's bits; false when they already stand as asked. A disabled item
  // refuses to be selected.
  bool ChangeFlags(uint32_t uMask, bool bOn);
  // The point lies strictly inside the item.
  bool Contains(float x, float y) const;

 private:
  qel::tFloatRect m_Rect;
  uint32_t m_uFlags = 0;
  std::string m_sName;
  int m_iNumber = -1;
};
