#pragma once
// Provisional: the message box's window function and the action run on its answer, as small as the
// start-up needs until the message box's own lands.
#include <memory>
#include <string>

#include "game/screens/BaseWF.h"

class MessageBoxAction {
 public:
  virtual ~MessageBoxAction() = default;
  virtual void Execute() {}
};

class cMessageBoxWF : public cBaseWF {
 public:
  MessageBoxAction* GetAction() const { return m_pAction.get(); }
  void SetAction(MessageBoxAction* pAction) { m_pAction.reset(pAction); }
  int GetAnswer() const { return m_iAnswer; }
  const std::string& GetCommand() const { return m_sCommand; }
  void SetCommand(const std::string& sCommand) { m_sCommand = sCommand; }

 private:
  int m_iAnswer = 1;  // "cancel" until the box is answered
  std::string m_sCommand;
  std::unique_ptr<MessageBoxAction> m_pAction;
};
