#pragma once
// Decoded audio pulled by the mixer: interleaved stereo float frames at the source's own rate.
#include <cstdint>

namespace qel {

class cAudioSource {
 public:
  virtual ~cAudioSource() = default;

  virtual int GetRate() const = 0;
  // Writes up to iFrames stereo frames; fewer only at the end, 0 once at the end.
  virtual int Read(float* pFrames, int iFrames) = 0;
  // Back to the first frame; false when the source cannot seek.
  virtual bool Rewind() = 0;
  // Length in frames at the source's rate; 0 when unknown.
  virtual std::int64_t GetLengthFrames() const = 0;
  // Whether the source repeats by itself where its format defines how (a module's own song loop).
  virtual void SetLoop(bool bLoop) {}
  // Tracker music only: jump to row 0 of an order; the order being played, -1 for other sources.
  virtual bool SetOrder(int iOrder) { return false; }
  virtual int GetOrder() const { return -1; }
};

}  // namespace qel
