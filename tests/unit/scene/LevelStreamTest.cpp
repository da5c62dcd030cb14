#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "engine/resources/ByteStream.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"
#include "game/scene/road/Road.h"
#include "tests/support/LogCapture.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

constexpr const char* kSource = "levels/test.lvl";  // the name the loads give the stream

using cScene = cPlainScene;

struct tRecord {
  int m_iLayer = 0;
  std::string m_sName;
  float m_fX = 0.0f;
  float m_fY = 0.0f;
};

// The record of a plain object: layer, name, kind, tag, group, x, y, angle, scale.
void WriteRecord(cByteWriter& writer, const tRecord& record) {
  writer.WriteInt32(record.m_iLayer);
  writer.WriteString(record.m_sName);
  writer.WriteString("kind_" + record.m_sName);
  writer.WriteString("tag");
  writer.WriteInt32(3);
  writer.WriteFloat(record.m_fX);
  writer.WriteFloat(record.m_fY);
  writer.WriteFloat(0.5f);
  writer.WriteFloat(1.0f);
  writer.WriteFloat(2.0f);
}

// A whole entry of a plain object: type id, object id, record.
void WritePlainEntry(cByteWriter& writer, int iId, const tRecord& record) {
  writer.WriteInt32(kTypeObject);
  writer.WriteInt32(iId);
  WriteRecord(writer, record);
}

void WriteHeader(cByteWriter& writer, int iVersion, int iCount) {
  writer.WriteInt32(iVersion);
  writer.WriteString("level_name");
  writer.WriteInt32(41);
  writer.WriteInt32(iCount);
}

// A stream of plain objects with ids 1, 2, ...
cByteReader StreamOf(int iVersion, const std::vector<tRecord>& vRecords) {
  cByteWriter writer;
  WriteHeader(writer, iVersion, static_cast<int>(vRecords.size()));
  int iId = 0;
  for (const tRecord& record : vRecords) WritePlainEntry(writer, ++iId, record);
  return cByteReader(writer.GetData());
}

std::vector<std::string> NamesOf(const cScene& scene) {
  std::vector<std::string> vNames;
  for (const cObject* pObject : scene.FindObjectsByType(kTypeObject, -1))
    vNames.push_back(pObject->GetName());
  return vNames;
}

TEST(LevelStreamTest, SaveThenLoadGivesIdenticalBytes) {
  cScene scene;
  cByteReader source =
      StreamOf(kLevelVersion, {{9, "top", 5, 6}, {0, "ground", 1, 2}, {4, "mid", -3, 8.25f}});
  scene.LoadLevel(source, kSource);
  cByteWriter first;
  scene.SaveLevel(first, kLevelVersion);
  // Saved layer by layer: the layer-9 object follows those of layers 0 and 4.
  EXPECT_EQ(NamesOf(scene), (std::vector<std::string>{"ground", "mid", "top"}));

  cScene other;
  cByteReader reader(first.GetData());
  EXPECT_EQ(other.LoadLevel(reader, kSource), kLevelVersion);
  EXPECT_TRUE(other.IsLoadedWhole());
  cByteWriter second;
  other.SaveLevel(second, kLevelVersion);
  EXPECT_EQ(first.GetData(), second.GetData());

  const cObject* pMid = other.FindObjectsByName("mid", 4).at(0);
  EXPECT_EQ(pMid->GetId(), 3);
  EXPECT_EQ(pMid->GetKind(), "kind_mid");
  EXPECT_EQ(pMid->GetTag(), "tag");
  EXPECT_EQ(pMid->GetGroup(), 3);
  EXPECT_FLOAT_EQ(pMid->GetPosition().x, -3.0f);
  EXPECT_FLOAT_EQ(pMid->GetPosition().y, 8.25f);
  EXPECT_FLOAT_EQ(pMid->GetAngle(), 0.5f);
  EXPECT_FLOAT_EQ(pMid->GetScale().y, 2.0f);
  EXPECT_EQ(other.GetLevelName(), "level_name");
  EXPECT_EQ(other.GetLastObjectId(), 41);
}

