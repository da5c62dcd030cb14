/*
 * Tests the script system that wraps one global Lua state: creating and destroying it, running
 * text and files, reading globals with defaults, and stopping scripts that exceed a limit. The
 * base fixture creates the state and empties the recording log, so a test starts with no globals
 * of its own and no lines. One derived fixture places scripts under the app path, where the user
 * limits apply, and another passes the level limits to luafile directly. Most checks read a global
 * after the run and count the warnings that it left.
 */
#include <gtest/gtest.h>

#include <climits>
#include <lua.hpp>

#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace {

using qel::cScript;
using qel::kLogWarning;

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qel::CreateScript());
    // Creating the state logs a line of its own, which would spoil the tests that expect an empty
    // log or an exact number of lines.
    m_Log->m_vLines.clear();
  }
  void TearDown() override { qel::DestroyScript(); }

  int Warnings() const {
    int iCount = 0;
    // The comparison gives 0 or 1, so the sum is the number of lines in the warning colour,
    // whoever sent them.
    for (const auto& line : m_Log->m_vLines) iCount += line.m_sColour == kLogWarning;
    return iCount;
  }

  qel::test::cScopedRecordingLog m_Log;
};

TEST_F(ScriptTest, EmptyTextRunsNothingAndLogsNothing) {
  EXPECT_EQ(cScript::DoString(""), 0);
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

TEST_F(ScriptTest, SyntaxErrorIsLoggedOnceAndNothingRuns) {
  // The text is compiled as a whole before it runs, so the valid first line has no effect either
  // and ran stays unset.
  EXPECT_EQ(cScript::DoString("ran = 1\nx = = 2"), LUA_ERRSYNTAX);
  ASSERT_EQ(m_Log->m_vLines.size(), 1u);
  EXPECT_EQ(m_Log->m_vLines[0].m_sSender, "cScript");
  EXPECT_EQ(m_Log->m_vLines[0].m_sColour, kLogWarning);
  EXPECT_NE(m_Log->m_vLines[0].m_sText.find("'='"), std::string::npos) << m_Log->m_vLines[0].m_sText;
  EXPECT_EQ(cScript::GetInt("ran", -1), -1);
}

TEST_F(ScriptTest, RunTimeErrorKeepsTheStatementsBeforeIt) {
  // Unlike a syntax error, this one comes up during the run: before is already set, after is not
  // reached.
  EXPECT_EQ(cScript::DoString("before = 1; error('boom'); after = 2"), LUA_ERRRUN);
  EXPECT_EQ(cScript::GetInt("before", 0), 1);
  EXPECT_EQ(cScript::GetInt("after", 0), 0);
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(ScriptTest, ErrorValueThatIsNoTextLogsAnEmptyLine) {
  // The error value is a table, which has no text form here. The failure is still logged, as one
  // warning with empty text.
  EXPECT_EQ(cScript::DoString("error({})"), LUA_ERRRUN);
  EXPECT_EQ(m_Log->CountText("cScript", kLogWarning, ""), 1);
}

TEST_F(ScriptTest, PrecompiledChunksAreRefused) {
  // string.dump returns the function in binary form. Running that string must fail, so loaded is
  // not set.
  ASSERT_EQ(cScript::DoString("chunk = string.dump(function() loaded = true end)"), 0);
  const std::string sChunk = cScript::GetString("chunk", "");
  ASSERT_FALSE(sChunk.empty());
  EXPECT_NE(cScript::DoString(sChunk), 0);
  EXPECT_FALSE(cScript::GetBool("loaded", false));
  EXPECT_EQ(Warnings(), 1);
}

struct tIntCase {
  const char* m_pLua;
  int m_iExpected;
};

TEST_F(ScriptTest, GetIntTruncatesTowardZeroAndTakesNumericStrings) {
  // Covers the edges of the conversion with 42 as the default. Fractions are cut, so -2.9 gives
  // -2; the text ' 0x10 ' is read as hexadecimal 16 despite its spaces. 1e20 and -1e20 are held at
  // INT_MAX and INT_MIN, and 0/0, which is not a number, gives the default.
  const tIntCase cases[] = {
      {"v = 2.9", 2},        {"v = -2.9", -2},       {"v = '7'", 7},  {"v = true", 42},
      {"v = nil", 42},       {"v = 'seven'", 42},    {"v = {}", 42},  {"v = ' 0x10 '", 16},
      {"v = 1e20", INT_MAX}, {"v = -1e20", INT_MIN}, {"v = 0/0", 42}, {"v = 2^31 - 1", INT_MAX},
  };
  for (const tIntCase& c : cases) {
    ASSERT_EQ(cScript::DoString(c.m_pLua), 0) << c.m_pLua;
    EXPECT_EQ(cScript::GetInt("v", 42), c.m_iExpected) << c.m_pLua;
  }
}

TEST_F(ScriptTest, GetBoolTakesOnlyBooleans) {
  ASSERT_EQ(cScript::DoString("yes = true; no = false; one = 1; text = 'true'"), 0);
  EXPECT_TRUE(cScript::GetBool("yes", false));
  EXPECT_FALSE(cScript::GetBool("no", true));
  // The number 1 is true in a Lua condition but is no boolean. Asking with both defaults shows
  // that the default comes back and not a converted value.
  EXPECT_FALSE(cScript::GetBool("one", false));
  EXPECT_TRUE(cScript::GetBool("one", true));
  EXPECT_FALSE(cScript::GetBool("text", false));
  EXPECT_TRUE(cScript::GetBool("missing", true));
}

TEST_F(ScriptTest, GetFloatAndGetStringConvertLikeLua) {
  // The doubled backslash leaves \0 for Lua to read, so t is three bytes long with a zero in the
  // middle.
  ASSERT_EQ(cScript::DoString("f = 0.25; s = '1.5'; n = 5; t = 'a\\0b'; b = true"), 0);
  EXPECT_FLOAT_EQ(cScript::GetFloat("f", 0.0f), 0.25f);
  EXPECT_FLOAT_EQ(cScript::GetFloat("s", 0.0f), 1.5f);
  // A boolean does not convert to a number, so the default is returned.
  EXPECT_FLOAT_EQ(cScript::GetFloat("b", -1.0f), -1.0f);
  EXPECT_EQ(cScript::GetString("n", ""), "5");
  // The length 3 must be given, since the constructor would otherwise stop at the zero byte.
  EXPECT_EQ(cScript::GetString("t", ""), std::string("a\0b", 3));
  EXPECT_EQ(cScript::GetString("b", "default"), "default");
  EXPECT_EQ(cScript::GetString("missing", "default"), "default");
}

TEST_F(ScriptTest, GettersLeaveTheStackAsTheyFoundIt) {
  ASSERT_EQ(cScript::DoString("n = 5; s = 'x'"), 0);
  // The calls below mix found, missing and wrongly typed values, because a getter could leave its
  // value on the stack on just one of those paths.
  const int iTop = lua_gettop(qel::g_pLuaState);
  cScript::GetBool("n", false);
  cScript::GetInt("s", 0);
  cScript::GetFloat("missing", 0.0f);
  cScript::GetString("n", "");
  EXPECT_EQ(lua_gettop(qel::g_pLuaState), iTop);
}

TEST_F(ScriptTest, GettersIgnoreGuardsOnTheGlobalsTable) {
  // With this guard an ordinary read of an undefined global raises an error. The getters must read
  // past it and return their defaults.
  ASSERT_EQ(cScript::DoString("setmetatable(_G, {__index = function(t, k) error('undefined ' .. k) end})"),
            0);
  EXPECT_EQ(cScript::GetInt("undefinedValue", 5), 5);
  EXPECT_EQ(cScript::GetString("undefinedValue", "d"), "d");
}

TEST_F(ScriptTest, SecondCreateFailsAndKeepsTheState) {
  ASSERT_EQ(cScript::DoString("kept = 3"), 0);
  // Kept to show that the refused second create neither replaces the state nor clears its globals.
  lua_State* pState = qel::g_pLuaState;
  EXPECT_FALSE(qel::CreateScript());
  EXPECT_EQ(m_Log->CountText("CreateScript", kLogWarning, "Script system already exists"), 1);
  EXPECT_EQ(qel::g_pLuaState, pState);
  EXPECT_EQ(cScript::GetInt("kept", 0), 3);
}

// Walks through the whole cycle in order: destroy, destroy again, read without a state, create. A
// getter without a state returns its default, here 9. The state made at the end is the one that
// TearDown destroys.
TEST_F(ScriptTest, DestroyWithoutStateFails) {
  EXPECT_TRUE(qel::DestroyScript());
  EXPECT_EQ(m_Log->CountText("DestroyScript", qel::kLogInfo, "Ok"), 1);
  EXPECT_EQ(qel::g_pLuaState, nullptr);
  EXPECT_FALSE(qel::DestroyScript());
  EXPECT_EQ(m_Log->CountText("DestroyScript", kLogWarning, "Script system does not exist"), 1);
  EXPECT_EQ(cScript::GetInt("anything", 9), 9);
  ASSERT_TRUE(qel::CreateScript());
  EXPECT_EQ(m_Log->CountText("cScript", qel::kLogInfo, "CreateScript: Ok"), 1);
}

TEST_F(ScriptTest, HooksLogTheLastArgument) {
  // Of two arguments the last is logged, and the number 12 is logged as text. The table and the
  // call without arguments each log an empty line, which makes the two empty warnings counted
  // below.
  ASSERT_EQ(cScript::DoString("_ALERT('first', 'alert text'); _ERROR(12); _ALERT({}); _ALERT()"), 0);
  EXPECT_EQ(m_Log->CountText("cScript", kLogWarning, "alert text"), 1);
  EXPECT_EQ(m_Log->CountText("cScript", kLogWarning, "12"), 1);
  EXPECT_EQ(m_Log->CountText("cScript", kLogWarning, ""), 2);
}

TEST_F(ScriptTest, PrintHookFormatsItsTextWithTheEngineFormatter) {
  qel::test::cLogCapture capture;
  // The text is used as a format, so %% prints a single percent sign. The table and the missing
  // argument print nothing, as the captured output holds just the first text.
  ASSERT_EQ(cScript::DoString("_QEL_PRINT('all 100%% done\\n'); _QEL_PRINT({}); _QEL_PRINT()"), 0);
  EXPECT_EQ(capture.Take(), "all 100% done\n");
}

TEST_F(ScriptTest, LuaFileThatCannotBeReadIsLoggedAndReportedAsOne) {
  qel::test::cTempFolder folder;
  // An empty file is treated like a missing one: luafile answers 1 and logs the path.
  const std::string sEmpty = folder.Write("empty.lua", "");
  const std::string sMissing = folder.GetPath() + "/missing.lua";
  EXPECT_EQ(qel::luafile(sMissing), 1);
  EXPECT_EQ(qel::luafile(sEmpty), 1);
  EXPECT_EQ(m_Log->CountText("cScript", kLogWarning, "luafile: error in file " + sMissing), 1);
  EXPECT_EQ(m_Log->CountText("cScript", kLogWarning, "luafile: error in file " + sEmpty), 1);
}

TEST_F(ScriptTest, LuaFileInUtf16OrWithAByteOrderMarkRunsLikeUtf8) {
  qel::test::cTempFolder folder;
  // The two bytes C3 BC are one letter in UTF-8. In the UTF-16 text below it is the pair FC 00,
  // low byte first, as the mark FF FE announces.
  const std::string sText = "name = 'W\xC3\xBCrfel'\n";
  std::string sUtf16 = "\xFF\xFE";
  // A plain ASCII letter becomes two bytes in UTF-16: its own code, then zero.
  for (const char c : std::string("name = 'W")) sUtf16 += std::string{c, '\0'};
  sUtf16 += std::string("\xFC\0", 2);
  for (const char c : std::string("rfel'\n")) sUtf16 += std::string{c, '\0'};
  EXPECT_EQ(qel::luafile(folder.Write("utf16.lua", sUtf16)), 0);
  EXPECT_EQ(cScript::GetString("name", ""), "W\xC3\xBCrfel");
  // Clears the name so that the second file has to set it again; otherwise the check would pass on
  // the first file's value.
  ASSERT_EQ(cScript::DoString("name = nil"), 0);
  EXPECT_EQ(qel::luafile(folder.Write("bom.lua", "\xEF\xBB\xBF" + sText)), 0);
  EXPECT_EQ(cScript::GetString("name", ""), "W\xC3\xBCrfel");
}

TEST_F(ScriptTest, LuaFileRunsAndNamesItselfInErrors) {
  qel::test::cTempFolder folder;
  EXPECT_EQ(qel::luafile(folder.Write("good.lua", "fromFile = 'yes'\n")), 0);
  EXPECT_EQ(cScript::GetString("fromFile", ""), "yes");
  // The mistake stands on the second line, so the message must start with the file's path followed
  // by ":2:".
  const std::string sBad = folder.Write("bad.lua", "a = 1\nb = = 2\n");
  EXPECT_EQ(qel::luafile(sBad), LUA_ERRSYNTAX);
  ASSERT_EQ(Warnings(), 1);
  EXPECT_EQ(m_Log->m_vLines.back().m_sText.rfind(sBad + ":2:", 0), 0u) << m_Log->m_vLines.back().m_sText;
}

// A file under {AppPath} is the user's to write and runs under the limits.
class UserScriptTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    m_sSavedAppPath = qel::g_sAppPath;
    // luafile decides by this path whether a file is the user's. It must point at the temporary
    // folder before RunUserFile is called.
    qel::g_sAppPath = m_App.GetPath();
  }
  void TearDown() override {
    // Restored here because the path is global and would otherwise send later tests to a folder
    // that is gone.
    qel::g_sAppPath = m_sSavedAppPath;
    ScriptTest::TearDown();
  }
  int RunUserFile(const std::string& sText) { return qel::luafile(m_App.Write("conf/settings.lua", sText)); }

  qel::test::cTempFolder m_App;
  std::string m_sSavedAppPath;
};

