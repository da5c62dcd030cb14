#pragma once
// Sprite areas: named parts of textures with their animation frames, frame rate, hit polygon and
// markers, defined by the sprite descriptions (Lua) and looked up by name by everything that draws
// a sprite. A look-up hands out a flat view of pointers into the area's lists; the view shares
// ownership of those lists, so it stays valid when a description runs again and replaces the area
// or sets its lists anew (a locale change re-runs the descriptions).
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"

namespace qel {
class cTexture;
}

// The frames of an area: texture rectangles (u, v, width, height in texture coordinates, v from the
// bottom), the offset of each frame (the object's position inside it) and its drawn size.
struct tSpriteFrames {
  std::shared_ptr<qel::cTexture> m_pTexture;  // null when the named texture was not registered
  float m_fFrameRate = 0.0f;                  // frames per second; 0 when not given
  std::vector<rect> m_vRects;
  std::vector<vec2> m_vOffsets;
  std::vector<vec2> m_vSizes;
};

// Marker points relative to the object's position, each named by a colour 0xFFRRGGBB.
struct tSpriteMarkers {
  std::vector<uint32_t> m_vIds;
  std::vector<vec2> m_vPoints;
};

// The flat view of an area. Counts and pointers describe the lists as they were when the view was
// taken; null pointers with a count of 0 where a list is empty.
class tSpriteInfoEx {
 public:
  qel::cTexture* m_pTexture = nullptr;
  const rect* m_pFrames = nullptr;
  int m_iFrameCount = 0;
  float m_fFrameRate = 0.0f;
  const vec2* m_pOffsets = nullptr;
  const vec2* m_pSizes = nullptr;
  int m_iHitCount = 0;
  const vec2* m_pHitPoints = nullptr;
  int m_iMarkerCount = 0;
  const uint32_t* m_pMarkerIds = nullptr;
  const vec2* m_pMarkerPoints = nullptr;

  // The texture with shared ownership, for records that outlive the view.
  const std::shared_ptr<qel::cTexture>& ShareTexture() const;

 private:
  friend class cTextureInfoEx;
  std::shared_ptr<const tSpriteFrames> m_pFrameLists;
  std::shared_ptr<const std::vector<vec2>> m_pHitList;
  std::shared_ptr<const tSpriteMarkers> m_pMarkerLists;
};

// One sprite area. Each setter replaces its lists as a whole; views taken before keep the old ones.
class cTextureInfoEx {
 public:
  explicit cTextureInfoEx(const std::string& sName) : m_sName(sName) {}

  const std::string& GetName() const { return m_sName; }
  // The three frame vectors must have the same length; shorter ones are padded with zeros.
  void SetFrames(tSpriteFrames frames);
  // Fewer than 3 points give no polygon; otherwise the first point is repeated at the end unless
  // the last point equals it already.
  void SetHitPolygon(std::vector<vec2> vPoints);
  // Shorter of the two vectors decides the marker count.
  void SetMarkers(tSpriteMarkers markers);

  tSpriteInfoEx GetView() const;

 private:
  std::string m_sName;
  std::shared_ptr<const tSpriteFrames> m_pFrames;
  std::shared_ptr<const std::vector<vec2>> m_pHitPolygon;
  std::shared_ptr<const tSpriteMarkers> m_pMarkers;
};

// The marker id of a colour: 0xFF000000 + (r mod 256) x 65536 + (g mod 256) x 256 + (b mod 256).
uint32_t MakeMarkerId(int64_t iRed, int64_t iGreen, int64_t iBlue);

inline constexpr const char* kLookUpWarningSender =
    "cGarden::GetSpriteInfoEx";  // of an area look-up's warning

// The program's sprite-area map, by area name. The application object empties it when it goes.
class cSpriteAreas {
 public:
  // A new record with empty lists under the name, replacing (and releasing) any record of that name.
  cTextureInfoEx* Create(const std::string& sName);
  // The record a script holds a pointer to, or null when the pointer is no record of the map (a
  // record that was replaced or cleared is no longer one).
  cTextureInfoEx* FindRecord(const void* pRecord) const;

  // The view of an area. An empty name gives the zero view silently. A name not in the map is
  // entered with no record. When the view has no texture and bLog is set, logs the warning
  // "SpriteEx with area %s not found" (sender kLookUpWarningSender).
  tSpriteInfoEx GetSpriteInfoEx(const std::string& sName, bool bLog);

  void Clear();
  // Names in the map, with or without record.
  size_t GetCount() const { return m_mAreas.size(); }

 private:
  std::map<std::string, std::shared_ptr<cTextureInfoEx>> m_mAreas;
  std::set<const void*> m_sRecords;  // the records of the map, for checking pointers from scripts
};

cSpriteAreas& GetSpriteAreas();
