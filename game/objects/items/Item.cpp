#include "game/objects/items/Item.h"

cItem::cItem(cBaseWidget* pScene) : cGameObject(pScene) {}

int cItem::GetType() const { return kTypeItem; }

bool cItem::IsKindOf(int iType) const { return iType == kTypeItem || cGameObject::IsKindOf(iType); }