TEST(LevelStreamTest, AnEmptyLevelKeepsItsNameAndLastId) {
  cScene scene;
  scene.CreateObject(kTypeObject, 0);
  cByteReader reader = StreamOf(kLevelVersion, {});
  scene.LoadLevel(reader, kSource);
  EXPECT_EQ(scene.GetObjectCount(), 0);
  EXPECT_EQ(scene.GetLevelName(), "level_name");
  EXPECT_EQ(scene.GetLastObjectId(), 41);
}

// Bytes after the last object are no part of the level: the stream does not read whole.
TEST(LevelStreamTest, BytesAfterTheLastObjectAreDamage) {
  for (const size_t iExtra : {0u, 1u, 14u}) {
    cByteReader reader = StreamOf(kLevelVersion, {{1, "only"}});
    reader.GetData().resize(reader.GetSize() + iExtra);
    cLogCapture log;
    cScene scene;
    scene.LoadLevel(reader, kSource);
    EXPECT_EQ(NamesOf(scene), std::vector<std::string>{"only"});
    EXPECT_EQ(scene.IsLoadedWhole(), iExtra == 0) << iExtra;
    EXPECT_EQ(log.Take().find("bytes after the last object") != std::string::npos, iExtra != 0) << iExtra;
  }
}

TEST(LevelStreamTest, ARemovedObjectIsWrittenUntilItLeftItsLayer) {
  cScene scene;
  cObject* pObject = scene.CreateObject(kTypeObject, 0);
  scene.RemoveObject(pObject);
  cByteWriter writer;
  scene.SaveLevel(writer, kLevelVersion);
  cScene queued;
  cByteReader queuedReader(writer.GetData());
  queued.LoadLevel(queuedReader, kSource);
  EXPECT_EQ(queued.GetObjectCount(), 1);

  scene.Tick();
  scene.SaveLevel(writer, kLevelVersion);
  cScene gone;
  cByteReader goneReader(writer.GetData());
  gone.LoadLevel(goneReader, kSource);
  EXPECT_EQ(gone.GetObjectCount(), 0);
}

TEST(LevelStreamTest, ANegativeLastIdReadsAsZero) {
  cLogCapture log;
  cByteWriter writer;
  writer.WriteInt32(kLevelVersion);
  writer.WriteString("level_name");
  writer.WriteInt32(-1);
  writer.WriteInt32(1);
  writer.WriteInt32(kTypeObject);
  writer.WriteInt32(0);  // asks for a new id
  WriteRecord(writer, {0, "new"});
  cScene scene;
  cByteReader reader(writer.GetData());
  scene.LoadLevel(reader, kSource);
  EXPECT_EQ(scene.FindObjectsByName("new", -1).at(0)->GetId(), 1);
  EXPECT_NE(log.Take().find(std::string(kSource) + " at byte 16"), std::string::npos);
}

struct tVersionCase {
  int m_iVersion;
  float m_fShift;
};

class LevelStreamVersionTest : public testing::TestWithParam<tVersionCase> {};

