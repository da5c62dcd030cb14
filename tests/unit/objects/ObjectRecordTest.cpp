// Every level object of the rooms writes the record it read, byte for byte, having set itself up
// from its kind on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "game/objects/LevelObjects.h"
#include "game/scene/Object.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Takes each listed object through a round trip: a source is filled in and written to bytes, a
// second object of the same type reads those bytes and is written again, and the two records must
// be equal. The rows pair a type with a kind and a tag, since one type can stand for quite
// different objects.
struct tRecordRow {
  int m_iType;
  std::string m_sKind;
  std::string m_sTag;
};

std::vector<uint8_t> RecordOf(cObject& object) {
  cByteWriter writer;
  object.Write(writer);
  return writer.GetData();
}

class ObjectRecordTest : public cObjectLevelTest {};

TEST_F(ObjectRecordTest, EveryObjectWritesBackTheRecordItRead) {
  const std::vector<tRecordRow> vRows = {
      {101, "house", "1"}, {101, "sawmill", ""},        {102, "tree00", "burn"}, {102, "fog_light", "color=1;2;3"},
      {102, "fire", ""},   {102, "stone_dynamite", "a"}, {104, "", ""},          {108, "dynamite", "a"},
      {110, "small", ""},  {114, "seaport", ""},         {117, "small", ""},     {122, "", ""},
      {124, "", ""},       {126, "", ""},                {149, "", ""},          {154, "garage", ""},
      {155, "kennel", ""}, {159, "cranebase", ""},       {147, "sticker3", ""},  {147, "bonus_fast_boat", ""},
      {108, "boat_food", ""},  {146, "", ""},
  };
  for (const tRecordRow& row : vRows) {
    cObject* pSource = AddLevelObject(m_Level, row.m_iType, 0);
    // Ends the test on a type that cannot be made, as the pointer is used right after.
    ASSERT_NE(pSource, nullptr) << row.m_iType;
    pSource->SetName("name " + std::to_string(row.m_iType));
    pSource->SetTag(row.m_sTag);
    pSource->SetGroup(7);
    pSource->SetPosition(120.5f, -30.25f);
    pSource->SetKind(row.m_sKind);
    const std::vector<uint8_t> vRecord = RecordOf(*pSource);
    // The copy is given nothing but its type, so whatever else it writes must have come from the
    // record.
    cObject* pCopy = AddLevelObject(m_Level, row.m_iType, 0);
    cByteReader reader(vRecord);
    ASSERT_TRUE(pCopy->Read(reader, kLevelVersion)) << row.m_iType;
    // Reading has to use up the whole record, or the next object in a stream would start at the
    // wrong byte.
    EXPECT_EQ(reader.GetRemaining(), 0u) << row.m_iType;
    EXPECT_EQ(RecordOf(*pCopy), vRecord) << row.m_iType << " " << row.m_sKind;
    EXPECT_EQ(pCopy->GetLayer(), pSource->GetLayer()) << row.m_iType;
  }
  EXPECT_EQ(AddLevelObject(m_Level, 103, 0), nullptr);  // the unit base itself is never made
}

}  // namespace
}  // namespace qel::test
