#pragma once
// The animal: a cat or a dog lost on the level. It wanders the roads, waiting and looking round
// between walks to random nodes, until a worker (20 food) or, for one tagged "heli", the helicopter
// (80 gas) saves it. Now and then one of the level's animals makes itself heard.
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/anim/Curve.h"

enum tAnimalState : int {
  kAnimalSaved = 1,    // no longer updated, drawn or hit
  kAnimalWaiting = 2,  // one of its waiting animations, once
  kAnimalWalking = 3,
  kAnimalRunning = 4,
  kAnimalLooking = 5,  // looks round once
  kAnimalFlown = 7,    // taken by the helicopter: gone like a saved one
};

class cAnimal : public cGameObject {
 public:
  static constexpr float kSpeed = 40.0f;   // pixels a second
  static constexpr float kRadius = 32.0f;  // of its ground
  static constexpr int kDirectionCount = 8;
  static constexpr int kMinHops = 2;  // of a walk to a random node
  static constexpr int kMaxHops = 10;
  static constexpr float kVoiceSeconds = 20.0f;  // between two voices of the level's animals

  explicit cAnimal(cBaseWidget* pScene);

  // The level's step arms the shared voice: the first animal updated in the step runs it.
  static void ArmVoice();
  // A cleared level starts the voices' timer again.
  static void ResetVoices();

  virtual vec2 GetHeading() const;
  virtual int GetDirectionIndex(vec2 heading) const;
  // Plays the base followed by the heading's sector in the mode.
  virtual void PlayDirectional(const std::string& sBase, int iMode);
  // Turns to the heading's sector when it changed.
  virtual void UpdateDirectional();
  virtual void PlayWait();
  // The walk through the points, keyed by the length along them; answers the length.
  virtual float SetPath(const std::vector<vec2>& vPoints);
  virtual float GetSpeed() const { return kSpeed; }
  // A walk to a random node 2 to 10 hops away, or another wait; nothing in the editor.
  virtual void ChooseNextMove();
  // Set down by the helicopter that flew it out: a worker's to save now, it wanders again from
  // where it stands.
  virtual void WaitForAWorker();

  void Update() override;
  void Draw() override;
  void DrawPass2() override { cGameObject::Draw(); }
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override { return kTypeAnimal; }
  bool IsKindOf(int iType) const override { return iType == kTypeAnimal || cGameObject::IsKindOf(iType); }
  // "cat" or "dog", each in one of three coats; the tag "heli" leaves it to the helicopter.
  void SetKind(const std::string& sKind) override;
  int HitTest(vec2 point) const override;
  int OnStateChange(int iOldState, int iNewState) override;
  cResources GetPrice() const override;
  std::string GetHint() const override;
  int GetServiceType() const override { return m_bByHelicopter ? kTypeHelicopter : kTypeWorker; }
  float GetRadius() const override { return kRadius; }
  rect GetGroundRect() const override;
  // The road node nearest to it.
  std::vector<int> GetRoadNodes() const override;

  bool IsByHelicopter() const { return m_bByHelicopter; }
  const curve& GetPath() const { return m_Path; }
  float GetDistance() const { return m_fDistance; }
  const std::string& GetAnimationBase() const { return m_sAnimationBase; }

 private:
  // The shared voice of the level's animals, run by the first animal updated in a step.
  void UpdateVoice();

  curve m_Path;
  float m_fDistance = 0.0f;
  vec2 m_Direction{1.0f, 0.0f};
  std::string m_sAnimationBase;
  int m_iDirectionIndex = 0;
  cAnimSprite m_Shadow;
  cResources m_Price;
  bool m_bByHelicopter = false;
  std::string m_sJoySound;
};
