#pragma once
// The train: a chain of cars that enters the scene, runs along a straight track on the transport
// line, brakes before uncleared barriers and built railway stations on the track, waits there until
// the way is free or the station lets it go, and leaves on the other side. Off the map it waits its
// group number in seconds and comes again (a group number of 0: only when it is called).
#include <array>
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/objects/transport/TransportLinks.h"
#include "game/scene/Object.h"

class cTerminal;

class cTrain : public cObject {
 public:
  enum tTrainState : int {
    kTrainOff = 0,  // off the map, not drawn
    kTrainRunning = 1,
    kTrainAtBarrier = 2,
    kTrainAtStation = 3,
  };
  static constexpr int kCarKinds = 5;                // frames of the sprite "train"
  static constexpr float kRunSpeed = 70.0f;          // px/s at full speed
  static constexpr float kTrackLead = 30.0f;         // px the start lies before the scene's edge
  static constexpr float kTrackNearStart = 200.0f;   // px to the edge beyond which the train starts near
  static constexpr float kTrackShortStart = 100.0f;  // px back from the train for a near start
  static constexpr float kStationReach = 20.0f;    // px beyond half the station's width where braking begins
  static constexpr float kBarrierReach = 50.0f;    // px beyond the barrier's radius where braking begins
  static constexpr float kBobRate = 1.0f / 3.0f;   // radians per step at full speed
  static constexpr float kBobHeight = 0.5f;        // px
  static constexpr float kBobSpread = 0.7853982f;  // radians between two cars (pi / 4)
  static constexpr int kStationCar = 3;            // the car whose half offset is the train's middle
  static constexpr std::uint32_t kTrackColour = 0xFF800000;
  static constexpr float kTrackWidth = 2.0f;

  explicit cTrain(cBaseWidget* pScene);

  // The track from the scene's edge through the train's position, with its barriers and stations.
  virtual void BuildTrack();
  // The offset of car n from the train's position: back along the track by the cars before it.
  virtual vec2 GetCarOffset(int n) const;
  // Off again: from the track start at full speed, or from standstill where it stands.
  virtual void Depart(bool bToStart);

  int GetType() const override { return kTypeTrain; }
  bool IsKindOf(int iType) const override { return iType == kTypeTrain || cObject::IsKindOf(iType); }
  void SetKind(const std::string& sKind) override;
  void Update() override;
  void Draw() override;
  // The editor's view: the train and its track.
  void DrawPass2() override;
  int OnMessage(int iMessage, tMessageParam param) override;

  // The car kinds of a tag, front to back; one car of kind 0 for a tag without car letters.
  static std::vector<int> ReadCars(const std::string& sTag);
  static float CarLength(int iKind);

  vec2 GetTrackStart() const { return m_TrackStart; }
  vec2 GetTrackEnd() const { return m_TrackEnd; }
  float GetSpeedFactor() const { return m_fSpeedFactor; }
  float GetWaitTimer() const { return m_fWaitTimer; }
  const std::vector<int>& GetCars() const { return m_vCars; }
  const std::vector<cObject*>& GetBarriers() const { return m_vBarriers; }
  const std::vector<cObject*>& GetStations() const { return m_vStations; }
  cObject* GetBlockingBarrier() const { return m_pBlocking; }
  cTerminal* GetCurrentStation() const { return m_pStation; }
  vec2 GetBobOffset(int i) const { return m_vBob[static_cast<size_t>(i)]; }

 private:
  // Whether a station or a barrier ahead makes the train brake; it stops there once it stands.
  bool BrakesForStation();
  bool BrakesForBarrier();
  void Run();
  bool IsLastCarOut() const;
  rect SceneRect() const;

  float m_fSpeedFactor = 0.0f;
  vec2 m_TrackStart;
  vec2 m_TrackEnd;
  float m_fWaitTimer = 0.0f;
  std::vector<int> m_vCars;
  float m_fBobPhase = 0.0f;
  std::vector<vec2> m_vBob;
  std::vector<cObject*> m_vBarriers;  // owned by the scene
  cObject* m_pBlocking = nullptr;
  std::vector<cObject*> m_vStations;  // owned by the scene
  cTerminal* m_pStation = nullptr;
  bool m_bStopSound = false;
};
