#pragma once
// The gauge of a running timed bonus: it fades in, fills a pie from the top, clockwise, as the bonus
// time runs out, and fades out; hidden and idle until started.
#include <string>

#include "game/scene/overlays/BonusGauge.h"
#include "game/screens/SpriteRectCtrl.h"

class cBonusCtrl : public cSpriteRectCtrl, public cBonusGauge {
 public:
  enum tState {
    kIdle = 0,
    kAppearing = 1,
    kRunning = 2,
    kDisappearing = 3,
  };

  cBonusCtrl(qel::cWindow* pWindow, const std::string& sName);

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  const char* GetClassName() const override { return "cBonusCtrl"; }

  void Start(const std::string& sIcon, float fDuration) override;
  bool IsIdle() const override { return m_iState == kIdle; }
  // Hides the gauge, idle and transparent.
  virtual void Stop();

  const std::string& GetIcon() const override { return m_sIcon; }
  int GetState() const { return m_iState; }
  float GetRemaining() const { return m_fRemaining; }
  uint32_t GetColour() const { return m_uColour; }

 private:
  void Update(float fSeconds);

  std::string m_sIcon;
  float m_fRemaining = 0.0f;  // seconds
  float m_fDuration = 0.0f;   // seconds
  int m_iState = kIdle;
  float m_fPhase = 0.0f;  // seconds in the fade
  uint32_t m_uColour;     // ARGB
};
