/*
 * Turns key and character messages into edits of a text this class does not hold itself. Each edit
 * reads the text through GetEditText, hands the changed string to SetText and then posts
 * kMsgEditChanged. The versions here return an empty text and store nothing, so a derived control
 * has to override both as a pair.
 */
#include "engine/gui/EditCtrl.h"

#include <utf8.h>

#include <iterator>

#include "engine/gui/WindowMessages.h"
#include "engine/sound/Sound.h"
#include "engine/util/Utf8.h"
#include "engine/platform/api/Keys.h"

namespace qel {

namespace {

constexpr uint32_t kFirstPrintable = 32;  // codes below are control characters
constexpr uint32_t kDelete = 127;         // a control character too
constexpr uint32_t kLastCodePoint = 0x10FFFF;
constexpr const char* kTypingSound = "typing";

// Characters the game's fonts use for their own purposes, control characters, and codes that are
// no code point.
bool IsRefused(uint32_t uCode) {
  if (uCode == 96 || uCode == 126 || uCode == 168 || uCode == 184) return true;
  if (uCode < kFirstPrintable || uCode == kDelete) return true;
  // utf8::append throws on surrogates and on codes past the last code point, so they have to be
  // stopped before OnCharacter appends.
  return uCode > kLastCodePoint || (uCode >= 0xD800 && uCode <= 0xDFFF);
}

}  // namespace

const std::string& cEditCtrl::GetEditText() const {
  static const std::string s_sEmpty;
  return s_sEmpty;
}

int cEditCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case kMsgKeyDown:
      OnKey(uParam);
      return 0;
    case kMsgChar:
      OnCharacter(uParam);
      return 0;
    case kMsgFocusLost:
      Post(kMsgEditLeft, 0);
      return cCtrl::OnMessage(iMessage, uParam, uData);
    default:
      return cCtrl::OnMessage(iMessage, uParam, uData);
  }
}

void cEditCtrl::OnKey(uint32_t uKey) {
  if (uKey == kKeyEnter) {
    Post(kMsgEditEnter, 0);
    return;
  }
  // With an empty text the length minus one below would go under zero.
  if (uKey != kKeyBackspace || GetEditText().empty()) return;
  const std::string& sText = GetEditText();
  SetText(Utf8EraseRange(sText, Utf8Length(sText) - 1, 1), 0);
  Post(kMsgEditChanged, 0);
}

void cEditCtrl::OnCharacter(uint32_t uCode) {
  // With a maximum of 3, a character is taken at length 2 and refused at length 3.
  if (!IsRefused(uCode) && Utf8Length(GetEditText()) < static_cast<size_t>(m_iMaxLength)) {
    std::string sText = GetEditText();
    utf8::append(static_cast<char32_t>(uCode), sText);
    SetText(sText, 0);
    Post(kMsgEditChanged, 0);
  }
  PlaySoundOnce(kTypingSound);
}

}  // namespace qel
