/*
 * Checks the log's two layers against real files in temporary folders. The first tests drive
 * cHtmlLog directly and compare the page, minus its fixed header, with the expected markup. The
 * LogTest fixture then points the application folder at a fresh place and runs cLog, comparing
 * both its page and its standard error output. The closing tags appear only once a log is
 * destroyed, so a test either reads while it is open or ends its scope first.
 */
#include <gtest/gtest.h>

#include "engine/log/HtmlLog.h"
#include "engine/util/Log.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"

namespace qel {
namespace {

using test::ReadWholeFile;

constexpr std::size_t kHeaderBytes = 588;  // the page's header of 17 lines
constexpr const char* kFooter = "</p></body>\n</html>\n";

// What the log wrote after its header.
std::string Body(const std::string& sPage) {
  // A page shorter than the header gives an empty body, where substr would throw.
  return sPage.size() < kHeaderBytes ? "" : sPage.substr(kHeaderBytes);
}

TEST(HtmlLog, WritesTheHeaderAndTheClosingTags) {
  test::cTempFolder folder;
  const std::string sPath = folder / "logs/_log.html";  // the missing folder is created
  {
    cHtmlLog log(sPath);
    ASSERT_TRUE(log.IsOpen());
    const std::string sHeader = ReadWholeFile(sPath);
    EXPECT_EQ(sHeader.size(), kHeaderBytes);
    EXPECT_EQ(std::count(sHeader.begin(), sHeader.end(), '\n'), 17);
    EXPECT_EQ(sHeader.find('\n'), sHeader.find(" \n") + 1);
    // The searched text is 11 bytes long, so this places it at the very end of the header.
    EXPECT_EQ(sHeader.rfind("<body><p> \n"), kHeaderBytes - 11);
  }
  // Leaving the inner scope destroyed the log, and that wrote the footer.
  EXPECT_EQ(Body(ReadWholeFile(sPath)), kFooter);
}

TEST(HtmlLog, WritesAMessageLineAndFlushesIt) {
  test::cTempFolder folder;
  cHtmlLog log(folder / "_log.html");
  log.WriteMessage("warning", "cGUI", "Window with name '%s' not found!", "menu");
  // Read while the log is still open: every write is flushed.
  EXPECT_EQ(Body(ReadWholeFile(folder / "_log.html")),
            "<span class='sender'>cGUI: </span><span class='warning'>Window with name &#39;menu&#39; not "
            "found!</span><br />\n");
}

TEST(HtmlLog, EscapesMarkupBlanksLineFeedsAndColourCodes) {
  // Blanks become non-breaking only in runs or at the start of the text. A caret takes the next
  // character with it: 4 opens a red span, 6 and 9 leave no markup, and of ^FF0000FF only ^F goes.
  // An open span is closed by the next colour or by a line feed.
  const std::pair<const char*, const char*> kCases[] = {
      {"a < b > c & d", "a &lt; b &gt; c &amp; d"},
      {"\"q\" 'a'", "&quot;q&quot; &#39;a&#39;"},
      {"two  blanks", "two&nbsp;&nbsp;blanks"},
      {"one blank", "one blank"},
      {" lead", "&nbsp;lead"},
      {"a   b", "a&nbsp;&nbsp;&nbsp;b"},
      {"line\nnext", "line<br />\nnext"},
      {"^4red^0black", "<span style='color:red'>red</span><span style='color:black'>black"},
      {"^4red\nplain", "<span style='color:red'>red</span><br />\nplain"},
      {"^6yellow", "yellow"},
      {"^9x", "x"},
      {"^FF0000FFtext", "F0000FFtext"},
      {"^^x", "x"},
      {"end^", "end"},
      {"\xC3\xA4\xE2\x82\xAC", "\xC3\xA4\xE2\x82\xAC"},
  };
  for (const auto& [pText, pExpected] : kCases) {
    // Each row needs a new page, since a colour span left open would carry over into the next
    // row's output.
    test::cTempFolder folder;
    cHtmlLog log(folder / "_log.html");
    // Passed as an argument, the text itself is not searched for conversions.
    log.Print("%s", pText);
    EXPECT_EQ(Body(ReadWholeFile(folder / "_log.html")), pExpected) << pText;
  }
}

TEST(HtmlLog, KeepsAColourSpanOpenIntoTheNextMessage) {
  test::cTempFolder folder;
  cHtmlLog log(folder / "_log.html");
  log.Print("^1blue");
  log.Print("^2green");
  // The second code closes the blue span before it opens its own; green stays open because no
  // colour or line feed follows.
  EXPECT_EQ(Body(ReadWholeFile(folder / "_log.html")),
            "<span style='color:blue'>blue</span><span style='color:green'>green");
}

TEST(HtmlLog, TakesTheClassFromTheLevelsCode) {
  const std::pair<const char*, const char*> kCases[] = {
      {"^4", "error"}, {"^5", "warning"}, {"^6", "text"}, {"^1", "text"}, {"", "text"}, {nullptr, "text"},
  };
  for (const auto& [pColour, pClass] : kCases) EXPECT_STREQ(cHtmlLog::ClassOf(pColour), pClass);
}

TEST(HtmlLog, StaysClosedWhenThePageCannotBeOpened) {
  test::cTempFolder folder;
  test::WriteWholeFile(folder / "file", "x");
  cHtmlLog log(folder / "file/_log.html");  // a file stands where the folder should be
  EXPECT_FALSE(log.IsOpen());
  // No expectation follows: the call only has to return although there is no page.
  log.Print("nothing");
}

// Runs the logger with {AppPath} in a fresh folder.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old value is saved before it is replaced, so that TearDown can give later tests the
    // folder they had.
    m_sSavedAppPath = g_sAppPath;
    g_sAppPath = m_Folder / "app";
  }
  void TearDown() override { g_sAppPath = m_sSavedAppPath; }

