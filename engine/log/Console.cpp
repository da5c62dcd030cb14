/*
 * Turns log text, typed characters and keys into the state the panel is drawn from: stored lines,
 * an edit line with its caret, a command history and a slide speed. Log text passes through
 * AddText, which also moves the view to the newest line. While the panel is open, OnChar and
 * OnKeyDown change the edit line, and Enter runs it as Lua and files it in the history. Toggle
 * sets only the speed; the height moves in Draw, so a panel just toggled open still counts as
 * closed until then.
 */
#include "engine/log/Console.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "engine/render/Font.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "engine/util/StringUtil.h"
#include "engine/util/Utf8.h"

namespace qel {

namespace {

constexpr float kOpeningRate = 2.0f;  // full panel heights per second: the panel opens in 0.5 s

// The byte where the character of that index starts (the end when the text is shorter).
std::size_t ByteOffset(const std::string& sText, int iCharacter) {
  // The caret counts characters but std::string counts bytes: in "aéb" index 2 is byte 3, because
  // é takes two bytes.
  const char* p = sText.data();
  const char* pEnd = p + sText.size();
  for (int i = 0; i < iCharacter && p < pEnd; ++i) NextCodePoint(p, pEnd);
  return static_cast<std::size_t>(p - sText.data());
}

bool IsSurrogate(int iChar) { return iChar >= 0xD800 && iChar <= 0xDFFF; }

}  // namespace

cConsole::cConsole(float fWidth, float fHeight, float fFullHeight)
    : m_fWidth(fWidth), m_fHeight(fHeight), m_fFullHeight(fFullHeight) {
  ReadHistory();
}

void cConsole::ReadHistory() {
  // Without a known data folder the file would be looked for at the filesystem root.
  if (g_sStaticPath.empty()) return;
  const cPath path(kConsoleHistory);
  std::string sText;
  if (!cFileSystem::FileExists(path) || cDataManager::ReadText(&sText, path) != 0) return;
  m_vHistory = SplitString(sText, "\n");
  // One past the last entry means that none is picked, so the first Up shows the newest command.
  m_iHistoryPosition = static_cast<int>(m_vHistory.size());
}

void cConsole::Print(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
                     const cFormatArg& a4) {
  AddText(Format(pFormat, a1, a2, a3, a4));
}

void cConsole::AddText(std::string_view sText) {
  // The last line is the pending one shown by the previous text, which this one continues.
  if (!m_vLines.empty() && !m_sPending.empty()) m_vLines.pop_back();
  for (const char c : sText) {
    if (c == '\n' || c == '\r') {
      m_vLines.push_back(std::move(m_sPending));
      m_sPending.clear();
    } else {
      m_sPending += c;
    }
  }
  // The unfinished line is stored as a copy so that it shows at once: "ab" followed by "c\n"
  // stores "ab", takes it out again and stores "abc".
  if (!m_sPending.empty()) m_vLines.push_back(m_sPending);
  m_iView = GetLineCount();
}

bool cConsole::Execute(const std::string& sCommand) { return cScript::DoString(sCommand) == 0; }

void cConsole::Toggle() {
  // A press between the two ends turns the panel round where it stands. With a full height of 600
  // the speed flips between 1200 and -1200 units per second.
  if (m_fOpenHeight <= 0.0f)
    m_fSlideSpeed = kOpeningRate * m_fFullHeight;
  else if (m_fOpenHeight >= m_fFullHeight)
    m_fSlideSpeed = -kOpeningRate * m_fFullHeight;
  else
    m_fSlideSpeed = -m_fSlideSpeed;
}

bool cConsole::OnChar(int iChar) {
  if (iChar == kConsoleToggle) {
    Toggle();
    return true;
  }
  if (IsClosed()) return false;
  const cFont* pFont = cFont::Find(kConsoleFont);
  const auto uCode = static_cast<std::uint32_t>(iChar);
  // Surrogate halves are not valid code points and utf8::append refuses them, so they are dropped
  // here but still count as taken.
  if (pFont && pFont->HasGlyph(uCode) && !IsSurrogate(iChar)) InsertCharacter(static_cast<char32_t>(uCode));
  return true;
}

void cConsole::InsertCharacter(char32_t cCode) {
  if (static_cast<std::size_t>(GetEditLength()) >= kMaxEditLength) return;
  std::string sEncoded;
  utf8::append(cCode, std::back_inserter(sEncoded));
  m_sEditLine.insert(ByteOffset(m_sEditLine, m_iCaret), sEncoded);
  ++m_iCaret;
}

int cConsole::GetEditLength() const { return static_cast<int>(Utf8Length(m_sEditLine)); }

void cConsole::SetEditLine(const std::string& sText) {
  m_sEditLine = sText;
  m_iCaret = GetEditLength();
}

bool cConsole::OnKeyDown(int iKey) {
  if (IsClosed()) return false;
  switch (iKey) {
    case kKeyBackspace:
      // The caret steps back first, so with the caret at 3 the character erased is index 2.
      if (m_iCaret > 0) m_sEditLine = Utf8EraseRange(m_sEditLine, static_cast<std::size_t>(--m_iCaret), 1);
      break;
    case kKeyTab:
      CompleteFromHistory();
      break;
    case kKeyEnter:
      RunEditLine();
      break;
    case kKeyPageUp:
      ScrollUp(IsKeyHeld(kKeyLeftControl));
      break;
    case kKeyPageDown:
      ScrollDown(IsKeyHeld(kKeyLeftControl));
      break;
    case kKeyEnd:
      m_iCaret = GetEditLength();
      break;
    case kKeyHome:
      m_iCaret = 0;
      break;
    case kKeyLeft:
      if (m_iCaret > 0) --m_iCaret;
      break;
    case kKeyUp:
      StepHistory(-1);
      break;
    case kKeyRight:
      if (m_iCaret < GetEditLength()) ++m_iCaret;
      break;
    case kKeyDown:
      StepHistory(1);
      break;
    case kKeyDelete:
      if (m_iCaret < GetEditLength())
        m_sEditLine = Utf8EraseRange(m_sEditLine, static_cast<std::size_t>(m_iCaret), 1);
      break;
    default:
      break;
  }
  return true;
}

void cConsole::CompleteFromHistory() {
  // The newest match wins. An empty edit line is a prefix of every entry and so brings back the
  // last one.
  for (auto it = m_vHistory.rbegin(); it != m_vHistory.rend(); ++it) {
    if (it->starts_with(m_sEditLine)) {
      SetEditLine(*it);
      return;
    }
  }
}

void cConsole::RunEditLine() {
  // Copied so that the edit line is already empty while the command runs. A command that fails
  // still enters the history, one equal to the last entry does not.
  const std::string sCommand = m_sEditLine;
  m_sEditLine.clear();
  m_iCaret = 0;
  Execute(sCommand);
  if (!sCommand.empty() && (m_vHistory.empty() || m_vHistory.back() != sCommand))
    m_vHistory.push_back(sCommand);
  m_iHistoryPosition = static_cast<int>(m_vHistory.size());
}

void cConsole::ScrollUp(bool bToOldest) {
  if (bToOldest) {
    m_iView = std::max(std::min(m_iPageLines - 1, GetLineCount()), 0);
    return;
  }
  m_iView = std::max(std::min(std::max(m_iView - 1, m_iPageLines - 1), GetLineCount()), 0);
}

void cConsole::ScrollDown(bool bToNewest) {
  m_iView = bToNewest ? GetLineCount() : std::min(m_iView + 1, GetLineCount());
}

void cConsole::StepHistory(int iStep) {
  const int iSize = static_cast<int>(m_vHistory.size());
  if (iStep < 0 && m_iHistoryPosition > 0) --m_iHistoryPosition;
  if (iStep > 0 && m_iHistoryPosition < iSize) ++m_iHistoryPosition;
  // At the history size no entry is picked: stepping down to it empties the edit line, while
  // stepping up in an empty history keeps the text and moves the caret to its end.
  const bool bEntry = m_iHistoryPosition >= 0 && m_iHistoryPosition < iSize;
  if (bEntry)
    SetEditLine(m_vHistory[static_cast<std::size_t>(m_iHistoryPosition)]);
  else if (iStep > 0)
    SetEditLine("");
  else
    m_iCaret = GetEditLength();
}

}  // namespace qel
