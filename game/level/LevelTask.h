#pragma once
// One task of a level: a count of objects of a type (narrowed by a kind) to reach, or to bring down
// to 0.
#include <string>

#include "game/objects/ObjectTypes.h"

struct cLevelTask {
  int m_iType = 0;
  std::string m_sKind;  // narrows the type; empty counts every kind
  int m_iTarget = 0;    // the count to reach; 0: none may remain
  std::string m_sName;  // text-key stem of the task
  int m_iMinLevel = 0;  // buildings: only those of at least this level count
  int m_iProgress = 0;  // the last count

  // Done with a target reached, or with a target of 0 and nothing left.
  static bool IsDone(int iTarget, int iProgress) {
    return iTarget != 0 ? iProgress >= iTarget : iProgress == 0;
  }
  bool IsDone() const { return IsDone(m_iTarget, m_iProgress); }
};
