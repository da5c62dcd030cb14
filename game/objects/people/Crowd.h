#pragma once
// The crowd: an invisible area, a polygon through corner objects, in which people gather. Its members
// are people the level's rules add; the crowd keeps them from standing on top of each other by
// making an idle member step aside when a newly arrived one walks into it, and remembers the largest
// number of members it had. It is drawn only in the editor, as the outline of its area.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/Object.h"
#include "game/scene/Vec2.h"

class cMan;

class cCrowd : public cObject {
 public:
  // Marks of the members.
  enum tMark : int {
    kMarkNeutral = 0,
    kMarkNew = 1,      // newly arrived, may still be walking
    kMarkSettled = 2,  // idle and looked at since the last arrival
  };
  static constexpr int kSpacingMoves = 10;  // step-aside moves after each arrival
  static constexpr std::uint32_t kOutlineColour = 0xFF8080FF;
  static constexpr std::uint32_t kCentreColour = 0xFF808000;
  static constexpr const char* kBoundTag = "crowd_bound";    // the tag of a corner node
  static constexpr const char* kCentreTag = "crowd_center";  // the tag of the centre node

  explicit cCrowd(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // The spacing of the members.
  void Update() override;
  // Nothing outside the editor.
  void Draw() override;
  // The outline: a square at each corner, lines from corner to corner, the centre and its line.
  void DrawPass2() override;

  // The object becomes the next corner: tag "crowd_bound", the crowd's group, named by its index.
  virtual void Bind(cObject* pObject);
  // Even-odd test against the polygon through the corners; false without corners.
  virtual bool IsInArea(vec2 point) const;
  // A new member: the settled marks are reset and the spacing runs again. A member stays one.
  virtual void AddMember(cMan* pUnit);
  virtual bool IsMember(const cMan* pUnit) const;
  // The member leaves the crowd (it boarded a train or a plane).
  virtual void RemoveMember(cMan* pUnit);
  virtual void ResetSettledMarks();

  // The level's start fills the corners and the centre.
  void AddCorner(cObject* pCorner) { m_vCorners.push_back(pCorner); }
  // The corners ordered by their names read as numbers.
  void SortCorners();
  void SetCentre(cObject* pCentre) { m_pCentre = pCentre; }
  cObject* GetCentre() const { return m_pCentre; }
  const std::vector<cObject*>& GetCorners() const { return m_vCorners; }

  int GetMemberCount() const { return static_cast<int>(m_mMembers.size()); }
  unsigned int GetPeakMembers() const { return m_uPeakMembers; }
  int GetSpacingCounter() const { return m_iSpacing; }
  int GetMark(const cMan* pUnit) const;
  // The members in their fixed order.
  std::vector<cMan*> GetMembers() const;

 private:
  // Members ordered by their object ids: every run examines them in the same order.
  struct tByIdentity {
    bool operator()(const cMan* a, const cMan* b) const;
  };
  using tMembers = std::map<cMan*, int, tByIdentity>;

  // The idle member steps aside from a newcomer walking into it; false when none does.
  bool StepAside(cMan& idle, const cMan& newcomer);

  std::vector<cObject*> m_vCorners;  // owned by the scene
  cObject* m_pCentre = nullptr;      // owned by the scene
  tMembers m_mMembers;
  int m_iSpacing = 0;
  unsigned int m_uPeakMembers = 0;
  mutable std::vector<vec2> m_vPolygon;  // scratch of the area test
};

// A corner's name read as its index: blanks and tabs skipped, an optional sign, the digits (none: 0).
int CornerIndexOf(const std::string& sName);