struct tRunaway {
  const char* m_pText;
  const char* m_pWarning;  // the end of the one warning
};

TEST_F(UserScriptTest, ALimitStopsTheFileAndNothingItSetIsKept) {
  // Two endless loops hit the instruction limit and two growing values the memory limit. The pcall
  // cases show that a script cannot catch the stop and carry on. In the third case the string
  // doubles from one byte, so about 25 rounds reach 33554432 bytes, which is 2^25.
  const tRunaway kCases[] = {
      {"early = 1 while true do end",
       " ran past 20000000 instructions and was stopped: its values are not used"},
      {"early = 1 while true do pcall(function() while true do end end) end",
       " ran past 20000000 instructions and was stopped: its values are not used"},
      {"early = 1 local s = 'x' while true do s = s .. s end",
       " asked for more than 33554432 bytes and was stopped: its values are not used"},
      {"early = 1 local t = {} while true do pcall(function() t[#t + 1] = ('x'):rep(1000) .. #t end) end",
       " asked for more than 33554432 bytes and was stopped: its values are not used"},
  };
  for (const tRunaway& runaway : kCases) {
    m_Log->m_vLines.clear();
    EXPECT_NE(RunUserFile(runaway.m_pText), 0) << runaway.m_pText;
    // early was assigned before the loop began, yet it reads as unset: a stopped file loses all
    // its globals, unlike one that ends with an error.
    EXPECT_EQ(cScript::GetInt("early", 0), 0) << runaway.m_pText;
    ASSERT_EQ(Warnings(), 1) << runaway.m_pText;
    EXPECT_EQ(m_Log->m_vLines.back().m_sText, m_App.GetPath() + "/conf/settings.lua" + runaway.m_pWarning);
    // The state goes on working, without the limits.
    EXPECT_EQ(cScript::DoString("n = 0 for i = 1, 1e7 do n = n + 1 end"), 0);
    // A round reads n, adds, writes and loops, so ten million rounds take well over the 20000000
    // instructions allowed to a user file.
    EXPECT_EQ(cScript::GetInt("n", 0), 10000000);
  }
}