TEST_P(LevelStreamVersionTest, OlderLevelsMoveRight) {
  cScene scene;
  cByteReader reader = StreamOf(GetParam().m_iVersion, {{0, "a", 10, 1}, {7, "b", -20, 2}});
  const int iVersion = scene.LoadLevel(reader, kSource);
  EXPECT_EQ(iVersion, GetParam().m_iVersion);
  scene.WidenOldLevel(iVersion);
  EXPECT_FLOAT_EQ(scene.FindObjectsByName("a", -1).at(0)->GetPosition().x, 10 + GetParam().m_fShift);
  EXPECT_FLOAT_EQ(scene.FindObjectsByName("b", -1).at(0)->GetPosition().x, -20 + GetParam().m_fShift);
  EXPECT_FLOAT_EQ(scene.FindObjectsByName("b", -1).at(0)->GetPosition().y, 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, LevelStreamVersionTest,
                         testing::Values(tVersionCase{300, 171}, tVersionCase{1, 171}, tVersionCase{301, 0},
                                         tVersionCase{302, 0}));

TEST(LevelStreamTest, AnUnknownTypeStopsAndKeepsTheObjectsBefore) {
  cLogCapture log;
  cByteWriter writer;
  WriteHeader(writer, kLevelVersion, 3);
  WritePlainEntry(writer, 1, {2, "first"});
  const size_t iSeventhAt = writer.GetSize();
  writer.WriteInt32(7);
  writer.WriteInt32(2);
  WriteRecord(writer, {2, "seventh"});
  WritePlainEntry(writer, 3, {2, "after"});
  cScene scene;
  cByteReader reader(writer.GetData());
  scene.LoadLevel(reader, kSource);
  EXPECT_EQ(NamesOf(scene), std::vector<std::string>{"first"});
  const std::string sLog = log.Take();
  EXPECT_NE(sLog.find("Invalid object type: 7"), std::string::npos) << sLog;
  EXPECT_NE(sLog.find(std::string(kSource) + " at byte " + std::to_string(iSeventhAt)), std::string::npos)
      << sLog;
}

// Every cut of a valid stream is survived: the whole objects before the cut stay, the one cut
// through is dropped, the cut is logged with the stream's name, and nothing is read past the buffer
// (the sanitizer build checks).
TEST(LevelStreamDamageTest, EveryCutKeepsTheWholeObjectsBefore) {
  const std::vector<std::string> vNames{"one", "two", "three"};
  std::vector<tRecord> vRecords;
  std::vector<size_t> vEnds;  // stream length up to the end of each object
  for (const std::string& sName : vNames) {
    vRecords.push_back({1, sName});
    vEnds.push_back(StreamOf(kLevelVersion, vRecords).GetSize());
  }
  const cByteReader whole = StreamOf(kLevelVersion, vRecords);
  const std::vector<uint8_t>& vBytes = whole.GetData();
  for (size_t iCut = 0; iCut < vBytes.size(); ++iCut) {
    cLogCapture log;
    cScene scene;
    cByteReader reader(std::vector<uint8_t>(vBytes.begin(), vBytes.begin() + static_cast<long>(iCut)));
    scene.LoadLevel(reader, kSource);
    EXPECT_FALSE(scene.IsLoadedWhole()) << "cut at " << iCut;
    const std::string sLog = log.Take();
    EXPECT_NE(sLog.find(std::string(kSource) + " at byte"), std::string::npos) << "cut at " << iCut;
    const auto iWhole = static_cast<size_t>(
        std::count_if(vEnds.begin(), vEnds.end(), [&](size_t iEnd) { return iEnd <= iCut; }));
    EXPECT_EQ(NamesOf(scene),
              std::vector<std::string>(vNames.begin(), vNames.begin() + static_cast<long>(iWhole)))
        << "cut at " << iCut;
  }
}

struct tDamageCase {
  const char* m_pWhat;
  int m_iCount;            // object count in the header
  uint16_t m_uNameLength;  // length written before the second object's name
  size_t m_iObjectsKept;
};

class LevelStreamDamageCaseTest : public testing::TestWithParam<tDamageCase> {};

TEST_P(LevelStreamDamageCaseTest, IsRejectedAndLogged) {
  const tDamageCase& c = GetParam();
  cByteWriter writer;
  WriteHeader(writer, kLevelVersion, c.m_iCount);
  WritePlainEntry(writer, 1, {0, "first"});
  writer.WriteInt32(kTypeObject);
  writer.WriteInt32(2);
  writer.WriteInt32(0);  // layer
  writer.PutByte(static_cast<uint8_t>(c.m_uNameLength));
  writer.PutByte(static_cast<uint8_t>(c.m_uNameLength >> 8));
  for (int i = 0; i < 40; ++i) writer.PutByte('x');  // name bytes and what follows
  cLogCapture log;
  cScene scene;
  cByteReader reader(writer.GetData());
  scene.LoadLevel(reader, kSource);
  EXPECT_EQ(NamesOf(scene).size(), c.m_iObjectsKept) << c.m_pWhat;
  EXPECT_FALSE(scene.IsLoadedWhole()) << c.m_pWhat;
  const std::string sLog = log.Take();
  EXPECT_NE(sLog.find(std::string(kSource) + " at byte"), std::string::npos) << c.m_pWhat << ": " << sLog;
}

// The second object's record is cut in every case: its name, or its kind (length "xx", 30840
// bytes), runs past the end.
INSTANTIATE_TEST_SUITE_P(Cases, LevelStreamDamageCaseTest,
                         testing::Values(tDamageCase{"absurd count", 0x7FFFFFFF, 4, 1},
                                         tDamageCase{"negative count", -1, 4, 0},
                                         tDamageCase{"absurd name length", 2, 0xFFFF, 1},
                                         tDamageCase{"name past the end", 2, 41, 1}));

// A stream of a plain object, a road of three nodes and another plain object.
struct tRoadStream {
  std::vector<uint8_t> m_vBytes;
  std::vector<size_t> m_vEnds;  // stream length up to the end of each object
};

tRoadStream RoadStream(int iNodeCount = 3) {
  tRoadStream stream;
  cByteWriter writer;
  WriteHeader(writer, kLevelVersion, 3);
  WritePlainEntry(writer, 1, {0, "before"});
  stream.m_vEnds.push_back(writer.GetSize());
  writer.WriteInt32(kTypeRoad);
  writer.WriteInt32(2);
  writer.WriteInt32(iNodeCount);
  for (int i = 0; i < 3; ++i) {
    writer.WriteFloat(40.0f * static_cast<float>(i));
    writer.WriteFloat(100.0f);
  }
  writer.WriteInt32(4);
  stream.m_vEnds.push_back(writer.GetSize());
  WritePlainEntry(writer, 3, {9, "after"});
  stream.m_vEnds.push_back(writer.GetSize());
  stream.m_vBytes = writer.GetData();
  return stream;
}

// The objects of a scene by type, in save order.
std::vector<int> TypesOf(const cScene& scene) {
  std::vector<int> vTypes;
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
    for (const cObject* pObject : scene.GetLayer(iLayer)) vTypes.push_back(pObject->GetType());
  }
  return vTypes;
}

