#pragma once
// Steps through the frames of an animated sprite area: turns elapsed time into a frame index under a
// play mode. It knows nothing of textures; its owner reads the frame and reacts to the mode changing.

class cFrameAnim {
 public:
  enum tMode {
    kStopped = 0,        // the frame never changes
    kOnce = 1,           // forward; stops (mode 0) on the last frame
    kOnceBackwards = 2,  // backward; stops (mode 0) on frame 0
    kLoop = 3,           // forward, wrapping to frame 0
    kLoopBackwards = 4,  // backward, wrapping to the last frame
    kPingPong = 5,       // forward and back, turning at both ends
  };
  static constexpr int kMaxMode = kPingPong;

  // Sets the animation up for a sprite area of that many frames at that rate (frames per second) and
  // starts it in the mode. A rate that is not above 0 gives an animation that never advances.
  void Init(int iFrameCount, float fFrameRate, int iMode);

  // Advances by the elapsed seconds and returns the number of whole frame times that passed (0 when
  // nothing changed; also counted on the call in which a once mode stops). A once mode that reaches its
  // end sets the mode to 0: the owner compares the mode before and after to notice it.
  int Update(float fElapsed);

  // Prepares the step direction and, with restart, the start frame for the mode; modes above 5 are
  // ignored. It does not store the mode.
  void Reset(bool bRestart, int iMode);

  // Stores the mode and, for the modes 0 to 5, prepares it as Reset does.
  void SetMode(int iMode, bool bRestart);
  // Shows the frame, clamped to the frames there are; the mode is kept.
  void SetFrame(int iFrame);

  int GetMode() const { return m_iMode; }
  int GetFrame() const { return m_iFrame; }
  int GetFrameCount() const { return m_iFrameCount; }
  float GetTime() const { return m_fTime; }
  float GetFrameTime() const { return m_fFrameTime; }
  float GetFrameRate() const { return m_fFrameRate; }
  int GetStep() const { return m_iStep; }
  // Loop, loop backwards and ping-pong run until their owner changes the mode.
  bool IsCyclic() const { return m_iMode >= kLoop && m_iMode <= kPingPong; }

 private:
  void Rewind(int iFrame);
  void Stop(int iFrame);
  int TakeWholeFrames();
  void StepPingPong(int iFrames);

  int m_iMode = kStopped;
  int m_iFrame = 0;  // 0 .. frame count - 1 (0 without frames)
  int m_iFrameCount = 0;
  float m_fTime = 0.0f;       // seconds gathered since the last frame change
  float m_fFrameTime = 1.0f;  // seconds per frame
  float m_fFrameRate = 1.0f;  // frames per second, as the sprite area gives it
  int m_iStep = 1;            // +1 or -1: the direction of ping-pong
};
