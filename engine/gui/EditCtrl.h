#pragma once
// A text entry: typing appends characters up to a maximum length, Backspace removes the last one,
// Enter and losing the focus are posted to the window. The text lives in the derived control that
// shows it.
#include "engine/gui/Ctrl.h"

namespace qel {

inline constexpr int kDefaultEditLength = 256;  // code points an edit control holds by default

class cEditCtrl : public cCtrl {
 public:
  using cCtrl::cCtrl;

  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  void SetText(const std::string&, int) override {}
  const char* GetClassName() const override { return "cEditCtrl"; }

  virtual const std::string& GetEditText() const;
  virtual void SetMaxLength(int iLength) { m_iMaxLength = iLength; }
  virtual int GetMaxLength() const { return m_iMaxLength; }

 private:
  void OnKey(uint32_t uKey);
  void OnCharacter(uint32_t uCode);

  int m_iMaxLength = kDefaultEditLength;
};

}  // namespace qel
