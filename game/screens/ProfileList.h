#pragma once
// The player list of the profile selection: a column of check-box rows laid out under the list
// control, showing a scrolled window of the items, one of them selected. Its operations are the
// ones the selection screen asks of a scrolling list; scroll offsets are in units, a row being
// kProfileRowHeight high.
#include <cstdint>
#include <string>
#include <vector>

namespace qel {
class cCheckBoxSysCtrl;
class cWindow;
}  // namespace qel

inline constexpr float kProfileRowHeight = 48.0f;           // units per row
inline constexpr const char* kProfileRowName = "%s_row%i";  // rows of a list named "%s"

class cProfileList {
 public:
  // Takes the rows "<name>_row0", "<name>_row1", ... of the window; false when it has none.
  bool Bind(qel::cWindow* pWindow, const std::string& sName);

  void Clear();
  // Inserts an unselected item at the index (clamped to the item count).
  void AddCheckItem(int iIndex, const std::string& sText);
  int GetCount() const { return static_cast<int>(m_vItems.size()); }
  const std::string& GetText(int iIndex) const { return m_vItems[iIndex].m_sText; }
  void SetSelected(int iIndex, bool bSelected);
  // The first selected item at or after the index; -1 when none.
  int FindSelected(int iFrom) const;
  // Scrolls as little as needed to show the item.
  void EnsureVisible(int iIndex);
  float GetScrollOffset() const { return m_fScroll; }
  // Clamped to 0 .. GetMaxScroll.
  void SetScrollOffset(float fOffset);
  float GetMaxScroll() const;
  // A row's check box was toggled: its item alone becomes selected. False for another control.
  bool OnRowToggled(uint32_t uControl);

 private:
  struct tItem {
    std::string m_sText;
    bool m_bSelected = false;
  };
  int FirstShown() const;
  // Shows the items in view on the rows.
  void Layout();

  std::vector<qel::cCheckBoxSysCtrl*> m_vRows;  // owned by their window
  std::vector<tItem> m_vItems;
  float m_fScroll = 0.0f;
};
