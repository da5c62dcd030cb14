// Level 654: the achievement once no person waits in the water for the rescue dog any more.
#include "game/level/MagicWidget.h"
#include "game/level/rules/SceneScan.h"
#include "game/objects/ObjectTypes.h"
#include "game/shell/Middle.h"

void cMagicWidget::UpdateDogWaterAchievement() {
  bool bSomeoneInWater = false;
  ForEachSceneObject(*this, [&](const cObject* pObject) {
    if (pObject->GetType() == kTypePerson && pObject->GetTag() == "rescuedogwater") bSomeoneInWater = true;
  });
  if (!bSomeoneInWater && g_pMiddle) g_pMiddle->UnlockAchievement("achieve_654");
}
