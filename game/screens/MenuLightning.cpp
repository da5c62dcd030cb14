#include "game/screens/MenuLightning.h"

#include "game/scene/RandomSeed.h"

namespace {

constexpr int kFlashCountSpread = 201;  // remainder range of the flash count draw
constexpr int kFlashCountBase = 300;    // hundredths: bursts have 3 to 5 flashes
constexpr float kBurstPause = 10.0f;    // seconds between bursts at least
constexpr float kBurstSpread = 5.0f;    // seconds added at most
constexpr float kFlashLength = 0.12f;   // seconds a flash lasts at least
constexpr float kFlashPause = 0.2f;     // seconds between flash starts at least
constexpr float kFlashSpread = 0.05f;   // seconds added to either at most

float Fraction(std::uint32_t& uSeed) { return static_cast<float>(DrawRandom15(uSeed)) / kRandomRange; }

}  // namespace

bool cMenuLightning::Step(std::uint32_t& uSeed) {
  bool bBurst = false;
  if (m_fNextBurst > qel::kFixedStep) {
    m_fNextBurst -= qel::kFixedStep;
  } else {
    m_iFlashesLeft = (DrawRandom15(uSeed) % kFlashCountSpread + kFlashCountBase) / 100;
    m_fNextFlash = 0.0f;
    m_fNextBurst = Fraction(uSeed) * kBurstSpread + kBurstPause;
    bBurst = true;
  }
  if (m_fNextFlash > qel::kFixedStep) {
    m_fNextFlash -= qel::kFixedStep;
  } else if (m_iFlashesLeft > 0) {
    m_fFlash = Fraction(uSeed) * kFlashSpread + kFlashLength;
    --m_iFlashesLeft;
    m_fNextFlash = Fraction(uSeed) * kFlashSpread + kFlashPause;
  }
  m_fFlash = m_fFlash > qel::kFixedStep ? m_fFlash - qel::kFixedStep : 0.0f;
  return bBurst;
}
