#pragma once
// The game's scrolling list: items of their own heights stacked from its top edge down, scrolled
// by a continuous offset that only its owners move, clipped to its rectangle. The pointer's moves
// and presses go to the items under it; a press selects a selectable item (toggles it in multiple
// selection), and each change of a selection is posted to the window with the item's index. The
// list owns its items. The look of the items (selection frame, font, text colours) is shared by
// every list and set through any of them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Ctrl.h"
#include "game/screens/SmoothListItemCtrl.h"

inline constexpr int kListColourNormal = 2;  // SetColor state bit: items not under the pointer

class cSmoothListCtrl : public qel::cCtrl {
 public:
  cSmoothListCtrl(qel::cWindow* pWindow, const std::string& sName);
  ~cSmoothListCtrl() override;

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  void Layout() override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const qel::tCtrlRect& rect, int iParam) override;
  qel::tCtrlRect GetRect() const override { return m_Rect; }
  bool HitTest(float x, float y) const override;
  // The shared style: the selection frame's borders on screen (the rectangle is not used), its
  // texture rectangle and texture borders, its texture, the item font by name.
  void SetFrame(const qel::tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) override;
  void SetUVFrame(const qel::tCtrlRect& rect, float fBorderU, float fBorderV, int iParam) override;
  void SetTexture(const std::string& sName, int iParam) override;
  void SetFont(const std::string& sName, int iParam) override;
  // The shared item text colour: of the items not under the pointer when iState has
  // kListColourNormal set, else of the item under the pointer. Components are 0 to 1.
  void SetColor(float r, float g, float b, int iState) override;
  const char* GetClassName() const override { return "cSmoothListCtrl"; }

  // Takes the item over and inserts it before index (-1 or past the end appends).
  virtual cSmoothListItemCtrl* InsertItem(int iIndex, std::unique_ptr<cSmoothListItemCtrl> pItem);
  // A blank item of that height.
  virtual cSmoothListItemCtrl* InsertSpacer(int iIndex, float fHeight);
  virtual cSmoothListItemCtrl* AddTextItem(int iIndex, const std::string& sFont, const std::string& sText,
                                           int iAlign, int iMargin);
  // A selectable row of that height in the shared style.
  virtual cSmoothListItemCtrl* AddCheckItem(int iIndex, const std::string& sText, float fHeight, int iAlign);
  // A text block with an icon, wrapped to the list's width as it is now.
  virtual cSmoothListItemCtrl* AddAchieveItem(int iIndex, const std::string& sIcon, const std::string& sFont,
                                              const std::string& sText, bool bCentred);
  // A looping picture centred across the list.
  virtual cSmoothListItemCtrl* AddImageItem(int iIndex, const std::string& sSprite, int iMargin);
  // Deletes that item and closes the gap; out of range: nothing.
  virtual void RemoveItem(int iIndex);
  virtual void Clear();
  virtual int GetCount() const { return static_cast<int>(m_vItems.size()); }
  // Out of range: nothing is set, and the name read is empty.
  virtual void SetItemName(int iIndex, const std::string& sName);
  virtual std::string GetItemName(int iIndex) const;
  // The item at that index; null out of range.
  virtual cSmoothListItemCtrl* GetItem(int iIndex) const { return IsInRange(iIndex) ? &Item(iIndex) : nullptr; }
  // Between the two the list is not laid out after each change.
  virtual void BeginUpdate() { m_bLayoutEnabled = false; }
  virtual void EndUpdate();
  // The first selected item at or after start, else the count.
  virtual int FindSelected(int iStart) const;
  // False out of range.
  virtual bool IsSelected(int iIndex) const;
  // A disabled item is never changed; a change is posted with notify.
  virtual void SetSelected(int iIndex, bool bOn, bool bNotify);
  virtual void SetMultiSelect(bool bMultiSelect) { m_bMultiSelect = bMultiSelect; }
  virtual bool IsMultiSelect() const { return m_bMultiSelect; }
  // The offset of the content in units, clamped to [0, GetMaxScroll()].
  virtual void SetScroll(float fScroll);
  virtual float GetScroll() const { return m_fScroll; }
  // The content's height beyond the list's, 0 when it fits.
  virtual float GetMaxScroll() const { return m_fMaxScroll; }
  // Scrolls the item's vertical centre to the list's middle, as far as the clamping allows.
  virtual void EnsureVisible(int iIndex);
  // The item's rectangle overlaps the list's; false out of range.
  virtual bool IsItemVisible(int iIndex) const;
  virtual bool IsItemEnabled(int iIndex) const { return !IsItemDisabled(iIndex); }
  // True out of range.
  virtual bool IsItemDisabled(int iIndex) const;
  virtual void EnableItem(int iIndex, bool bEnable);

 private:
  bool IsInRange(int iIndex) const { return iIndex >= 0 && iIndex < GetCount(); }
  cSmoothListItemCtrl& Item(int iIndex) const { return *m_vItems[static_cast<size_t>(iIndex)]; }
  bool Overlaps(const qel::tFloatRect& rect) const;
  // The selection change posted when it happened and notify is set.
  void Change(int iIndex, bool bOn, bool bNotify);
  // The pointer's move over the shown items: the last one hit becomes the hovered one.
  void Hover(uint32_t uData);
  // The shown items hit at the point get the message; a press also selects them.
  void Press(int iMessage, uint32_t uParam, uint32_t uData);
  void Leave();

  std::vector<std::unique_ptr<cSmoothListItemCtrl>> m_vItems;
  qel::tCtrlRect m_Rect{0.0f, 0.0f, 128.0f, 128.0f};
  int m_iFirstVisible = 0;
  int m_iLastVisible = 0;
  float m_fScroll = 0.0f;
  float m_fMaxScroll = 0.0f;
  bool m_bMultiSelect = false;
  bool m_bLayoutEnabled = true;
  cSmoothListItemCtrl* m_pHovered = nullptr;
};
