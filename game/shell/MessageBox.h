#pragma once
// The one message box as the application object fills it, shows it and reads its answer; the window
// function of "messagebox" implements it.
#include <string>

class MessageBoxAction;

enum tMessageBoxAnswer : int {
  kAnswerFirst = 0,   // "ok" (or "Yes"; also Enter)
  kAnswerSecond = 1,  // "cancel" (or "No"; also Escape)
};

class cMessageBox {
 public:
  virtual ~cMessageBox() = default;

  // The textures of the image and the icon, the text with its title, the button captions.
  virtual int SetIcon(const std::string& sImage, const std::string& sIcon) = 0;
  virtual int SetText(const std::string& sText, const std::string& sTitle) = 0;
  virtual int SetButtons(const std::string& sFirst, const std::string& sSecond) = 0;
  // The command carried out once the box has closed, and the action of the first button (owned).
  virtual void SetCommand(const std::string& sCommand) = 0;
  virtual const std::string& GetCommand() const = 0;
  virtual void SetAction(MessageBoxAction* pAction) = 0;
  virtual MessageBoxAction* GetAction() const = 0;
  // kAnswerFirst or kAnswerSecond.
  virtual int GetAnswer() const = 0;
};