  std::string LogPage() const { return ReadWholeFile(m_Folder / "app/_log.html"); }

  test::cTempFolder m_Folder;
  std::string m_sSavedAppPath;
};

TEST_F(LogTest, SendsEachMessageToThePageAndToStandardError) {
  testing::internal::CaptureStderr();
  {
    cLog log(1366.0f, 768.0f);
    EXPECT_EQ(g_pLog, &log);
    LogError("cGame", "failed with %d", -3);
    LogWarning("File", "File %s not found on disk", "a<b>.png");
    LogInfo("cScript", "ran %s", "autoexec.lua");
    // Print adds neither sender nor line end; the text brings its own line feed, which becomes a
    // break on the page.
    g_pLog->Print("  {ExePath} = %s\n", "/opt/game");
  }
  // The logger registers itself in g_pLog while it lives and clears it when destroyed.
  EXPECT_EQ(g_pLog, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "cGame: failed with -3\nFile: File a<b>.png not found on disk\ncScript: ran autoexec.lua\n"
            "  {ExePath} = /opt/game\n");
  EXPECT_EQ(Body(LogPage()),
            "<span class='sender'>cGame: </span><span class='error'>failed with -3</span><br />\n"
            "<span class='sender'>File: </span><span class='warning'>File a&lt;b&gt;.png not found on "
            "disk</span><br />\n"
            "<span class='sender'>cScript: </span><span class='text'>ran autoexec.lua</span><br />\n"
            "&nbsp;&nbsp;{ExePath} = /opt/game<br />\n" +
                std::string(kFooter));
}

TEST_F(LogTest, RewritesThePageAtEveryStart) {
  {
    cLog first(1366.0f, 768.0f);
    LogInfo("cGame", "first run");
  }
  { cLog second(1366.0f, 768.0f); }
  // Only the footer is left, so the second start dropped the first run's message.
  EXPECT_EQ(Body(LogPage()), kFooter);
}

TEST_F(LogTest, WritesNothingWhileNoLoggerExists) {
  testing::internal::CaptureStderr();
  LogError("cGame", "lost %d", 1);
  LogWarning("cGame", "lost");
  LogInfo("cGame", "lost");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(LogPage(), "");
}

TEST_F(LogTest, WritesNoPageWithoutAnApplicationFolder) {
  // SetUp has filled this path, so it must be emptied before cLog is built, which is when the page
  // would be opened.
  g_sAppPath.clear();
  testing::internal::CaptureStderr();
  {
    cLog log(1366.0f, 768.0f);
    EXPECT_FALSE(log.HasHtmlLog());
    LogWarning("cGame", "still on the console");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "cGame: still on the console\n");
}

}  // namespace
}  // namespace qel