TEST_F(UserScriptTest, ItsGlobalsAreKeptUpToAnErrorButItCannotGuardTheRealOnes) {
  // The guard makes the assignment to b fail, so the run ends in an error with a already set. It
  // sits on the table the file saw as _G, and the later checks find the real one without a
  // metatable.
  EXPECT_EQ(RunUserFile("a = 1\nsetmetatable(_G, {__newindex = function() error('x') end})\nb = 2"),
            LUA_ERRRUN);
  EXPECT_EQ(cScript::GetInt("a", 0), 1);
  EXPECT_EQ(cScript::GetInt("b", 0), 0);
  EXPECT_EQ(cScript::DoString("c = 3"), 0);
  EXPECT_EQ(cScript::GetInt("c", 0), 3);
  EXPECT_EQ(cScript::DoString("assert(getmetatable(_G) == nil)"), 0);
}

TEST_F(UserScriptTest, AFileOutsideTheAppFolderRunsUnlimited) {
  qel::test::cTempFolder data;
  // The same loop as above would exceed the user limit. This folder lies outside the app path, so
  // it runs to the end.
  EXPECT_EQ(qel::luafile(data.Write("conf/big.lua", "n = 0 for i = 1, 1e7 do n = n + 1 end")), 0);
  EXPECT_EQ(cScript::GetInt("n", 0), 10000000);
}

