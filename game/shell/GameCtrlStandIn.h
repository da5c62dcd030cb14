#pragma once
// Stands in for a control class of the game's screens (the toolbar) until that class
// exists: a plain control under the class's name that keeps its multi-select flag, so that layouts
// that make one run, and window functions find it by name.
#include <string>

#include "engine/gui/Ctrl.h"

class cGameCtrlStandIn : public qel::cCtrl {
 public:
  cGameCtrlStandIn(qel::cWindow* pWindow, const std::string& sName, const char* pClassName)
      : qel::cCtrl(pWindow, sName), m_pClassName(pClassName) {}

  const char* GetClassName() const override { return m_pClassName; }
  virtual void SetMultiSelect(bool bMultiSelect) { m_bMultiSelect = bMultiSelect; }
  virtual bool IsMultiSelect() const { return m_bMultiSelect; }

 private:
  const char* m_pClassName;
  bool m_bMultiSelect = false;
};
