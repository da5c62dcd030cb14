#pragma once
// A decoration sprite (type 2) that dresses a scene without taking part in the game rules. Its kind
// string chooses one of nine behaviours: still, looping, cross-fading, random animations, a scrolling
// texture, a swaying tree, a breathing snowman, wobbling and turning.
#include <array>
#include <string>
#include <vector>

#include "game/scene/Object.h"

class cDecor : public cObject {
 public:
  enum tMode : int {
    kModeUnset = 0,  // no kind, or one not known: the plain picture, if any
    kModeSimple = 1,
    kModeAnim = 2,
    kModeFade = 3,
    kModeRand = 4,
    kModeOffset = 5,
    kModeTree = 6,
    kModeSnowman = 7,
    kModeWave = 8,
    kModeRotate = 10,
  };

  // One sine motion: its phase in radians, phase change per second and amplitude.
  struct tWave {
    float m_fPhase = 0.0f;
    float m_fSpeed = 1.0f;
    float m_fAmplitude = 0.0f;
  };

  using cObject::cObject;

  void Update() override;
  // Counts the cross-fade down only in fade mode.
  void UpdateBlend(float fSeconds) override;
  void Draw() override;
  // In rand mode the end of an animation picks the next one.
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 2 and 1
  // "mode=value": the mode word picks the behaviour, the value (parts split at ";") sets it up; part
  // 1 is the sprite area. An unknown word only stores the kind.
  void SetKind(const std::string& sKind) override;
  // In wave mode moved by the horizontal and vertical waves.
  tFrameQuad GetFrameQuad(int iFrame = -1) const override;
  // Wobbling and turning move the drawn frame, not the record's position and angle.
  cObjectTransform GetRenderInfo() const override;

  // Plays one of the rand animations, chosen by the weights from one draw.
  virtual void PickRandomAnimation();
  // The frame with its foot kept in place and its top swung by the sway angle.
  virtual void DrawSway();

  int GetMode() const { return m_iMode; }
  const std::vector<float>& GetWeights() const { return m_vWeights; }
  vec2 GetScrollSpeed() const { return m_ScrollSpeed; }
  float GetSwayPhase() const { return m_fSwayPhase; }
  void SetSwayPhase(float fPhase) { m_fSwayPhase = fPhase; }
  float GetPhaseSpeed() const { return m_fPhaseSpeed; }
  const std::array<tWave, 3>& GetWaves() const { return m_aWaves; }
  // The angle drawn in wave and rotate mode.
  float GetMotionAngle() const { return m_fMotionAngle; }

 private:
  void SetUpSprite(const std::string& sArea, int iAnimMode);
  void SetUpRand(const std::vector<std::string>& vParts);
  void SetUpRotate(const std::vector<std::string>& vParts);
  // The frame of that index moved by the waves and turned by the motion angle.
  cObjectTransform MovedRenderInfo(int iFrame) const;

  int m_iMode = kModeUnset;
  std::vector<float> m_vWeights;  // running sum of the weights before each rand animation
  vec2 m_ScrollSpeed;             // texture scroll per second
  float m_fSwayPhase = 0.0f;      // 0..1
  float m_fSwayFrom = 0.0f;       // radians at phase 0
  float m_fSwayTo = 0.0f;         // radians at phase 1
  float m_fPhaseSpeed = 1.0f;     // per second; its sign flips at the ends
  std::array<tWave, 3> m_aWaves;  // vertical offset, horizontal offset, angle (rotate: turning speed)
  float m_fMotionAngle = 0.0f;    // radians: the wobble or the turn
};
