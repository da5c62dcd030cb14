#pragma once
// A paid work order: the object to work on, the unit that serves it once the level assigned one, and
// what was paid. The level keeps its orders in a queue in the order of payment.
#include "game/scene/Resources.h"

class cGameObject;

struct cWorkOrder {
  cGameObject* m_pTarget = nullptr;  // first: units reach the target through the order
  int m_iValue = 0;                  // handed to the target with the order (the click's hover part)
  cGameObject* m_pUnit = nullptr;    // null until a unit is assigned
  int m_iUnitType = 0;               // object type id of the unit kind that serves the target
  cResources m_Cost;                 // what was taken from the stock; refunded when the order is cancelled
  bool m_bFree = false;              // queued by a level's own rule: nothing was paid

  bool operator==(const cWorkOrder&) const = default;
};
