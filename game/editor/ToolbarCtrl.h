#pragma once
// The editor's strip of square picture cells (its command bar and its palette): cells as high as the
// strip, laid out in rows from the top left, the visible ones from a first visible cell on. The
// pointer hovers the cells; pressing one sends its command to the scene that has the focus, without
// selecting it. Selection (single or multiple) only shows a cell pressed; each change can be posted
// to the window as message 53; the wheel turns the cells a strip's width on. The toolbar owns its
// cells.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/Ctrl.h"
#include "game/editor/ToolbarItemCtrl.h"
#include "game/scene/EditorToolbar.h"

inline constexpr float kToolbarStartCell = 16.0f;  // units: a cell's side until the strip has a rectangle
inline constexpr size_t kToolbarReserved = 30;     // cells room is made for at once

class cToolbarCtrl : public qel::cCtrl, public cEditorToolbar {
 public:
  cToolbarCtrl(qel::cWindow* pWindow, const std::string& sName);
  ~cToolbarCtrl() override;

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  // Places the visible cells and follows the pointer over them.
  void Layout() override;
  // The cells become squares as high as the strip.
  void SetRect(const qel::tCtrlRect& rect, int iParam) override;
  qel::tCtrlRect GetRect() const override { return m_Rect; }
  bool HitTest(float x, float y) const override { return qel::InsideRect(m_Rect, x, y); }
  const char* GetClassName() const override { return "cToolbarCtrl"; }

  // A new cell from the sprite's frame, else from the whole texture of that name; neither: nothing.
  void AddItem(const std::string& sSprite, int iId, const std::string& sName, int iFrame) override;
  // Before index; an index not below the count appends.
  virtual void InsertItem(int iIndex, std::unique_ptr<cToolbarItemCtrl> pItem, uint32_t uData);
  virtual void RemoveItem(int iIndex);
  void Clear() override;
  int GetCount() const override { return static_cast<int>(m_vItems.size()); }
  virtual void SetItemData(int iIndex, uint32_t uData);
  virtual uint32_t GetItemData(int iIndex) const;  // 0 out of range
  // The first selected cell at or after start, else the count.
  virtual int FindSelected(int iStart) const;
  bool IsSelected(int iIndex) const override;
  void SetSelected(int iIndex, bool bOn, bool bNotify) override;
  virtual void SetMultiSelect(bool bOn) { m_bMultiSelect = bOn; }
  virtual bool IsMultiSelect() const { return m_bMultiSelect; }
  // Whole cells across times whole rows down.
  virtual int GetVisibleCount() const;
  virtual void SetFirstVisible(int iIndex);
  virtual int GetFirstVisible() const { return m_iFirstVisible; }
  virtual void EnsureVisible(int iIndex);
  virtual bool IsItemVisible(int iIndex) const;
  virtual bool IsItemEnabled(int iIndex) const { return !IsItemDisabled(iIndex); }
  virtual bool IsItemDisabled(int iIndex) const;  // true out of range
  void EnableItem(int iIndex, bool bEnable) override;

  cToolbarItemCtrl* GetItem(int iIndex) const;  // null out of range
  int GetHovered() const { return m_iHovered; }
  float GetCellWidth() const { return m_fCellWidth; }
  float GetCellHeight() const { return m_fCellHeight; }

 private:
  bool IsInRange(int iIndex) const { return iIndex >= 0 && iIndex < GetCount(); }
  // One past the last visible cell.
  int GetVisibleEnd() const;
  // The last visible cell under the point, or -1.
  int FindCellAt(float x, float y) const;
  // The hovered cell becomes this one (-1: none), the old one hearing 33 and the new one 32.
  void ChangeHover(int iIndex);
  // Up turns back a strip's width of cells, down on, as far as a cell remains.
  void ScrollByWheel(float fWheel);
  // Sets the cell's selected flag and posts 53 with notify.
  void Change(int iIndex, bool bOn, bool bNotify);

  qel::tCtrlRect m_Rect;
  float m_fCellWidth = kToolbarStartCell;
  float m_fCellHeight = kToolbarStartCell;
  std::vector<std::pair<std::unique_ptr<cToolbarItemCtrl>, uint32_t>> m_vItems;
  int m_iHovered = -1;
  bool m_bMultiSelect = false;
  int m_iFirstVisible = 0;
};
