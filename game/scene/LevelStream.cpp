// The level stream: a header (version, level name, last object id, object count) and one entry per
// object (type id, object id, the object's own record), layer 0 first.
#include "engine/resources/ByteStream.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

namespace {
constexpr const char* kSender = "cBaseWidget::LoadLevel";
constexpr int kNarrowScreenVersion = 300;     // streams up to this version were laid out 1024 wide
constexpr float kNarrowScreenShift = 171.0f;  // units the older layouts move right
// Smallest entry, in bytes: a road without nodes (type id, object id, node count, layer).
constexpr size_t kMinEntryBytes = 4 + 4 + 4 + 4;
constexpr size_t kEntryHeadBytes = 8;  // type id and object id

}  // namespace

void cBaseWidget::LogDamage(const std::string& sSource, size_t iPosition, const char* sWhat) {
  m_bLoadDamaged = true;
  const std::string sWhere = qel::Format("%s at byte %i", sSource, static_cast<int>(iPosition));
  qel::LogWarning(kSender, "Level stream %s is damaged: %s", sWhere, sWhat);
}

int cBaseWidget::LoadLevel(qel::cByteReader& reader, const std::string& sSource) {
  Clear();
  m_bLoadDamaged = false;
  reader.SetPos(0);
  reader.ResetReadPastEnd();
  const int iVersion = reader.ReadInt32();
  InitLevel(reader.ReadString());
  const size_t iLastIdPosition = reader.GetPos();
  m_iLastObjectId = reader.ReadInt32();
  if (m_iLastObjectId < 0) {
    // New ids count up from the last one; a negative one would hand out 0, which means "none".
    LogDamage(sSource, iLastIdPosition, "negative last object id, read as 0");
    m_iLastObjectId = 0;
  }
  m_bLoadedWhole = false;
  if (reader.HasReadPastEnd()) {
    LogDamage(sSource, reader.GetPos(), "the header is cut");
  } else if (ReadObjectEntries(reader, iVersion, sSource)) {
    m_bLoadedWhole = reader.GetRemaining() == 0;
    if (!m_bLoadedWhole) LogDamage(sSource, reader.GetPos(), "bytes after the last object");
  }
  UpdateZoom();
  return iVersion;
}

bool cBaseWidget::ReadObjectEntries(qel::cByteReader& reader, int iVersion, const std::string& sSource) {
  const size_t iCountPosition = reader.GetPos();
  const int iCount = reader.ReadInt32();
  if (reader.HasReadPastEnd() || iCount < 0) {
    LogDamage(sSource, iCountPosition, "the object count is cut or negative");
    return false;
  }
  // A count the stream cannot hold is logged; the entries are read up to the first damaged one.
  if (static_cast<size_t>(iCount) > reader.GetRemaining() / kMinEntryBytes) {
    LogDamage(sSource, iCountPosition, "the object count does not fit the stream");
  }
  for (int i = 0; i < iCount; ++i) {
    const size_t iEntryPosition = reader.GetPos();
    if (reader.GetRemaining() < kEntryHeadBytes) {
      LogDamage(sSource, iEntryPosition, "the stream is cut");
      return false;
    }
    const int iType = reader.ReadInt32();
    const int iId = reader.ReadInt32();
    cObject* pObject = CreateObject(iType, iId);
    if (!pObject) {
      qel::LogWarning(kSender, "Invalid object type: %i", iType);
      LogDamage(sSource, iEntryPosition, "unknown object type");
      return false;
    }
    const bool bRead = pObject->Read(reader, iVersion);
    if (!bRead || reader.HasReadPastEnd()) {
      // Its fields are damaged or padding: the object goes (nobody holds it yet), so that a save
      // of what was loaded does not write a record that stops the next load before the rest.
      TakeOutOfLayer(pObject);
      delete pObject;
      if (!bRead)
        qel::LogWarning(kSender, "Can't load object. Object type: %i, version: %i", iType, iVersion);
      LogDamage(sSource, iEntryPosition, bRead ? "the object record is cut" : "the object record is damaged");
      return false;
    }
  }
  return true;
}

void cBaseWidget::SaveLevel(qel::cByteWriter& writer, int iVersion) {
  writer.Clear();
  writer.WriteInt32(iVersion);
  writer.WriteString(m_sLevelName);
  writer.WriteInt32(m_iLastObjectId);
  writer.WriteInt32(GetObjectCount());
  for (const auto& vLayer : m_aLayers) {
    for (cObject* pObject : vLayer) {
      writer.WriteInt32(pObject->GetType());
      writer.WriteInt32(pObject->GetId());
      pObject->Write(writer);
    }
  }
}

void cBaseWidget::WidenOldLevel(int iVersion) {
  if (iVersion > kNarrowScreenVersion) return;
  for (const auto& vLayer : m_aLayers) {
    for (cObject* pObject : vLayer) pObject->MoveByXY(kNarrowScreenShift, 0.0f);
  }
}

void cBaseWidget::InitLevel(const std::string& sLevelName) {
  m_sLevelName = sLevelName;
  const tObjectList vBacks = FindObjectsByType(kTypeBack, -1);
  if (vBacks.size() > 1) {
    qel::LogWarning("cBaseWidget", "More than one backgrounds found on the level: %s", sLevelName.c_str());
  } else if (vBacks.size() == 1) {
    vBacks.front()->SetKind(vBacks.front()->GetKind());  // sets its picture up anew
  }
}

void cBaseWidget::SaveLevelInto(qel::cByteReader& buffer, int iVersion) {
  qel::cByteWriter writer;
  SaveLevel(writer, iVersion);
  buffer.GetData() = writer.GetData();
  buffer.SetPos(0);
}
