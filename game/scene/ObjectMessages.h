#pragma once
// Numbered messages between scene objects (cObject::OnMessage, handled at once by the receiver),
// scene events (cBaseWidget::OnEvent, handed to the handler of the scene's mode) and level events
// posted to the scene while it plays (cBaseWidget::PostGameEvent, handled at the end of its step).
// The parameter carries a value or the address of a record.
#include <cstdint>

using tMessageParam = std::intptr_t;

enum tObjectMessage : int {
  kMsgStateChange = 5100,     // a state change is asked: tStateChange; a non-zero answer refuses it
  kMsgAnimationEnd = 5101,    // the current animation stopped at its end: the play mode that ended
  kMsgHoverEnter = 5102,      // the pointer entered the object: 0
  kMsgHoverLeave = 5103,      // the pointer left the object: 0
  kMsgHoverPart = 5104,       // the hovered part changed, show the hint: 0
  kMsgWorkFinished = 5105,    // the work timer ran out: 0
  kMsgComicStep = 5107,       // next comic step: 0; 1 when there is none
  kMsgOrderQueued = 5108,     // a paid order on this object was queued: the order record
  kMsgOrderGiven = 5109,      // an order was given to this unit: the order record
  kMsgOrderWithdrawn = 5110,  // a queued order was withdrawn: the order record
  kMsgWorkStarted = 5111,     // a unit started working on this object: the unit
  kMsgPlaneArrived = 6000,    // a plane reached its delivery place: the plane
  kMsgYieldTick = 7002,       // every 10 s of level time, to every game object: 0
};

enum tSceneEvent : int {
  kEventModeLeave = 5500,      // the mode is being left: tModeChange; a non-zero answer keeps it
  kEventModeEnter = 5501,      // a mode was entered: tModeChange
  kEventEditorCommand = 5502,  // editor command: the editor-command record
  kEventObjectClick = 5503,    // an object was clicked: the object
};

enum tLevelEvent : int {
  kEventRecount = 5504,          // counters of a type changed: the type id concerned (0 all)
  kEventTaskDone = 5505,         // a task became done: its index
  kEventTaskUndone = 5506,       // a task became undone: its index
  kEventLevelFinished = 5507,    // the level is finished, won or lost: 0
  kEventObjectFreed = 7000,      // an object stopped blocking or needing help: the object
  kEventBarrierBlocks = 7001,    // a barrier blocks again or caught fire: the barrier, or 0
  kEventBuildingChanged = 7003,  // a building changed: the building
  kEventTrain = 7004,            // train event: the train
  kEventTrainLeft = 7005,        // the train left: 0
  kEventPlane = 7006,            // plane event: the plane
  kEventTapClosed = 7007,        // a tap was closed: the tap's object id
  kEventUnitLeftVehicle = 7008,  // a unit left its vehicle: 0
};

struct tStateChange {
  int32_t m_iOldState = 0;
  int32_t m_iNewState = 0;
};

struct tModeChange {
  int32_t m_iOldMode = 0;
  int32_t m_iNewMode = 0;
};
