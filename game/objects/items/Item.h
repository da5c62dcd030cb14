#pragma once
// The item: a heap of food, wood, money, gas or bone that a worker picks up at once, a load on the
// water a boat collects, a load in rough ground an off-road vehicle collects, and the dynamite a
// worker fetches for its stone. A collected item stays on the level, hidden, until it is respawned.
#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/GameObject.h"

class cItem : public cGameObject {
 public:
  static constexpr float kRadius = 36.0f;
  static constexpr float kLoadWorkTime = 3.0f;  // seconds a boat or off-road vehicle loads

  explicit cItem(cBaseWidget* pScene);

  void Update() override;
  void Draw() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // The kind table: sprite, price, profit, serving unit and glint.
  void SetKind(const std::string& sKind) override;
  int HitTest(vec2 point) const override;
  // A dynamite item whose stone cannot be reached answers kSendDynamiteBlocked.
  int CanSendUnit() override;
  cResources GetPrice() const override;
  cResources GetProfit() const override;
  std::string GetHint() const override;
  int GetServiceType() const override;
  // A plain item is collected at once; a load takes its work time.
  int UpdateTimer(float fSeconds) override;
  float GetRadius() const override;
  rect GetGroundRect() const override;

  bool IsPresent() const { return m_bPresent; }
  void SetPresent(bool bPresent) { m_bPresent = bPresent; }
  // The "stone_dynamite" barrier the dynamite is for; null for other items.
  cGameObject* GetLinkedBarrier() const { return m_pLinkedStone; }
  void SetLinkedBarrier(cGameObject* pStone) { m_pLinkedStone = pStone; }
  bool IsBoatItem() const { return m_bBoatItem; }
  bool IsFish() const { return m_bFish; }
  bool IsOffroadItem() const { return m_bOffroadItem; }
  vec2 GetSparkOffset() const { return m_SparkOffset; }
  bool HasSpark() const { return m_Spark.HasTexture(); }
  float GetSparkTimer() const { return m_fSparkTimer; }

 private:
  bool IsLoad() const { return m_bBoatItem || m_bOffroadItem; }

  bool m_bPresent = true;
  cResources m_Price;
  cResources m_Profit;
  cGameObject* m_pLinkedStone = nullptr;  // not owned
  bool m_bRouteToStone = false;
  bool m_bBoatItem = false;
  float m_fBobPhase = 0.0f;
  bool m_bFish = false;
  cAnimSprite m_Spark;
  vec2 m_SparkOffset;
  float m_fSparkTimer = 0.0f;
  bool m_bOffroadItem = false;
};
