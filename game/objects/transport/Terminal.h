#pragma once
// The railway station on the train's track. A train stops at every built station and asks it each
// step whether it may go on: a goods station unloads (icons fly from the train to its absent items,
// which come back), an evacuation station puts the level's crowd on the train, ten people a stop,
// and any other station holds the train two seconds. On the evacuation levels it is scenery: nothing
// can be ordered on it, and its hint tells what calling the train costs.
#include <memory>

#include "game/objects/buildings/Build.h"
#include "game/scene/overlays/FlyingIcons.h"

class cCrowd;
class cTrain;

class cTerminal : public cBuild {
 public:
  // Answers of Board.
  enum tBoardResult : int {
    kBoardGoOn = 0,
    kBoardWait = 1,
  };
  static constexpr float kStopTime = 2.0f;     // s of a plain stop at a built station
  static constexpr float kBuildTime = 8.0f;    // s of the work that builds a station
  static constexpr int kBuildPrice = 50;       // wood
  static constexpr float kIconFlight = 1.0f;   // s of an unloaded item's icon flight
  static constexpr float kIconSpacing = 0.5f;  // s between two unloaded items' flights
  static constexpr int kBoardPerStop = 10;     // people sent to the train at one stop
  static constexpr int kBoardingCars = 3;      // people board cars 1 to 3

  explicit cTerminal(cBaseWidget* pScene);
  ~cTerminal() override;

  // The wait of a plain stop starts again (the train runs again from the track start).
  virtual void ResetStop();
  // One step of the train's stop (tBoardResult).
  virtual int Board(float fSeconds);

  int GetType() const override { return kTypeRailwayStation; }
  bool IsKindOf(int iType) const override { return iType == kTypeRailwayStation || cBuild::IsKindOf(iType); }
  void SetKind(const std::string& sKind) override;
  void ResetPrices() override;
  void Draw() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int HitTest(vec2 point) const override;
  int CanSendUnit() override;
  std::string GetHint() const override;

  float GetWaitTimer() const { return m_fWaitTimer; }
  float GetStopTime() const { return m_fStopTime; }
  int GetIconCount() const { return m_pIcons ? m_pIcons->GetCount() : 0; }

 private:
  int Unload(const cTrain& train, float fSeconds);
  int Evacuate(cCrowd* pCrowd, const cTrain* pTrain, int iGroup);
  int HoldPlainStop(float fSeconds);

  float m_fWaitTimer = 0.0f;
  float m_fStopTime = 0.0f;
  std::unique_ptr<cFlyingIcons> m_pIcons;
};
