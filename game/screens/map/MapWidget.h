#pragma once
// The world map, the scene "map": the chain of level points with the road between them, water and
// destroyed spots. On every focus it loads itself from the campaign's map buffer, applies the last
// level's result from the profile (the current and highest level move on), colours the points by
// their state and centres on the current one. A click selects a point as the current level; a
// second click on it within the double-click time starts the level through the map window.
#include <string>

#include "game/scene/BaseWidget.h"
#include "game/scene/anim/SpriteFlight.h"

class cMapPoint;

inline constexpr const char* kMapWidgetName = "map";
inline constexpr float kMapWidth = 2808.0f;
inline constexpr float kMapHeight = 768.0f;

class cMapWidget : public cBaseWidget {
 public:
  cMapWidget();  // sets g_pMapWidget
  ~cMapWidget() override;

  // The first point of layer 6 without a tag: the chain's start.
  virtual cObject* GetFirstPoint() const;
  // The first point of layer 6 in group 0 that no point names as its tag: the chain's end.
  virtual cObject* GetLastPoint() const;
  // The object named by the point's tag; none for an empty tag.
  virtual cObject* GetPrevPoint(const cObject* pPoint) const;
  // The first point of layer 6 whose tag is this point's name.
  virtual cObject* GetNextPoint(const cObject* pPoint) const;
  virtual cObject* FindPoint(const std::string& sName) const;
  // The name of the point after the named one; empty when either is missing.
  virtual std::string GetNextLevelName(const std::string& sName) const;
  // True when the named level lies strictly before the other one on the chain.
  virtual bool IsLevelBefore(const std::string& sName, const std::string& sOther) const;
  // Editor: one point per level, chained in level order, laid out in rows.
  virtual void CreateLevelPoints();
  // Whether the camera can go further left or right, and whether it is under way there.
  virtual bool CanScrollLeft() const;
  virtual bool IsScrollingLeft() const;
  virtual bool CanScrollRight() const;
  virtual bool IsScrollingRight() const;

  // Applies the profile: the last result, the current and highest level, the points' states and
  // stars, the destroyed spots, the road and the numbers; the result is then cleared.
  virtual void Refresh();

  void Update(float fFrameTime) override;
  void OnFocus(qel::cGame* pGame) override;
  void OnLostFocus() override;
  void DrawOverlay(qel::cSpriteBatch* pBatch) override;
  void Start() override;
  cObject* CreateObject(int iType, int iId) override;
  void Clear() override;
  // Zoom 1; the camera keeps sideways inside the map, the side bars of a narrow window included.
  void UpdateZoom() override;
  void UpdateObjects() override;
  int OnPlayEvent(int iEvent, tMessageParam param) override;
  int OnEnterPlay() override;
  int OnLeavePlay() override;
  int OnObjectClick(cObject* pObject) override;
  int OnEditorEvent(int iEvent, tMessageParam param) override;
  // The map's palette, its water and its save (MapEditor.cpp).
  int OnEditorCommand(int iType, const std::string& sCommand, int iIndex) override;

  cSpriteFlight& GetStarFlight() { return m_StarFlight; }
  float GetDoubleClickTime() const { return m_fDoubleClick; }
  const cObject* GetLastClicked() const { return m_pLastClicked; }

 private:
  tObjectList GetPoints() const;
  void ColourPoints(const std::string& sMax, const std::string& sCur, const std::string& sLast,
                    bool bFirstTime);
  void ColourDestroyedSpots();
  void NumberPoints();
  // The level lies after the highest one reached: after it on the chain and not also before it (on
  // a chain that loops back on itself each point lies before every other), and not below it as
  // IsLevelLocked compares names. The highest level reached is never lowered.
  bool RaisesTheHighest(const std::string& sName, const std::string& sMax) const;
  // The point a stored level name that names none stands for: the one of the highest name below
  // it (the levels it unlocks, as IsLevelLocked compares), else the first point.
  const cObject* NearestPoint(const std::string& sName) const;
  // A highest or current level of the profile that names no point of the map is repaired to the
  // nearest point, logged once (the profile keeps the repair); a current level beyond the highest
  // one becomes the highest.
  void RepairLevelNames(std::string& sMax, std::string& sCur) const;
  void CloseDoubleClick();
  // Water on layer 1 over the whole map, a tile every 256 units.
  void FillWithWater();
  // The map into the campaign's map buffer and its file; a failure is shown.
  void SaveMapFile();

  cSpriteFlight m_StarFlight;
  float m_fDoubleClick = 0.0f;        // seconds left for a second click
  cObject* m_pLastClicked = nullptr;  // not owned
};

extern cMapWidget* g_pMapWidget;
