#pragma once
// What a message box does when its question is answered with its first button. The box that holds
// an action owns it.

class MessageBoxAction {
 public:
  virtual ~MessageBoxAction() = default;
  virtual void Execute() {}
};