// A level's script runs in the state's own globals under the level limits: ended well, what it set
// is there for the later scripts; stopped, it leaves the globals as they were before it ran, its
// additions, its changes and a guard it put on them gone, and its memory given back.
class LimitedScriptTest : public ScriptTest {
 protected:
  int Run(const std::string& sText, qel::tScriptStop* pStop) {
    return qel::luafile(m_Data.Write("level/level600.lua", sText), qel::kLevelScriptLimits, pStop);
  }
  qel::test::cTempFolder m_Data;
};

TEST_F(LimitedScriptTest, EndedWellItsGlobalsStayInTheOneState) {
  ASSERT_EQ(cScript::DoString("earlier = 'kept'"), 0);
  // Starts with a wrong value on purpose, so the check below proves that luafile writes the result
  // on a good run too.
  qel::tScriptStop eStop = qel::kScriptStoppedMemory;
  // Bonus reads a global set before the file and one set by it. Calling it from later text shows
  // that both live in the same table.
  EXPECT_EQ(Run("start_food = 10 function Bonus() return earlier .. start_food end", &eStop), 0);
  EXPECT_EQ(eStop, qel::kScriptNotStopped);
  EXPECT_EQ(cScript::DoString("answer = Bonus()"), 0);
  EXPECT_EQ(cScript::GetString("answer", ""), "kept10");
  // An error ends it as any script: the statements before the error keep their effects.
  EXPECT_EQ(Run("before = 1 error('x') after = 2", &eStop), LUA_ERRRUN);
  EXPECT_EQ(eStop, qel::kScriptNotStopped);
  EXPECT_EQ(cScript::GetInt("before", 0), 1);
  EXPECT_EQ(cScript::GetInt("after", 0), 0);
}

