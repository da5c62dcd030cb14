#pragma once
// Numbered messages between scene objects (cObject::OnMessage), handled at once by the receiver.
// The parameter carries a value or the address of a record.
#include <cstdint>

using tMessageParam = std::intptr_t;

enum tObjectMessage : int {
  kMsgStateChange = 5100,   // a state change is asked: tStateChange; a non-zero answer refuses it
  kMsgAnimationEnd = 5101,  // the current animation stopped at its end: the play mode that ended
};

struct tStateChange {
  int32_t m_iOldState = 0;
  int32_t m_iNewState = 0;
};
