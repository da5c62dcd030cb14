#pragma once
// The style of a message box: the low byte picks the icon, the second byte the buttons. Each byte
// counts only as one of the exact values below.

enum tMessageBoxStyle : int {
  kBoxIconError = 0x01,
  kBoxIconInfo = 0x02,
  kBoxIconWarning = 0x04,
  kBoxIconQuestion = 0x08,
  kBoxButtonOk = 0x100,         // "Ok" alone
  kBoxButtonsOkCancel = 0x200,  // "Ok" and "Cancel"
  kBoxButtonsYesNo = 0x400,     // "Yes" and "No"
  kBoxIconMask = 0xFF,
  kBoxButtonMask = 0xFF00,
  kBoxAskYesNo = kBoxIconQuestion | kBoxButtonsYesNo,  // a question with "Yes" and "No"
};

// The sprite of the style's icon: "icon_error", "icon_info", "icon_warning", "icon_question", or
// empty for any other icon byte.
const char* MessageBoxIcon(int iStyle);
// The locale key of the title that goes with the style's icon; empty for any other icon byte.
const char* MessageBoxTitle(int iStyle);
// The locale keys of the two button captions ("" for a hidden second button); false for a button
// byte that sets no buttons.
bool MessageBoxButtons(int iStyle, const char*& pFirst, const char*& pSecond);
