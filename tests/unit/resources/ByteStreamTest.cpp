/*
 * Checks the binary format shared by cByteWriter and cByteReader, first against exact bytes and
 * then by reading back what was written. Values carry no type tags, so a reader must ask for them
 * in the order they were written. The later tests cover the edges: input that ends too early
 * yields zeros and sets a flag instead of failing, positions are clamped to the data, and strings
 * too long for their length field are cut.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/resources/ByteStream.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

using test::Bytes;

// One row of the encoding table. The writer is a plain function pointer, so the lambdas in the
// table can't capture anything.
struct tEncodingCase {
  const char* m_pName;
  void (*m_pWrite)(cByteWriter*);
  std::vector<uint8_t> m_vBytes;

  // GoogleTest finds this friend through its argument and prints the case name in failure messages
  // instead of a dump of the object.
  friend void PrintTo(const tEncodingCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class ByteStreamEncoding : public testing::TestWithParam<tEncodingCase> {};

TEST_P(ByteStreamEncoding, WritesLittleEndianBytes) {
  cByteWriter writer;
  GetParam().m_pWrite(&writer);
  EXPECT_EQ(writer.GetData(), GetParam().m_vBytes);
}

// The low byte comes first throughout: -2 is 0xFFFFFFFE and becomes FE FF FF FF, and 1.0f has the
// bits 0x3F800000 and becomes 00 00 80 3F. A string is a two-byte length followed by its
// characters with no terminator, so "abc" takes five bytes and an empty string two.
INSTANTIATE_TEST_SUITE_P(
    Items, ByteStreamEncoding,
    testing::Values(
        tEncodingCase{"Byte", [](cByteWriter* w) { w->PutByte(0xAB); }, {0xAB}},
        tEncodingCase{"UInt32", [](cByteWriter* w) { w->WriteUInt32(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
        tEncodingCase{"NegativeInt32", [](cByteWriter* w) { w->WriteInt32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        tEncodingCase{"Float", [](cByteWriter* w) { w->WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        tEncodingCase{
            "String", [](cByteWriter* w) { w->WriteString("abc"); }, {0x03, 0x00, 0x61, 0x62, 0x63}},
        tEncodingCase{"EmptyString", [](cByteWriter* w) { w->WriteString(""); }, {0x00, 0x00}},
        tEncodingCase{"Sequence",
                      [](cByteWriter* w) {
                        w->PutByte(7);
                        w->WriteString("x");
                        w->WriteUInt32(1);
                      },
                      {0x07, 0x01, 0x00, 0x78, 0x01, 0x00, 0x00, 0x00}}),
    test::tCaseName());

TEST(ByteStream, EveryTypeComesBackFromItsBytes) {
  // A length of 40000 is above 32767, so it survives only if the two-byte length field is treated
  // as unsigned.
  const std::string sLong(40000, 'z');
  cByteWriter writer;
  writer.PutByte(0);
  writer.PutByte(255);
  writer.WriteUInt32(0);
  writer.WriteUInt32(0xFFFFFFFFu);
  writer.WriteInt32(std::numeric_limits<int32_t>::min());
  writer.WriteInt32(301);
  writer.WriteFloat(-171.25f);
  // The smallest denormal has only its lowest bit set, so any rounding or flushing to zero on the
  // way would show.
  writer.WriteFloat(std::numeric_limits<float>::denorm_min());
  writer.WriteString("level name");
  writer.WriteString("");
  writer.WriteString(sLong);

  cByteReader reader(writer.GetData());
  EXPECT_EQ(reader.ReadByte(), 0);
  EXPECT_EQ(reader.ReadByte(), 255);
  EXPECT_EQ(reader.ReadUInt32(), 0u);
  EXPECT_EQ(reader.ReadUInt32(), 0xFFFFFFFFu);
  EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(reader.ReadInt32(), 301);
  EXPECT_EQ(reader.ReadFloat(), -171.25f);
  EXPECT_EQ(reader.ReadFloat(), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(reader.ReadString(), "level name");
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadString(), sLong);
  EXPECT_TRUE(reader.IsAtEnd());
}

TEST(ByteStream, NotANumberKeepsItsBits) {
  cByteWriter writer;
  // A quiet NaN with an extra low bit set. NaN never compares equal to itself, so the test
  // compares the bytes written again, which also shows that the extra bit is kept.
  writer.WriteUInt32(0x7FC00001u);
  cByteReader reader(writer.GetData());
  EXPECT_TRUE(std::isnan(reader.ReadFloat()));
  cByteWriter again;
  reader.SetPos(0);
  again.WriteFloat(reader.ReadFloat());
  EXPECT_EQ(again.GetData(), writer.GetData());
}

TEST(ByteStream, StringCutByTheEndIsPaddedWithZeros) {
  // The length field promises five characters but two remain, so the result keeps the promised
  // length with three zeros at its end.
  cByteReader reader({0x05, 0x00, 'a', 'b'});
  EXPECT_EQ(reader.ReadString(), std::string("ab\0\0\0", 5));
  EXPECT_EQ(reader.ReadUInt32(), 0u);
  EXPECT_EQ(reader.GetPos(), reader.GetSize());
}

TEST(ByteStream, ReadingPastTheEndGivesZerosAndStopsThePosition) {
  cByteReader reader({0x01, 0x02});
  // The two bytes present become the low half and the missing ones count as zero: 01 02 reads as
  // 0x00000201.
  EXPECT_EQ(reader.ReadUInt32(), 0x0201u);
  EXPECT_EQ(reader.GetPos(), 2u);
  EXPECT_EQ(reader.ReadByte(), 0);
  EXPECT_EQ(reader.ReadInt32(), 0);
  EXPECT_EQ(reader.ReadFloat(), 0.0f);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.GetPos(), 2u);
}

TEST(ByteStream, TellsWhetherAReadRanPastTheEnd) {
  const auto ReadInt = [](cByteReader& reader) { reader.ReadInt32(); };
  const auto ReadText = [](cByteReader& reader) { reader.ReadString(); };
  const struct {
    std::vector<uint8_t> m_vData;
    void (*m_pRead)(cByteReader&);
    bool m_bPast;
  } cases[] = {
      {{1, 2, 3, 4}, ReadInt, false},       // an int32 that fits exactly
      {{1, 2, 3}, ReadInt, true},           // one byte short
      {{2, 0, 'a', 'b'}, ReadText, false},  // a string that fits exactly
      {{9, 0, 'a'}, ReadText, true},        // longer than what is left
      {{5}, ReadText, true},                // its length field cut
  };
  for (const auto& c : cases) {
    cByteReader reader(c.m_vData);
    c.m_pRead(reader);
    EXPECT_EQ(reader.HasReadPastEnd(), c.m_bPast) << c.m_vData.size();
    // The flag is cleared by an explicit call, so one reader can be checked again for a later
    // group of reads.
    reader.ResetReadPastEnd();
    EXPECT_FALSE(reader.HasReadPastEnd());
  }
}

TEST(ByteStream, EmptyReaderReadsZeros) {
  cByteReader reader;
  EXPECT_EQ(reader.ReadUInt32(), 0u);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_TRUE(reader.IsAtEnd());
}

TEST(ByteStream, PositionIsKeptWithinTheData) {
  cByteReader reader(Bytes("abcd"));
  // A position beyond the four bytes is clamped to 4, the end, and the reader stays usable after
  // moving back.
  reader.SetPos(100);
  EXPECT_EQ(reader.GetPos(), 4u);
  reader.SetPos(1);
  EXPECT_EQ(reader.ReadByte(), 'b');
}

TEST(ByteStream, OverlongStringIsCutToTheLengthField) {
  cByteWriter writer;
  // False reports the cut, yet a string is still written. Its length field holds the shortened
  // length, so the reader finds "next" exactly where it starts.
  EXPECT_FALSE(writer.WriteString(std::string(kMaxStreamString + 10, 'q')));
  EXPECT_TRUE(writer.WriteString("next"));
  cByteReader reader(writer.GetData());
  EXPECT_EQ(reader.ReadString(), std::string(kMaxStreamString, 'q'));
  EXPECT_EQ(reader.ReadString(), "next");
}

}  // namespace
}  // namespace qel
