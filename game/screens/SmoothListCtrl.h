#pragma once
// Provisional: the game's scrolling list as far as the credits and the achievements use it. Items
// are text blocks of the achievement kind with the first frame of their icon, wrapped to the list's
// width beside it, pictures centred across the list, and blank spacers, stacked from
// its top edge down; the list scrolls by a continuous offset that only its owner moves, and draws the
// items it shows clipped to its rectangle. None of these items can be selected or disabled, so the
// selection queries answer as for a list without a selection. The items' text colours are shared by
// every list. Hover, the selectable item kinds and the rest of the shared style come with the whole
// control, which replaces this one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "game/scene/SpriteAreas.h"
#include "game/shell/GameCtrlStandIn.h"

namespace qel {
class cFont;
}

inline constexpr float kListItemPadding = 10.0f;  // units added to every achievement item's height
inline constexpr int kListColourNormal = 2;       // SetColor state bit: items not under the pointer
inline constexpr float kListIconGap = 10.0f;      // units between an item's icon and its text

class cSmoothListCtrl : public cGameCtrlStandIn {
 public:
  cSmoothListCtrl(qel::cWindow* pWindow, const std::string& sName);
  ~cSmoothListCtrl() override;

  void Draw() override;
  void Layout() override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const qel::tCtrlRect& rect, int iParam) override;
  qel::tCtrlRect GetRect() const override { return m_Rect; }
  bool HitTest(float x, float y) const override;
  // Sets the item text colour shared by every smooth list: of the items not under the pointer when
  // iState has kListColourNormal set, else of the item under the pointer. Components are 0 to 1.
  void SetColor(float r, float g, float b, int iState) override;
  static uint32_t GetItemColour(bool bHovered);

  // A text item wrapped to the list's width beside its icon (a sprite area; empty for none), inserted
  // before index (-1 or past the end appends). The item is as high as its text or its icon, the
  // higher, and the padding; a font the engine lacks gives no text.
  virtual void AddAchieveItem(int iIndex, const std::string& sIcon, const std::string& sFont,
                              const std::string& sText, bool bCentred);
  // A sprite area's first frame centred across the list, the item its height and the margin above
  // and below it; inserted like the text items.
  virtual void AddImageItem(int iIndex, const std::string& sSprite, int iMargin);
  // A blank item of that height, inserted like the text items.
  virtual void InsertSpacer(int iIndex, float fHeight);
  // Deletes that item and closes the gap; out of range: nothing.
  virtual void RemoveItem(int iIndex);
  virtual void Clear();
  virtual int GetCount() const { return static_cast<int>(m_vItems.size()); }
  // Out of range: nothing is set, and the name read is empty.
  virtual void SetItemName(int iIndex, const std::string& sName);
  virtual std::string GetItemName(int iIndex) const;
  // Between the two the list is not laid out after each change.
  virtual void BeginUpdate() { m_bLayoutEnabled = false; }
  virtual void EndUpdate();
  // The offset of the content in units, clamped to [0, GetMaxScroll()].
  virtual void SetScroll(float fScroll);
  virtual float GetScroll() const { return m_fScroll; }
  // The content's height beyond the list's, 0 when it fits.
  virtual float GetMaxScroll() const { return m_fMaxScroll; }
  // Scrolls the item's vertical centre to the list's middle, as far as the clamping allows.
  virtual void EnsureVisible(int iIndex);
  // The item's rectangle overlaps the list's; false out of range.
  virtual bool IsItemVisible(int iIndex) const;
  // No item here is ever disabled; out of range counts as disabled.
  virtual bool IsItemDisabled(int iIndex) const { return !IsInRange(iIndex); }
  virtual bool IsItemEnabled(int iIndex) const { return !IsItemDisabled(iIndex); }
  // No item here holds a selection: nothing is selected, and the search ends at the count.
  virtual bool IsSelected(int) const { return false; }
  virtual int FindSelected(int) const { return GetCount(); }

 private:
  struct tItem {
    std::string m_sName;
    const qel::cFont* m_pFont = nullptr;
    qel::cTextLayout m_Lines;
    tSpriteInfoEx m_Icon;     // drawn at the top left, the text beside it
    tSpriteInfoEx m_Picture;  // drawn centred across the list
    float m_fMargin = 0.0f;   // of the picture, above and below
    bool m_bCentred = false;
    float m_fHeight = 0.0f;
    float m_fTop = 0.0f;  // the item's top edge after the last layout
  };
  void DrawItem(const tItem& item) const;
  bool IsVisible(const tItem& item) const;
  void InsertItem(int iIndex, std::unique_ptr<tItem> pItem);
  bool IsInRange(int iIndex) const { return iIndex >= 0 && iIndex < GetCount(); }

  std::vector<std::unique_ptr<tItem>> m_vItems;
  qel::tCtrlRect m_Rect{0.0f, 0.0f, 128.0f, 128.0f};
  float m_fScroll = 0.0f;
  float m_fMaxScroll = 0.0f;
  bool m_bLayoutEnabled = true;
};