// A position that is no finite number is damage, in an object's record and in a road's node: the
// objects before it stay, the stream does not read whole.
TEST(LevelStreamDamageTest, ANonFinitePositionIsDamage) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (const vec2 at : {vec2{kNan, 1.0f}, vec2{1.0f, kInf}, vec2{-kInf, -kInf}}) {
    cLogCapture log;
    cScene scene;
    cByteReader reader = StreamOf(kLevelVersion, {{1, "fine"}, {1, "lost", at.x, at.y}});
    scene.LoadLevel(reader, kSource);
    EXPECT_FALSE(scene.IsLoadedWhole());
    EXPECT_NE(log.Take().find("Object 'lost': its position, angle or scale is not a finite number"),
              std::string::npos);
  }
  tRoadStream stream = RoadStream();
  // The second node's y, after the first object, the road's type, id, count and the first node.
  const size_t iNodeY = stream.m_vEnds[0] + 4 + 4 + 4 + 8 + 4;
  std::memcpy(stream.m_vBytes.data() + iNodeY, &kNan, sizeof kNan);
  cLogCapture log;
  cScene scene;
  cByteReader reader(stream.m_vBytes);
  scene.LoadLevel(reader, kSource);
  EXPECT_FALSE(scene.IsLoadedWhole());
  EXPECT_EQ(NamesOf(scene), std::vector<std::string>{"before"});
  EXPECT_NE(log.Take().find("Road record: node 1 is not at a finite position"), std::string::npos);
}

// An object whose record is damaged is not kept: a save of what was loaded writes it back nowhere,
// so the next load is not stopped by it before the objects of lower layers saved after it.
TEST(LevelStreamDamageTest, ADamagedRecordIsNotSavedBack) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  cLogCapture log;
  cScene scene;
  cByteReader reader = StreamOf(kLevelVersion, {{5, "fine"}, {0, "lost", kNan, 0.0f}});
  scene.LoadLevel(reader, kSource);
  EXPECT_EQ(NamesOf(scene), std::vector<std::string>{"fine"});
  cByteWriter saved;
  scene.SaveLevel(saved, kLevelVersion);
  cScene again;
  cByteReader savedReader(saved.GetData());
  again.LoadLevel(savedReader, kSource);
  EXPECT_TRUE(again.IsLoadedWhole());
  EXPECT_EQ(NamesOf(again), std::vector<std::string>{"fine"});
}

