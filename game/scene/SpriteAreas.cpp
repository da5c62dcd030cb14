/*
 * Keeps named sprite records and hands out views of their frames, hit polygon and markers. Each
 * setter brings its lists into a consistent shape and stores them as a new immutable shared object
 * instead of editing the old one. A view shares ownership of those objects, so its raw pointers
 * stay valid after the record is changed, replaced or cleared. The registry also keeps a set of
 * record addresses, which has to change together with the map so that pointers coming from scripts
 * can be checked.
 */
#include "game/scene/SpriteAreas.h"

#include <algorithm>

#include "engine/util/Log.h"

namespace {

constexpr int kMinPolygonPoints = 3;  // fewer points give no hit polygon

const std::shared_ptr<qel::cTexture> g_pNoTexture;

template <typename T>
const T* FirstOrNull(const std::vector<T>& v) {
  return v.empty() ? nullptr : v.data();
}

}  // namespace

const std::shared_ptr<qel::cTexture>& tSpriteInfoEx::ShareTexture() const {
  return m_pFrameLists ? m_pFrameLists->m_pTexture : g_pNoTexture;
}

void cTextureInfoEx::SetFrames(tSpriteFrames frames) {
  // One frame count serves all three lists in a view, so the shorter ones are padded with default
  // entries: 4 rectangles with 1 offset and no sizes become 4 of each.
  const size_t iCount = std::max({frames.m_vRects.size(), frames.m_vOffsets.size(), frames.m_vSizes.size()});
  frames.m_vRects.resize(iCount);
  frames.m_vOffsets.resize(iCount);
  frames.m_vSizes.resize(iCount);
  m_pFrames = std::make_shared<const tSpriteFrames>(std::move(frames));
}

void cTextureInfoEx::SetHitPolygon(std::vector<vec2> vPoints) {
  if (vPoints.size() < kMinPolygonPoints) {
    vPoints.clear();
  } else if (vPoints.back() != vPoints.front()) {
    // Repeats the first point to close the outline, so 4 distinct points are stored as 5; a list
    // that already ends on its first point is left as it is.
    vPoints.push_back(vPoints.front());
  }
  m_pHitPolygon = std::make_shared<const std::vector<vec2>>(std::move(vPoints));
}

void cTextureInfoEx::SetMarkers(tSpriteMarkers markers) {
  // An id without a point, or a point without an id, is dropped: 3 ids with 2 points leave 2
  // markers.
  const size_t iCount = std::min(markers.m_vIds.size(), markers.m_vPoints.size());
  markers.m_vIds.resize(iCount);
  markers.m_vPoints.resize(iCount);
  m_pMarkers = std::make_shared<const tSpriteMarkers>(std::move(markers));
}

tSpriteInfoEx cTextureInfoEx::GetView() const {
  tSpriteInfoEx view;
  view.m_pFrameLists = m_pFrames;
  view.m_pHitList = m_pHitPolygon;
  view.m_pMarkerLists = m_pMarkers;
  if (m_pFrames) {
    view.m_pTexture = m_pFrames->m_pTexture.get();
    view.m_pFrames = FirstOrNull(m_pFrames->m_vRects);
    view.m_iFrameCount = static_cast<int>(m_pFrames->m_vRects.size());
    view.m_fFrameRate = m_pFrames->m_fFrameRate;
    view.m_pOffsets = FirstOrNull(m_pFrames->m_vOffsets);
    view.m_pSizes = FirstOrNull(m_pFrames->m_vSizes);
  }
  if (m_pHitPolygon) {
    view.m_iHitCount = static_cast<int>(m_pHitPolygon->size());
    view.m_pHitPoints = FirstOrNull(*m_pHitPolygon);
  }
  if (m_pMarkers) {
    view.m_iMarkerCount = static_cast<int>(m_pMarkers->m_vIds.size());
    view.m_pMarkerIds = FirstOrNull(m_pMarkers->m_vIds);
    view.m_pMarkerPoints = FirstOrNull(m_pMarkers->m_vPoints);
  }
  return view;
}

uint32_t MakeMarkerId(int64_t iRed, int64_t iGreen, int64_t iBlue) {
  // The low byte of a two's-complement value is its remainder modulo 256, also for negative values.
  const auto byte = [](int64_t i) { return static_cast<uint32_t>(static_cast<uint64_t>(i) & 0xFF); };
  // The alpha byte is fixed at 0xFF. For example 255, 128, 0 gives 0xFFFF8000, while -1 counts as
  // 255 and 256 as 0.
  return 0xFF000000u | byte(iRed) << 16 | byte(iGreen) << 8 | byte(iBlue);
}

cTextureInfoEx* cSpriteAreas::Create(const std::string& sName) {
  std::shared_ptr<cTextureInfoEx>& pSlot = m_mAreas[sName];
  // The old address leaves the set before the assignment below releases the record, so pointers to
  // the replaced record are refused by FindRecord.
  if (pSlot) m_sRecords.erase(pSlot.get());
  pSlot = std::make_shared<cTextureInfoEx>(sName);
  m_sRecords.insert(pSlot.get());
  return pSlot.get();
}

cTextureInfoEx* cSpriteAreas::FindRecord(const void* pRecord) const {
  // Only the pointer's value is compared: a stale pointer from a script is never followed.
  return m_sRecords.contains(pRecord) ? static_cast<cTextureInfoEx*>(const_cast<void*>(pRecord)) : nullptr;
}

tSpriteInfoEx cSpriteAreas::GetSpriteInfoEx(const std::string& sName, bool bLog) {
  if (sName.empty()) return {};
  // Looking up an unknown name adds an empty slot to the map, so a slot may be null here and in
  // Create.
  const std::shared_ptr<cTextureInfoEx>& pRecord = m_mAreas[sName];
  tSpriteInfoEx view = pRecord ? pRecord->GetView() : tSpriteInfoEx{};
  if (!view.m_pTexture && bLog)
    qel::LogWarning(kLookUpWarningSender, "SpriteEx with area %s not found", sName);
  return view;
}

void cSpriteAreas::Clear() {
  m_mAreas.clear();
  m_sRecords.clear();
}

cSpriteAreas& GetSpriteAreas() {
  static cSpriteAreas areas;
  return areas;
}
