#pragma once
// A GUI window: its controls (a control's id is its index), the focused and hovered controls, the
// hover timer, its window function, and whether it takes input and blocks the windows behind it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/WindowFunction.h"

namespace qel {

class cCtrl;
class cGUI;

inline constexpr float kHoverDelay = 0.5f;  // seconds a pointer rests on a control before message 19
inline constexpr float kHoverOff = -1.0f;   // hover timer value when no wait runs

class cWindow {
 public:
  // Without a function the window gets a plain one, the default handler.
  cWindow(cGUI* pGUI, std::unique_ptr<cWindowFunction> pFunction);
  ~cWindow();
  cWindow(const cWindow&) = delete;
  cWindow& operator=(const cWindow&) = delete;

  // Sends a message to the window function; 1 when it was taken.
  int Send(int iMessage, uint32_t uParam = 0, uint32_t uData = 0);

  // Takes ownership; gives the control its id.
  int AddControl(cCtrl* pCtrl);
  int GetControlCount() const { return static_cast<int>(m_vControls.size()); }
  cCtrl* GetControl(int iIndex) const;
  // The index of the first control of that name, else the number of controls.
  int GetControlIndex(const std::string& sName) const;

  void SetFocus(cCtrl* pCtrl);
  cCtrl* GetFocus() const { return m_pFocused; }
  void SetHovered(cCtrl* pCtrl) { m_pHovered = pCtrl; }
  cCtrl* GetHovered() const { return m_pHovered; }
  float GetHoverTimer() const { return m_fHoverTimer; }
  void SetHoverTimer(float fSeconds) { m_fHoverTimer = fSeconds; }

  void Move(float x, float y);
  float GetX() const { return m_fX; }
  float GetY() const { return m_fY; }
  // Sends the pointer's position again so hover states follow a window shown or removed under it.
  void UpdateCursor();

  cGUI* GetGUI() const { return m_pGUI; }
  const std::string& GetName() const { return m_sName; }
  void SetName(const std::string& sName) { m_sName = sName; }
  cWindowFunction* GetFunction() const { return m_pFunction.get(); }
  bool IsActive() const { return m_bActive; }
  void SetActive(bool bActive) { m_bActive = bActive; }
  bool IsModal() const { return m_bModal; }
  void SetModal(bool bModal) { m_bModal = bModal; }

 private:
  cGUI* m_pGUI;
  std::string m_sName;
  std::vector<std::unique_ptr<cCtrl>> m_vControls;
  cCtrl* m_pFocused = nullptr;
  cCtrl* m_pHovered = nullptr;
  float m_fHoverTimer = kHoverOff;
  std::unique_ptr<cWindowFunction> m_pFunction;
  bool m_bActive = false;
  bool m_bModal = false;
  float m_fX = 0.0f;
  float m_fY = 0.0f;
};

}  // namespace qel
