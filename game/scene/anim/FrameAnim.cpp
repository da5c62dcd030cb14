#include "game/scene/anim/FrameAnim.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kFrameTimeSlack = 1e-6f;  // seconds; time a frame short only by float rounding still counts
constexpr float kMaxFramesPerUpdate = 16777216.0f;  // frames one call may advance (2^24); the rest is dropped

}  // namespace

void cFrameAnim::Init(int iFrameCount, float fFrameRate, int iMode) {
  m_iMode = iMode;
  m_iFrame = 0;
  m_iFrameCount = std::max(iFrameCount, 0);
  m_fFrameRate = fFrameRate;
  m_fFrameTime = fFrameRate > 0.0f ? 1.0f / fFrameRate : std::numeric_limits<float>::infinity();
  m_fTime = 0.0f;
  m_iStep = 1;
  Reset(true, iMode);
}

void cFrameAnim::Reset(bool bRestart, int iMode) {
  switch (iMode) {
    case kStopped:
      m_fTime = 0.0f;
      if (bRestart) m_iFrame = 0;
      break;
    case kOnce:
    case kLoop:
      m_iStep = 1;
      if (bRestart) Rewind(0);
      break;
    case kOnceBackwards:
    case kLoopBackwards:
      m_iStep = -1;
      if (bRestart) Rewind(std::max(m_iFrameCount - 1, 0));
      break;
    case kPingPong:
      if (bRestart) {
        m_iStep = 1;
        Rewind(0);
      }
      break;
    default:
      break;
  }
}

void cFrameAnim::SetMode(int iMode, bool bRestart) {
  m_iMode = iMode;
  if (iMode >= 0 && iMode <= kMaxMode) Reset(bRestart, iMode);
}

void cFrameAnim::SetFrame(int iFrame) { m_iFrame = std::clamp(iFrame, 0, std::max(m_iFrameCount - 1, 0)); }

void cFrameAnim::Rewind(int iFrame) {
  m_fTime = 0.0f;
  m_iFrame = iFrame;
}

// A once mode ends on its end frame.
void cFrameAnim::Stop(int iFrame) {
  Rewind(iFrame);
  m_iMode = kStopped;
}

// Takes the whole frame times out of the gathered time; the remainder carries over to the next call.
int cFrameAnim::TakeWholeFrames() {
  const float fFrames = (m_fTime + kFrameTimeSlack) / m_fFrameTime;
  if (!(fFrames < kMaxFramesPerUpdate)) {
    m_fTime = 0.0f;
    return static_cast<int>(kMaxFramesPerUpdate);
  }
  const int iFrames = static_cast<int>(fFrames);
  m_fTime = std::max(m_fTime - static_cast<float>(iFrames) * m_fFrameTime, 0.0f);
  return iFrames;
}

int cFrameAnim::Update(float fElapsed) {
  if (m_iMode == kStopped || m_iFrameCount < 2) return 0;
  if (!(fElapsed > 0.0f)) return 0;  // a negative or NaN time would corrupt the gathered time
  m_fTime += fElapsed;
  if (m_fTime + kFrameTimeSlack < m_fFrameTime) return 0;
  const int iFrames = TakeWholeFrames();
  const int iLast = m_iFrameCount - 1;
  switch (m_iMode) {
    case kOnce:
      if (iFrames > iLast - m_iFrame) {
        Stop(iLast);
      } else {
        m_iFrame += iFrames;
      }
      break;
    case kOnceBackwards:
      if (iFrames > m_iFrame) {
        Stop(0);
      } else {
        m_iFrame -= iFrames;
      }
      break;
    case kLoop:
      m_iFrame = (m_iFrame + iFrames % m_iFrameCount) % m_iFrameCount;
      break;
    case kLoopBackwards:
      m_iFrame = (m_iFrame - iFrames % m_iFrameCount + m_iFrameCount) % m_iFrameCount;
      break;
    case kPingPong:
      StepPingPong(iFrames);
      break;
    default:
      break;
  }
  return iFrames;
}

void cFrameAnim::StepPingPong(int iFrames) {
  // After its first step ping-pong runs round a cycle of 2 * (frame count - 1) states, so whole cycles
  // can be skipped.
  const int iCycle = 2 * (m_iFrameCount - 1);
  if (iFrames > iCycle) iFrames = 1 + (iFrames - 1) % iCycle;
  for (int i = 0; i < iFrames; ++i) {
    // A mode switch can leave the step pointing out of the frames (ping-pong started on the last frame
    // without restart): turn before stepping so the frame never leaves them.
    const int iNext = m_iFrame + m_iStep;
    if (iNext < 0 || iNext >= m_iFrameCount) m_iStep = -m_iStep;
    m_iFrame += m_iStep;
    if (m_iFrame == 0 || m_iFrame == m_iFrameCount - 1) m_iStep = -m_iStep;
  }
}
