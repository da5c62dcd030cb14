#pragma once
// The window function of the one message box, "messagebox": its icon, text lines, one or two
// buttons, the command and the action of the current question, and the answer given. While shown
// it holds the engine core's pause, so the scene under it stands still; the application object
// reads the command and the answer once the box has been removed.
#include <cstdint>
#include <memory>
#include <string>

#include "game/screens/BaseWF.h"
#include "game/shell/MessageBox.h"
#include "game/shell/MessageBoxAction.h"

inline constexpr const char* kLineLabel = "line%i";  // the text labels of a layout without "text"

class cMessageBoxWF : public cBaseWF, public cMessageBox {
 public:
  cMessageBoxWF() = default;

  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  // The setters answer 1 and do nothing before the window is laid out, else 0; controls the layout
  // lacks are passed over.
  // The textures of "image" and "icon"; an empty name hides them.
  int SetIcon(const std::string& sImage, const std::string& sIcon) override;
  // The title to "title"; the text to "text", or line by line to the labels "line0", "line1", ...
  int SetText(const std::string& sText, const std::string& sTitle) override;
  // The caption of "ok"; "cancel" shows the second caption, or is hidden when it is empty and "ok"
  // then stands in the middle of the two buttons' places.
  int SetButtons(const std::string& sFirst, const std::string& sSecond) override;
  void SetCommand(const std::string& sCommand) override { m_sCommand = sCommand; }
  const std::string& GetCommand() const override { return m_sCommand; }
  // Takes the action (null allowed); the one held before is deleted.
  void SetAction(MessageBoxAction* pAction) override { m_pAction.reset(pAction); }
  MessageBoxAction* GetAction() const override { return m_pAction.get(); }
  // kAnswerFirst or kAnswerSecond; kAnswerSecond before any answer.
  int GetAnswer() const override { return m_iAnswer; }

  qel::cWindow* GetWindow() const { return m_pWindow; }
  bool HoldsPause() const { return m_bHoldsPause; }

 private:
  // Enter clicks "ok", Escape "cancel" (or "ok" while "cancel" is hidden).
  bool OnKey(int iKey);
  void OnClicked(uint32_t uControl);
  void HoldPause(bool bHold);
  void OnLaidOut();

  int m_iAnswer = kAnswerSecond;
  std::string m_sCommand;
  qel::cWindow* m_pWindow = nullptr;  // set when the window is laid out
  // Where the layout puts the two buttons; a lone first button stands halfway between them.
  float m_fFirstButtonX = 0.0f;
  float m_fSecondButtonX = 0.0f;
  bool m_bButtonPlaces = false;
  std::unique_ptr<MessageBoxAction> m_pAction;
  bool m_bHoldsPause = false;
};
