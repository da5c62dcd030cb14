#pragma once
// The level's tutorial: steps that the level's script queued show one at a time, each a hint text in
// the window "training" and an arrow beside its target (a level object or a window control). A step
// becomes current when its start condition holds, may wait its delay, shows, and ends when its done
// condition holds, when its target object is given an order, or, for a click-to-continue step, on a
// click on its text, a key, or 8 s after it showed.
#include <string>
#include <vector>

#include "game/scene/Vec2.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/anim/Tween.h"

namespace qel {
class cCtrl;
class cSpriteBatch;
}  // namespace qel
class cObject;
class cMagicWidget;
class cTraining;
class cTrainingStep;

// A condition of a step on its target or on the level; a retargeting one may change the step's
// target.
using TutorialPredicate = bool (*)(cTrainingStep& step);

// Side flags of the hint window and of the arrow (ParseHintSide).
enum tHintSide : int {
  kHintLeft = 1,
  kHintRight = 4,
  kHintTop = 8,
  kHintBottom = 32,
  kHintFar = 256,  // the arrow one and a half of its widths away
};

class cTrainingStep {
 public:
  static constexpr float kClickTimeout = 8.0f;  // seconds a click-to-continue step stays shown
  enum tPhase : int { kWaiting = 0, kShown = 1 };

  cTrainingStep(cTraining* pRunner, TutorialPredicate pStart, TutorialPredicate pDone, std::string sTextKey,
                int iTextSides, int iArrowSides, bool bClick, float fDelay);

  // One tick; false when the step is over and must be removed.
  bool Update();
  // The first level object of the name becomes the target; none of that name keeps the target.
  void SetTargetObject(const std::string& sName);
  void SetTargetObject(cObject* pObject) { m_pTargetObject = pObject; }
  void SetTargetControl(qel::cCtrl* pControl) { m_pTargetControl = pControl; }
  // The step ends at its next update (a click or a key on a shown click-to-continue step).
  void EndSoon();

  cMagicWidget* GetScene() const;
  cObject* GetTargetObject() const { return m_pTargetObject; }
  qel::cCtrl* GetTargetControl() const { return m_pTargetControl; }
  const std::string& GetTextKey() const { return m_sTextKey; }
  int GetTextSides() const { return m_iTextSides; }
  int GetArrowSides() const { return m_iArrowSides; }
  bool IsClickToContinue() const { return m_bClick; }
  float GetDelay() const { return m_fDelay; }
  int GetPhase() const { return m_iPhase; }
  const tween& GetTimer() const { return m_Timer; }
  bool IsStartMet() { return !m_pStart || m_pStart(*this); }
  bool IsDoneMet() { return m_pDone && m_pDone(*this); }

 private:
  cTraining* m_pRunner;
  TutorialPredicate m_pStart;
  TutorialPredicate m_pDone;
  std::string m_sTextKey;
  int m_iTextSides;
  int m_iArrowSides;
  bool m_bClick;
  float m_fDelay;
  cObject* m_pTargetObject = nullptr;      // owned by the layers
  qel::cCtrl* m_pTargetControl = nullptr;  // owned by its window
  int m_iPhase = kWaiting;
  tween m_Timer;
};

class cTraining {
 public:
  explicit cTraining(cMagicWidget* pScene);

  // Every step gone, none current.
  void Clear();
  void AddStep(const cTrainingStep& step);
  // One level tick.
  void Update();
  // The arrow at an object is drawn with the scene, under the windows; the arrow at a control over
  // the windows, so that the control's own window does not hide it.
  void DrawArrow(qel::cSpriteBatch* pBatch, bool bOverWindows) const;
  // A press of the left button: a click on the shown text closes a click-to-continue step.
  void OnClick();
  // Any key closes a shown click-to-continue step.
  void Skip();
  // Shows the current step's text in the window "training" and places the window by its text sides.
  void ShowText();
  // The window "training" fades out; no step's text is shown any more.
  void HideWindow();
  // The centre of the current step's target.
  vec2 GetTargetRect() const;

  cMagicWidget* GetScene() const { return m_pScene; }
  const std::vector<cTrainingStep>& GetSteps() const { return m_vSteps; }
  int GetCurrent() const { return m_iCurrent; }
  cTrainingStep* GetCurrentStep();
  const cTrainingStep* GetCurrentStep() const;

 private:
  void RemoveCurrent();
  // A shown click-to-continue step ends at the next tick; the runner picks its step again.
  void CloseClickStep();

  cMagicWidget* m_pScene;
  std::vector<cTrainingStep> m_vSteps;
  int m_iCurrent = -1;
  cAnimSprite m_Arrow;
};

// The flags of the side letters: "B" 32, else "T" 8; then "L" 1, else "R" 4; "F" adds 256.
int ParseHintSide(const std::string& sSides);