struct tLimitedRunaway {
  const char* m_pText;
  qel::tScriptStop m_eStop;
  const char* m_pWarning;  // the end of the one warning
};

TEST_F(LimitedScriptTest, StoppedItLeavesTheGlobalsAsTheyWere) {
  // Each script adds or changes globals before it runs away, by instructions in the first two
  // cases and by memory in the others. The last one also guards _G, and uses rawset to get past
  // its own guard. The memory limit 67108864 is 2^26 bytes.
  const tLimitedRunaway kCases[] = {
      {"added = 1 kept = 'changed' while true do end", qel::kScriptStoppedInstructions,
       " ran past 50000000 instructions and was stopped: its values are not used"},
      {"added = 1 kept = nil while true do pcall(function() while true do end end) end",
       qel::kScriptStoppedInstructions,
       " ran past 50000000 instructions and was stopped: its values are not used"},
      {"added = 1 kept = 'changed' s = 'x' while true do s = s .. s end", qel::kScriptStoppedMemory,
       " asked for more than 67108864 bytes and was stopped: its values are not used"},
      {"setmetatable(_G, {__newindex = function() error('guarded') end}) local t = {} rawset(_G, 't', t) "
       "for i = 1, 1e9 do t[i] = i end",
       qel::kScriptStoppedMemory,
       " asked for more than 67108864 bytes and was stopped: its values are not used"},
  };
  for (const tLimitedRunaway& runaway : kCases) {
    // Set again for each case, so that a change or removal of kept by the script can be told from
    // its restored value.
    ASSERT_EQ(cScript::DoString("kept = 'before'"), 0);
    // The count is in kilobytes and is taken before the run as the base for the memory check at
    // the end of the loop.
    const int iKilobytes = lua_gc(qel::g_pLuaState, LUA_GCCOUNT, 0);
    m_Log->m_vLines.clear();
    qel::tScriptStop eStop = qel::kScriptNotStopped;
    EXPECT_NE(Run(runaway.m_pText, &eStop), 0) << runaway.m_pText;
    EXPECT_EQ(eStop, runaway.m_eStop) << runaway.m_pText;
    ASSERT_EQ(Warnings(), 1) << runaway.m_pText;
    EXPECT_EQ(m_Log->m_vLines.back().m_sText, m_Data.GetPath() + "/level/level600.lua" + runaway.m_pWarning);
    EXPECT_EQ(cScript::GetString("kept", ""), "before") << runaway.m_pText;
    for (const char* pAdded : {"added", "s", "t"}) EXPECT_EQ(cScript::GetInt(pAdded, 0), 0) << pAdded;
    // Without a guard and without the limits, it goes on working.
    EXPECT_EQ(cScript::DoString("assert(getmetatable(_G) == nil) n = 0 for i = 1, 2e7 do n = n + 1 end"), 0);
    // One megabyte of slack allows for normal growth. It is far below the 65536 kilobytes a
    // stopped script may have held, so memory that was not given back would show.
    EXPECT_LT(lua_gc(qel::g_pLuaState, LUA_GCCOUNT, 0), iKilobytes + 1024) << runaway.m_pText;
  }
}

// A minimal C function for Lua: it pushes its result and returns 1, the number of values pushed.
int Answer(lua_State* pState) {
  lua_pushinteger(pState, 42);
  return 1;
}

// A guard a script put on the globals never runs when the program registers its functions, which
// happens outside protected mode.
TEST_F(ScriptTest, RegisteringIgnoresAGuardOnTheGlobals) {
  ASSERT_EQ(cScript::DoString("setmetatable(_G, {__newindex = function() error('guarded') end})"), 0);
  // The name is not yet in the table, so an ordinary assignment would call the guard, and its
  // error would have no protected call to catch it.
  qel::SetGlobalFunction(qel::g_pLuaState, "answer", Answer);
  // rawget reads the table itself, and a failed assert would turn up as a nonzero answer from
  // DoString.
  EXPECT_EQ(cScript::DoString("assert(rawget(_G, 'answer')() == 42)"), 0);
}

}  // namespace
