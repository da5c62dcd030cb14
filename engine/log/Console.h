#pragma once
// The developer console: a panel that slides in over the top of the virtual screen, shows every
// log line with its colour codes and runs a typed line as Lua code. It keeps the commands typed in
// a history, read from {StaticPath}/conf/concom.txt at start (the file belongs to the data folder
// and is never written).
//
// The line store, the edit line and the history live here; Draw (ConsoleDraw.cpp) is the only part
// that renders.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Format.h"
#include "engine/platform/api/Keys.h"

namespace qel {

class cFont;
class cSpriteBatch;

inline constexpr const char* kConsoleFont = "system16";  // the font the console draws with
inline constexpr const char* kConsoleHistory = "{StaticPath}/conf/concom.txt";  // one command a line
inline constexpr char kConsoleToggle = '`';          // the character that opens and closes the panel
inline constexpr std::size_t kMaxEditLength = 1000;  // characters of the edit line; more are ignored

class cConsole {
 public:
  // Whether a key is held down right now, by its virtual-key number.
  using tKeyHeldQuery = bool (*)(int iKey);

  // Empty and closed; reads the history. The sizes are in virtual units.
  cConsole(float fWidth, float fHeight, float fFullHeight);
  cConsole(const cConsole&) = delete;
  cConsole& operator=(const cConsole&) = delete;
  virtual ~cConsole() = default;

  // Formats the text and appends it (AddText).
  void Print(const char* pFormat, const cFormatArg& a1 = g_EmptyFormatArg,
             const cFormatArg& a2 = g_EmptyFormatArg, const cFormatArg& a3 = g_EmptyFormatArg,
             const cFormatArg& a4 = g_EmptyFormatArg);
  // Appends a text: a line feed or a carriage return ends a line; a text without a line end stays
  // pending and the next text goes on in the same line.
  void AddText(std::string_view sText);

  // True when taken: every key while the panel is at least partly open.
  bool OnKeyDown(int iKey);
  // The toggle character opens or closes the panel at any time; while open every character is
  // taken, and one the console font can draw is typed into the edit line.
  bool OnChar(int iChar);
  // Slides the panel by the frame time and draws it; true when something was drawn.
  bool Draw(float fFrameTime);
  // Runs the text as Lua code; true when it ran without error (errors reach the log).
  bool Execute(const std::string& sCommand);

  // The batch the panel is drawn with (not owned); without one nothing is drawn.
  void SetSpriteBatch(cSpriteBatch* pBatch) { m_pBatch = pBatch; }
  // Where Page Up and Page Down learn whether the left Ctrl key is held; without one it is not.
  void SetKeyHeldQuery(tKeyHeldQuery pQuery) { m_pKeyHeld = pQuery; }

  const std::vector<std::string>& GetLines() const { return m_vLines; }
  int GetLineCount() const { return static_cast<int>(m_vLines.size()); }
  int GetView() const { return m_iView; }
  int GetPageLines() const { return m_iPageLines; }
  const std::vector<std::string>& GetHistory() const { return m_vHistory; }
  int GetHistoryPosition() const { return m_iHistoryPosition; }
  const std::string& GetEditLine() const { return m_sEditLine; }
  int GetCaret() const { return m_iCaret; }
  float GetOpenHeight() const { return m_fOpenHeight; }
  float GetSlideSpeed() const { return m_fSlideSpeed; }
  float GetFullHeight() const { return m_fFullHeight; }
  bool IsClosed() const { return m_fOpenHeight <= 0.0f; }

 private:
  void ReadHistory();
  void Toggle();
  void RunEditLine();
  void CompleteFromHistory();
  void ScrollUp(bool bToOldest);
  void ScrollDown(bool bToNewest);
  void StepHistory(int iStep);
  void SetEditLine(const std::string& sText);
  void InsertCharacter(char32_t cCode);
  bool IsKeyHeld(int iKey) const { return m_pKeyHeld && m_pKeyHeld(iKey); }
  int GetEditLength() const;
  // Moves the panel by the frame time; false while it stays closed.
  bool Slide(float fFrameTime, float fLineHeight);
  void DrawPanel(const cFont& font, float fLineHeight);

  std::vector<std::string> m_vLines;  // oldest first, no limit
  std::string m_sPending;             // the last line while it has no line end yet
  int m_iPageLines = 0;               // lines that fit in the panel as it stands
  int m_iView = 0;                    // one past the newest line shown
  std::vector<std::string> m_vHistory;
  int m_iHistoryPosition = 0;  // the history size while no entry is picked
  std::string m_sEditLine;     // UTF-8
  int m_iCaret = 0;            // in characters
  float m_fOpenHeight = 0.0f;  // virtual units, 0 when closed
  float m_fSlideSpeed = 0.0f;  // units per second: positive opening, negative closing
  float m_fWidth;
  float m_fHeight;
  float m_fFullHeight;
  cSpriteBatch* m_pBatch = nullptr;
  tKeyHeldQuery m_pKeyHeld = nullptr;
};

}  // namespace qel
