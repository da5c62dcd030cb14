// The level's tutorial: the steps made from the records its script queued, and the arrow.
#include "engine/gui/FindControl.h"
#include "engine/platform/Game.h"
#include "game/level/HintConditions.h"
#include "game/level/MagicWidget.h"
#include "game/scene/Object.h"
#include "game/shell/LevelSetup.h"

void cMagicWidget::CreateHints() {
  m_Training.Clear();
  cLevelSetup& setup = GetLevelSetup();
  // With hints switched off the records stay queued until the next level's script.
  if (!qel::g_pGame || !qel::g_pGame->GetShowTips() || setup.m_vTrainingNodes.empty()) return;
  for (const TrainingNode& node : setup.m_vTrainingNodes) {
    if (node.m_iKind == TrainingNode::kUnused) continue;
    cTrainingStep step(&m_Training, FindHintCondition(node.m_sStartCondition),
                       FindHintCondition(node.m_sDoneCondition), node.m_sTextKey,
                       ParseHintSide(node.m_sFirstSide), ParseHintSide(node.m_sSecondSide), node.m_uFlag != 0,
                       node.m_fValue);
    if (node.m_iKind == TrainingNode::kOnControl)
      step.SetTargetControl(FindControl(node.m_sWindow, node.m_sTarget, true));
    else
      step.SetTargetObject(node.m_sTarget);
    m_Training.AddStep(step);
  }
  setup.m_vTrainingNodes.clear();
}

bool cMagicWidget::PassesTutorialLock(cObject* pClicked) {
  cTrainingStep* pStep = GetLevelSetup().m_pTrainingStep;
  if (!pStep) return true;
  if (const cObject* pTarget = pStep->GetTargetObject()) {
    // While a step points at an object, only objects of its name take clicks; another of them
    // becomes the step's target.
    if (pClicked->GetName() != pTarget->GetName()) return false;
    pStep->SetTargetObject(pClicked);
  } else if (pStep->IsClickToContinue()) {
    pStep->EndSoon();
  }
  return true;
}

void cMagicWidget::UpdateHints(qel::cSpriteBatch* pBatch) {
  cLevelWidget::UpdateHints(pBatch);
  if (!pBatch || (qel::g_pGame && qel::g_pGame->GetPauseCounter() > 0)) return;
  m_Training.DrawArrow(pBatch, false);
}
