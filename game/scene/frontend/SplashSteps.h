#pragma once
// The splash steps that conf/splash.lua describes, kept for the splash scene. The scene opens the
// record with itself before it calls "FillSplash" with itself, so that the splash functions accept
// only that scene as their first argument, and takes the steps afterwards. The background colour
// stays for the loading scene after the steps are taken.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/FloatRect.h"

namespace qel {
class cTexture;
}

struct SplashNode {
  float m_fTime = 0.0f;  // seconds the step stays
  // The pictures in drawing order by name, with the texture registered under the name when the
  // picture was added (null when none was; the scene may look the name up again).
  std::vector<std::string> m_vPictureNames;
  std::vector<std::shared_ptr<qel::cTexture>> m_vPictures;
  std::vector<qel::tFloatRect> m_vRects;  // one for each picture, on the 1366 x 768 virtual screen
};

struct tSplashColor {
  float m_fRed = 0.0f;
  float m_fGreen = 0.0f;
  float m_fBlue = 0.0f;
  float m_fAlpha = 1.0f;
};

class cSplashSteps {
 public:
  // Forgets the steps of an earlier run; from now on pSplash is the splash scene the functions take.
  void Open(const void* pSplash);
  bool IsOpenFor(const void* pSplash) const { return pSplash && pSplash == m_pSplash; }
  // The steps in the order added; the record is closed and empty afterwards.
  std::vector<SplashNode> Take();

  SplashNode* AddNode(float fTime);
  // The step at that address when it is one of this record's steps, else null.
  SplashNode* FindNode(const void* pNode);

  void SetBackColor(float fRed, float fGreen, float fBlue) { m_BackColor = {fRed, fGreen, fBlue, 1.0f}; }
  const tSplashColor& GetBackColor() const { return m_BackColor; }

 private:
  const void* m_pSplash = nullptr;
  std::deque<SplashNode> m_Nodes;  // a deque keeps the addresses handed to Lua while steps are added
  tSplashColor m_BackColor;
};

// The game's one splash record.
cSplashSteps& GetSplashSteps();
