/*
 * Pins down the byte layout of the player list and how its decoder treats odd or broken input.
 * Payloads are glued together from U32 and Str and passed through Decode, and the encoder is
 * compared with such payloads and with its own output after a round trip. The layout is the next
 * number, the entry count, an id and a name per entry, then the active id. Bad values are dropped
 * or zeroed while the read still succeeds, but a payload that ends early fails as a whole and
 * yields an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/PlayerList.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace {

using shelltest::ToBytes;
using shelltest::ToText;

// Bytes of a payload, built by hand in the file's own layout.
std::string U32(uint32_t u) {
  // Lowest byte first: U32(1001), which is 0x3E9, gives E9 03 00 00.
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8 & 0xFF), static_cast<char>(u >> 16 & 0xFF),
          static_cast<char>(u >> 24)};
}
std::string Str(const std::string& s) {
  // The length goes first in two bytes, low byte first, and no NUL follows the text. Two bytes
  // hold lengths up to 65535.
  return std::string{static_cast<char>(s.size() & 0xFF), static_cast<char>(s.size() >> 8)} + s;
}

tPlayerList Decode(const std::string& sPayload, bool* pRead = nullptr) {
  tPlayerList list;
  const bool bRead = DecodePlayerList(ToBytes(sPayload), &list);
  if (pRead) *pRead = bRead;
  return list;
}

TEST(PlayerListTest, EncodesTheLayout) {
  tPlayerList list;
  list.m_iNextNumber = 3;
  // The table is filled with plr002 first, yet the expected bytes start with plr000: entries are
  // written in id order, not in the order they were added.
  list.m_mPlayers = {{"plr002", "Bea"}, {"plr000", "Ann"}};
  list.m_sActiveId = "plr002";
  EXPECT_EQ(ToText(EncodePlayerList(list)),
            U32(3) + U32(2) + Str("plr000") + Str("Ann") + Str("plr002") + Str("Bea") + Str("plr002"));
  EXPECT_EQ(ToText(EncodePlayerList(tPlayerList())), U32(0) + U32(0) + Str(""));
}

TEST(PlayerListTest, RoundTripGivesTheSameBytes) {
  tPlayerList list;
  list.m_iNextNumber = 1001;
  // The 300 letters need the second length byte: 300 is 0x012C, written as 2C 01. The empty name
  // and the UTF-8 one must survive as well.
  list.m_mPlayers = {{"plr000", ""}, {"plr007", "Zoë \"Z\" O'Neil"}, {"plr1000", std::string(300, 'n')}};
  list.m_sActiveId = "plr1000";
  const std::vector<uint8_t> vFirst = EncodePlayerList(list);
  tPlayerList read;
  ASSERT_TRUE(DecodePlayerList(vFirst, &read));
  EXPECT_EQ(read.m_iNextNumber, 1001);
  EXPECT_EQ(read.m_mPlayers, list.m_mPlayers);
  EXPECT_EQ(read.m_sActiveId, "plr1000");
  EXPECT_EQ(EncodePlayerList(read), vFirst);
}

TEST(PlayerListTest, ARepeatedIdKeepsTheLastName) {
  const tPlayerList list =
      Decode(U32(2) + U32(2) + Str("plr001") + Str("A") + Str("plr001") + Str("B") + Str(""));
  EXPECT_EQ(list.m_mPlayers, (tPlayerTable{{"plr001", "B"}}));
}

TEST(PlayerListTest, ACountOfZeroOrBelowGivesNoEntriesAndStillTheActiveId) {
  // The count is taken as signed, so 0xFFFFFFFF means -1 and 0x80000000 the lowest int. With no
  // entries to read, the next text is already the active id.
  for (const uint32_t uCount : {0u, 0xFFFFFFFFu, 0x80000000u}) {
    bool bRead = false;
    const tPlayerList list = Decode(U32(5) + U32(uCount) + Str("plr004"), &bRead);
    EXPECT_TRUE(bRead) << uCount;
    EXPECT_TRUE(list.m_mPlayers.empty()) << uCount;
    EXPECT_EQ(list.m_sActiveId, "plr004") << uCount;
    EXPECT_EQ(list.m_iNextNumber, 5) << uCount;
  }
}

TEST(PlayerListTest, IdsNotMadeByTheGameAreRefused) {
  qel::test::cLogCapture log;
  // Five entries are promised and four of them have bad ids. The last text is the active id,
  // refused too, which is why '../x' is logged twice and there are five log lines.
  const std::string sPayload = U32(2) + U32(5) + Str("plr001") + Str("Ann") + Str("../x") + Str("Dots") +
                               Str("/tmp/qel_abs") + Str("Abs") + Str("plr01") + Str("Short") +
                               Str("plr002/../../y") + Str("Deep") + Str("../x");
  bool bRead = false;
  const tPlayerList list = Decode(sPayload, &bRead);
  EXPECT_TRUE(bRead);
  EXPECT_EQ(list.m_mPlayers, (tPlayerTable{{"plr001", "Ann"}}));
  EXPECT_EQ(list.m_sActiveId, "");
  EXPECT_EQ(log.Take(),
            "cMiddle: Player id '../x' refused\n"
            "cMiddle: Player id '/tmp/qel_abs' refused\n"
            "cMiddle: Player id 'plr01' refused\n"
            "cMiddle: Player id 'plr002/../../y' refused\n"
            "cMiddle: Player id '../x' refused\n");
}

TEST(PlayerListTest, ANextNumberOutOfRangeBecomesZero) {
  qel::test::cLogCapture log;
  // 1000000 is the highest number taken and 1000001 the first one dropped. The other two are
  // negative once read as signed.
  for (const uint32_t uNext : {1000001u, 0x80000000u, 0xFFFFFFFFu})
    EXPECT_EQ(Decode(U32(uNext) + U32(0) + Str("")).m_iNextNumber, 0) << uNext;
  EXPECT_EQ(Decode(U32(1000000) + U32(0) + Str("")).m_iNextNumber, 1000000);
}

TEST(PlayerListTest, PayloadsCutShortAreRejectedWhole) {
  const std::string sGood = U32(1) + U32(1) + Str("plr000") + Str("Ann") + Str("plr000");
  const std::string kCases[] = {
      "",
      U32(1),
      U32(1) + U32(1),                               // an entry promised, none there
      U32(1) + U32(1) + Str("plr000"),               // no name
      U32(1) + U32(1) + Str("plr000") + Str("Ann"),  // no active id
      U32(1) + U32(1) + Str("plr000") +
          std::string("\x09\x00"
                      "Ann",
                      5),                                               // name longer than what is left
      U32(1) + U32(0x7FFFFFFF) + Str("plr000") + Str("Ann") + Str(""),  // count far above what follows
      sGood.substr(0, sGood.size() - 1),
  };
  for (const std::string& sPayload : kCases) {
    bool bRead = true;
    const tPlayerList list = Decode(sPayload, &bRead);
    EXPECT_FALSE(bRead) << testing::PrintToString(sPayload);
    // Nothing read before the cut may remain: the payload without an active id holds a whole entry
    // for Ann, yet the table must be empty.
    EXPECT_TRUE(list.m_mPlayers.empty());
    EXPECT_EQ(list.m_iNextNumber, 0);
    EXPECT_EQ(list.m_sActiveId, "");
  }
  bool bRead = false;
  Decode(sGood, &bRead);
  EXPECT_TRUE(bRead);
}

}  // namespace
