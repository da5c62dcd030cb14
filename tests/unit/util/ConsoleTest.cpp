/*
 * Drives the console as the game would, through characters, keys, printed text and timed draws,
 * and reads back its lines, edit line, caret, history and vertices. The fixture gives each test a
 * fresh static folder, a console font with equal cells and a fake Control key. Most tests first
 * open the panel, since a closed console refuses everything but the toggle. Tests that need a
 * history file write it first and then make a console of their own, because the history is read
 * when a console is constructed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/script/Script.h"
#include "engine/log/Console.h"
#include "engine/util/Log.h"
#include "engine/util/PathValues.h"
#include "engine/util/Utf8.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace {

using qel::cConsole;
using Lines = std::vector<std::string>;

constexpr float kLineHeight = 16.0f;  // of the test's console font

// The console font with a glyph for every printable ASCII character and "é", 8 units a cell.
void MakeConsoleFont() {
  qel::cFont* pFont = qel::cFont::Get(qel::kConsoleFont);
  pFont->Init(qel::kConsoleFont, "", kLineHeight);
  // The glyph is 14 high with 11 above the baseline, which leaves the 3 units below it that the
  // prompt test counts on.
  for (char c = ' '; c <= '~'; ++c) pFont->AddGlyph({std::string(1, c), 0, 0, 8, 14, 0, 11, 8, 0});
  pFont->AddGlyph({"é", 0, 0, 8, 14, 0, 11, 8, 0});
}

// Stands in for the keyboard: a test sets it, and the console asks for it through ControlHeld,
// which Open installs as the key query.
bool s_bControlHeld = false;
bool ControlHeld(int iKey) { return iKey == qel::kKeyLeftControl && s_bControlHeld; }

// {StaticPath} in a fresh folder for the length of a test, set before any console is made.
class cStaticFolder {
 public:
  // The saved path is taken before the body overwrites it, and the destructor puts it back while
  // the folder still exists, since members are destroyed after the body has run.
  cStaticFolder() : m_sSaved(qel::g_sStaticPath) { qel::g_sStaticPath = m_Folder / "static"; }
  ~cStaticFolder() { qel::g_sStaticPath = m_sSaved; }
  cStaticFolder(const cStaticFolder&) = delete;
  cStaticFolder& operator=(const cStaticFolder&) = delete;

  qel::test::cTempFolder m_Folder;

 private:
  std::string m_sSaved;
};

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    // The flag outlives a test, and the paging test ends with it set, so it is reset here.
    s_bControlHeld = false;
    MakeConsoleFont();
  }
  // Fonts live in a global map, so the test font is dropped before the next test makes its own.
  ~ConsoleTest() override { qel::ClearFontMap(); }

  // Opens the panel fully: the toggle, then a draw that slides it all the way.
  void Open(cConsole& console) {
    console.SetSpriteBatch(&m_Batch);
    console.SetKeyHeldQuery(ControlHeld);
    console.OnChar(qel::kConsoleToggle);
    // One second is twice the half second the slide takes, and the panel stops at its full height
    // of 640.
    console.Draw(1.0f);
  }

  // Types the characters of a UTF-8 text.
  static void Type(cConsole& console, const std::string& sText) {
    // NextCodePoint moves p past the character it decodes, so "é" arrives as one OnChar call
    // although it has two bytes.
    const char* p = sText.data();
    while (p < sText.data() + sText.size())
      console.OnChar(static_cast<int>(qel::NextCodePoint(p, sText.data() + sText.size())));
  }

  std::string History() const { return qel::test::ReadWholeFile(m_Folder / "static/conf/concom.txt"); }

  // Must stay ahead of m_Console: members are constructed in order of declaration, and the console
  // has to find the temporary static path already set.
  cStaticFolder m_Static;
  qel::test::cTempFolder& m_Folder = m_Static.m_Folder;
  qel::cSpriteBatch m_Batch;
  // Screen width and height, then the height of the fully open panel.
  cConsole m_Console{1366.0f, 768.0f, 640.0f};
};

// Texts printed one after the other, and the lines they leave.
struct tPrintCase {
  std::vector<std::string> m_vTexts;
  Lines m_vLines;
};

// A text without a line end leaves its line open for the next text to continue. "\r" and "\n" each
// end a line, so "\r\n" leaves an empty one between "x" and "y". An empty text starts no line.
TEST_F(ConsoleTest, PrintedTextsBecomeLines) {
  const tPrintCase cases[] = {
      {{"a", "b\n"}, {"ab"}},
      {{"a", "b\n", "c"}, {"ab", "c"}},
      {{"x\r\ny"}, {"x", "", "y"}},
      {{"one\ntwo\n"}, {"one", "two"}},
      {{"\n"}, {""}},
      {{"a", "b", "c"}, {"abc"}},
      {{"a\n", "", "b"}, {"a", "b"}},
  };
  for (const tPrintCase& test : cases) {
    cConsole console(1366.0f, 768.0f, 640.0f);
    for (const std::string& sText : test.m_vTexts) console.AddText(sText);
    EXPECT_EQ(console.GetLines(), test.m_vLines) << test.m_vTexts.front();
    // The view is the index just past the last line shown, so it follows the newest line.
    EXPECT_EQ(console.GetView(), console.GetLineCount());
  }
}

TEST_F(ConsoleTest, PrintFormatsItsArguments) {
  m_Console.Print("%s = %i%%", "count", 5);
  // Ends the open line without adding an empty one.
  m_Console.Print("\n");
  EXPECT_EQ(m_Console.GetLines(), (Lines{"count = 5%"}));
}

TEST_F(ConsoleTest, LogLinesReachTheConsoleWithTheirColours) {
  qel::cLog log(1366.0f, 768.0f);
  // The call names no log, yet it reaches the console of the log just constructed. The colour
  // codes stay in the stored line as plain text.
  qel::LogWarning("cGUI", "Window with name '%s' not found!", "menu");
  log.Print("  {ExePath} = %s\n", "/opt/game");
  ASSERT_NE(log.GetConsole(), nullptr);
  EXPECT_EQ(log.GetConsole()->GetLines(),
            (Lines{"^7cGUI^6: ^5Window with name 'menu' not found!", "  {ExePath} = /opt/game"}));
  EXPECT_FLOAT_EQ(log.GetConsole()->GetFullHeight(), 640.0f);
}

TEST_F(ConsoleTest, HistoryIsReadFromTheDataFolderWithoutEmptyLines) {
  m_Folder.Write("static/conf/concom.txt", "help\n\nhello\n");
  cConsole console(1366.0f, 768.0f, 640.0f);
  EXPECT_EQ(console.GetHistory(), (Lines{"help", "hello"}));
  // The position starts one past the newest entry, so the first Up shows that entry.
  EXPECT_EQ(console.GetHistoryPosition(), 2);
}

TEST_F(ConsoleTest, HistoryGrowsInMemoryAndTheDataFileIsLeftAlone) {
  m_Folder.Write("static/conf/concom.txt", "old = 1\n");
  {
    // The inner scope destroys this console before the file is compared, so a write at destruction
    // would show up as well.
    cConsole console(1366.0f, 768.0f, 640.0f);
    Open(console);
    for (const char* pCommand : {"a = 1", "a = 1", "", "b = 2"}) {
      Type(console, pCommand);
      console.OnKeyDown(qel::kKeyEnter);
    }
    // A repeat of the newest entry and an empty line are not kept.
    EXPECT_EQ(console.GetHistory(), (Lines{"old = 1", "a = 1", "b = 2"}));
  }
  EXPECT_EQ(History(), "old = 1\n");
  cConsole reread(1366.0f, 768.0f, 640.0f);
  EXPECT_EQ(reread.GetHistory(), (Lines{"old = 1"}));
}

TEST_F(ConsoleTest, WithoutADataFolderNoHistoryFileIsTouched) {
  // With the path cleared, entered lines are still remembered in memory. The fixture puts the
  // saved path back at the end.
  qel::g_sStaticPath.clear();
  cConsole console(1366.0f, 768.0f, 640.0f);
  Open(console);
  Type(console, "c = 3");
  console.OnKeyDown(qel::kKeyEnter);
  EXPECT_EQ(console.GetHistory(), (Lines{"c = 3"}));
}

TEST_F(ConsoleTest, EnterRunsTheLineAsLua) {
  qel::test::cScopedRecordingLog log;
  // The script must exist before Enter runs a line in it, and it is destroyed at the end so that
  // its globals do not reach other tests.
  qel::CreateScript();
  Open(m_Console);
  Type(m_Console, "answer = 6 * 7");
  m_Console.OnKeyDown(qel::kKeyEnter);
  // The default of 0 differs from 42, so the value can come only from the line having run.
  EXPECT_EQ(qel::cScript::GetInt("answer", 0), 42);
  EXPECT_EQ(m_Console.GetEditLine(), "");
  EXPECT_EQ(m_Console.GetCaret(), 0);
  // A line that does not compile reports false and leaves the script usable, as the next call
  // shows.
  EXPECT_FALSE(m_Console.Execute("this is not lua"));
  EXPECT_TRUE(m_Console.Execute("answer = 1"));
  qel::DestroyScript();
}

// An edit line with the caret, a key, and the edit line and caret after it.
struct tEditCase {
  const char* m_pName;
  std::string m_sLine;
  // Counted in characters, not bytes: in "aéb" a caret of 2 stands after "é", and Backspace there
  // removes both of its bytes and moves the caret to 1.
  int m_iCaret;
  int m_iKey;
  std::string m_sAfter;
  int m_iCaretAfter;
};

TEST_F(ConsoleTest, EditKeys) {
  const tEditCase cases[] = {
      {"backspace", "abc", 2, qel::kKeyBackspace, "ac", 1},
      {"backspace at start", "abc", 0, qel::kKeyBackspace, "abc", 0},
      {"backspace after a two-byte character", "aéb", 2, qel::kKeyBackspace, "ab", 1},
      {"delete", "abc", 1, qel::kKeyDelete, "ac", 1},
      {"delete at end", "abc", 3, qel::kKeyDelete, "abc", 3},
      {"delete a two-byte character", "aéb", 1, qel::kKeyDelete, "ab", 1},
      {"home", "abc", 2, qel::kKeyHome, "abc", 0},
      {"end counts characters", "aéb", 0, qel::kKeyEnd, "aéb", 3},
      {"left", "abc", 2, qel::kKeyLeft, "abc", 1},
      {"left at start", "abc", 0, qel::kKeyLeft, "abc", 0},
      {"right", "abc", 1, qel::kKeyRight, "abc", 2},
      {"right at end", "abc", 3, qel::kKeyRight, "abc", 3},
      {"other key", "abc", 1, 'A', "abc", 1},
  };
  for (const tEditCase& test : cases) {
    cConsole console(1366.0f, 768.0f, 640.0f);
    Open(console);
    Type(console, test.m_sLine);
    ASSERT_EQ(console.GetEditLine(), test.m_sLine) << test.m_pName;
    // Typing leaves the caret at the end, so it is placed by going Home and then right one
    // character at a time.
    console.OnKeyDown(qel::kKeyHome);
    for (int i = 0; i < test.m_iCaret; ++i) console.OnKeyDown(qel::kKeyRight);
    // An open console takes the key even when it changes nothing, as with "A" or Left at the
    // start.
    EXPECT_TRUE(console.OnKeyDown(test.m_iKey)) << test.m_pName;
    EXPECT_EQ(console.GetEditLine(), test.m_sAfter) << test.m_pName;
    EXPECT_EQ(console.GetCaret(), test.m_iCaretAfter) << test.m_pName;
  }
}

TEST_F(ConsoleTest, CharactersAreTypedAtTheCaret) {
  Open(m_Console);
  Type(m_Console, "ac");
  // Puts the caret between "a" and "c", at 1; the typed "b" then moves it to 2.
  m_Console.OnKeyDown(qel::kKeyLeft);
  EXPECT_TRUE(m_Console.OnChar('b'));
  EXPECT_EQ(m_Console.GetEditLine(), "abc");
  EXPECT_EQ(m_Console.GetCaret(), 2);
  // A character the font cannot draw is taken and ignored.
  EXPECT_TRUE(m_Console.OnChar(0x4E2D));
  EXPECT_EQ(m_Console.GetEditLine(), "abc");
}

// The typed text is matched as a prefix, newest entry first. "he" fits both entries and becomes
// "hello", "help" fits only the older one, "z" fits none and stays, and an empty line takes the
// newest entry.
TEST_F(ConsoleTest, TabCompletesFromTheNewestMatchingEntry) {
  m_Folder.Write("static/conf/concom.txt", "help\nhello\n");
  const std::pair<std::string, std::string> cases[] = {
      {"he", "hello"}, {"help", "help"}, {"z", "z"}, {"", "hello"}};
  for (const auto& [sTyped, sCompleted] : cases) {
    cConsole console(1366.0f, 768.0f, 640.0f);
    Open(console);
    Type(console, sTyped);
    console.OnKeyDown(qel::kKeyTab);
    EXPECT_EQ(console.GetEditLine(), sCompleted) << sTyped;
    EXPECT_EQ(console.GetCaret(), static_cast<int>(sCompleted.size())) << sTyped;
  }
}

// With two entries the position starts at 2. Up goes to 1, then 0, and stays there; Down goes to
// 1, then to 2, which is past the newest entry and empties the line.
TEST_F(ConsoleTest, UpStopsAtTheOldestAndDownPastTheNewestEmptiesTheLine) {
  m_Folder.Write("static/conf/concom.txt", "first\nsecond\n");
  cConsole console(1366.0f, 768.0f, 640.0f);
  Open(console);
  const std::pair<int, std::string> steps[] = {
      {qel::kKeyUp, "second"},   {qel::kKeyUp, "first"}, {qel::kKeyUp, "first"},
      {qel::kKeyDown, "second"}, {qel::kKeyDown, ""},    {qel::kKeyDown, ""},
  };
  for (const auto& [iKey, sLine] : steps) {
    console.OnKeyDown(iKey);
    EXPECT_EQ(console.GetEditLine(), sLine);
    EXPECT_EQ(console.GetCaret(), static_cast<int>(sLine.size()));
  }
}

TEST_F(ConsoleTest, PagingMovesTheViewWithinTheLines) {
  Open(m_Console);  // 640 / 16 = 40 page lines
  ASSERT_EQ(m_Console.GetPageLines(), 40);
  for (int i = 0; i < 100; ++i) m_Console.Print("line %i\n", i);
  ASSERT_EQ(m_Console.GetView(), 100);
  // Without Control a page key moves the view by a single line, and Page Down stops at the line
  // count.
  m_Console.OnKeyDown(qel::kKeyPageUp);
  EXPECT_EQ(m_Console.GetView(), 99);
  m_Console.OnKeyDown(qel::kKeyPageDown);
  m_Console.OnKeyDown(qel::kKeyPageDown);
  EXPECT_EQ(m_Console.GetView(), 100);
  s_bControlHeld = true;
  // With Control the key jumps to the far end: from 100 to 39 is 61 lines, more than a page of 40.
  m_Console.OnKeyDown(qel::kKeyPageUp);
  EXPECT_EQ(m_Console.GetView(), 39);
  s_bControlHeld = false;
  m_Console.OnKeyDown(qel::kKeyPageUp);
  EXPECT_EQ(m_Console.GetView(), 39);  // the oldest page stays full
  s_bControlHeld = true;
  m_Console.OnKeyDown(qel::kKeyPageDown);
  EXPECT_EQ(m_Console.GetView(), 100);
}

TEST_F(ConsoleTest, ClosedConsoleTakesOnlyTheToggle) {
  EXPECT_FALSE(m_Console.OnKeyDown(qel::kKeyEnter));
  EXPECT_FALSE(m_Console.OnChar('a'));
  // The toggle opens the console but is not typed into the edit line.
  EXPECT_TRUE(m_Console.OnChar(qel::kConsoleToggle));
  EXPECT_EQ(m_Console.GetEditLine(), "");
}

TEST_F(ConsoleTest, PanelSlidesOpenInHalfASecondAndTheToggleReversesIt) {
  m_Console.SetSpriteBatch(&m_Batch);
  m_Console.OnChar(qel::kConsoleToggle);
  // 640 units in half a second. The sign gives the direction: positive opens, negative closes.
  EXPECT_FLOAT_EQ(m_Console.GetSlideSpeed(), 1280.0f);
  EXPECT_TRUE(m_Console.Draw(0.25f));
  // A quarter of a second at 1280 is 320 units, which holds 20 lines of 16.
  EXPECT_FLOAT_EQ(m_Console.GetOpenHeight(), 320.0f);
  EXPECT_EQ(m_Console.GetPageLines(), 20);
  m_Console.OnChar(qel::kConsoleToggle);  // half open: back the way it came
  EXPECT_FLOAT_EQ(m_Console.GetSlideSpeed(), -1280.0f);
  // Half a second would move 640 units, but 320 are left: the height stops at 0, the speed is
  // cleared, and Draw returns false for a panel that is shut.
  EXPECT_FALSE(m_Console.Draw(0.5f));
  EXPECT_FLOAT_EQ(m_Console.GetOpenHeight(), 0.0f);
  EXPECT_FLOAT_EQ(m_Console.GetSlideSpeed(), 0.0f);
  m_Console.OnChar(qel::kConsoleToggle);
  m_Console.Draw(2.0f);
  EXPECT_FLOAT_EQ(m_Console.GetOpenHeight(), 640.0f);
  m_Console.OnChar(qel::kConsoleToggle);  // fully open: closes
  EXPECT_FLOAT_EQ(m_Console.GetSlideSpeed(), -1280.0f);
}

TEST_F(ConsoleTest, WithoutItsFontThePanelNeitherMovesNorDraws) {
  // Removes the font the fixture made, so that the toggle is accepted but Draw has nothing to
  // measure or draw with.
  qel::ClearFontMap();
  m_Console.SetSpriteBatch(&m_Batch);
  m_Console.OnChar(qel::kConsoleToggle);
  EXPECT_FALSE(m_Console.Draw(0.25f));
  EXPECT_FLOAT_EQ(m_Console.GetOpenHeight(), 0.0f);
}

TEST_F(ConsoleTest, PromptSitsOnThePanelsEdgeAndLinesClimbAboveIt) {
  Open(m_Console);
  m_Console.Print("old\nnew\n");
  Type(m_Console, "x");
  // Drops the quads of the draw in Open; the draw of 0 seconds below then adds the text without
  // moving the panel.
  m_Batch.Clear();
  ASSERT_TRUE(m_Console.Draw(0.0f));
  // Prompt ">x", the caret and the two lines, newest first: one quad a glyph.
  ASSERT_EQ(m_Batch.GetVertexCount(), 6 * (2 + 1 + 3 + 3));
  // The y axis points up and the panel hangs from the top of the screen, so its lower edge is at
  // 768 - 640 = 128 and the prompt's baseline at 131.
  const float fBaseline = 768.0f - 640.0f + 3.0f;  // the glyphs reach 3 below their baseline
  const qel::tSpriteVertex* pVertices = m_Batch.GetVertices();
  // The lowest y of the six vertices of a quad, whichever corner comes first. Quads 0 and 1 are
  // the prompt, 2 the caret, 3 to 5 "new" and 6 to 8 "old".
  auto Bottom = [&](int iQuad) {
    float fBottom = pVertices[iQuad * 6].m_fY;
    for (int i = 1; i < 6; ++i) fBottom = std::min(fBottom, pVertices[iQuad * 6 + i].m_fY);
    return fBottom;
  };
  EXPECT_FLOAT_EQ(Bottom(0), fBaseline - 3.0f);                    // ">"
  // One line height above the prompt: 128 + 16 = 144. "old" follows at 160.
  EXPECT_FLOAT_EQ(Bottom(3), fBaseline + kLineHeight - 3.0f);      // "new"
  EXPECT_FLOAT_EQ(Bottom(6), fBaseline + 2 * kLineHeight - 3.0f);  // "old"
  // Alpha comes first: the prompt is opaque white, the printed lines opaque yellow.
  EXPECT_EQ(pVertices[0].m_uColour, 0xFFFFFFFFu);
  EXPECT_EQ(pVertices[3 * 6].m_uColour, 0xFFFFFF00u);
}

}  // namespace
