#include "game/objects/buildings/Build.h"

cBuild::cBuild(cBaseWidget* pScene) : cGameObject(pScene) {}

int cBuild::GetType() const { return kTypeBuild; }

bool cBuild::IsKindOf(int iType) const { return iType == kTypeBuild || cGameObject::IsKindOf(iType); }