TEST(LevelStreamRoadTest, ARoadBetweenObjectsLoadsAndSavesBack) {
  const tRoadStream stream = RoadStream();
  cScene scene;
  cByteReader reader(stream.m_vBytes);
  scene.LoadLevel(reader, kSource);
  EXPECT_EQ(TypesOf(scene), (std::vector<int>{kTypeObject, kTypeRoad, kTypeObject}));
  cByteWriter saved;
  scene.SaveLevel(saved, kLevelVersion);
  EXPECT_EQ(saved.GetData(), stream.m_vBytes);
}

// Roads without nodes are the smallest entries: a stream of them is whole, and loads without a word.
TEST(LevelStreamRoadTest, AStreamOfEmptyRoadsIsNotDamaged) {
  cByteWriter writer;
  WriteHeader(writer, kLevelVersion, 4);
  for (int i = 1; i <= 4; ++i) {
    writer.WriteInt32(kTypeRoad);
    writer.WriteInt32(i);
    writer.WriteInt32(0);
    writer.WriteInt32(4);
  }
  cLogCapture log;
  cScene scene;
  cByteReader reader(writer.GetData());
  scene.LoadLevel(reader, kSource);
  EXPECT_EQ(scene.FindObjectsByType(kTypeRoad, 4).size(), 4u);
  EXPECT_EQ(log.Take(), "");
}

// Every cut after the first object keeps it, logged with the stream's name, and nothing is read past
// the buffer (the sanitizer build checks). A road cut anywhere in its record is dropped, as every
// object whose record failed is; the object after it is never read.
TEST(LevelStreamRoadTest, EveryCutKeepsTheWholeObjectsBefore) {
  const tRoadStream stream = RoadStream();
  for (size_t iCut = stream.m_vEnds[0]; iCut < stream.m_vBytes.size(); ++iCut) {
    cLogCapture log;
    cScene scene;
    cByteReader reader(
        std::vector<uint8_t>(stream.m_vBytes.begin(), stream.m_vBytes.begin() + static_cast<long>(iCut)));
    scene.LoadLevel(reader, kSource);
    EXPECT_NE(log.Take().find(std::string(kSource) + " at byte"), std::string::npos) << "cut at " << iCut;
    const std::vector<int> vTypes = TypesOf(scene);
    if (iCut >= stream.m_vEnds[1]) {
      EXPECT_EQ(vTypes, (std::vector<int>{kTypeObject, kTypeRoad})) << "cut at " << iCut;
      continue;
    }
    EXPECT_EQ(vTypes, std::vector<int>{kTypeObject}) << "cut at " << iCut;
  }
}

// A node count the stream cannot hold (12 nodes would need 96 of the 88 bytes left) stops the loading at the
// road, which is dropped; the object before it stays, the one after it is not read.
TEST(LevelStreamRoadTest, AnImpossibleNodeCountStopsAtTheRoad) {
  for (const int iCount : {-1, 12, 0x7FFFFFFF}) {
    cLogCapture log;
    const tRoadStream stream = RoadStream(iCount);
    cScene scene;
    cByteReader reader(stream.m_vBytes);
    scene.LoadLevel(reader, kSource);
    EXPECT_EQ(TypesOf(scene), std::vector<int>{kTypeObject}) << iCount;
    const std::string sLog = log.Take();
    EXPECT_NE(sLog.find("Can't load object. Object type: 18, version: 301"), std::string::npos) << sLog;
    EXPECT_NE(sLog.find(std::string(kSource) + " at byte " + std::to_string(stream.m_vEnds[0])),
              std::string::npos)
        << sLog;
  }
}

}  // namespace
}  // namespace qel::test
