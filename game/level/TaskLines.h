#pragma once
// The level window's three task lines and which task each shows: one task on the middle line, two on
// the outer lines, three in order; a level of more tasks shows none.
inline constexpr int kTaskLineCount = 3;
inline constexpr int kNoTask = -1;  // an empty line

inline int TaskOnLine(int iLine, int iTaskCount) {
  constexpr int kTasks[kTaskLineCount + 1][kTaskLineCount] = {
      {kNoTask, kNoTask, kNoTask}, {kNoTask, 0, kNoTask}, {0, kNoTask, 1}, {0, 1, 2}};
  if (iLine < 0 || iLine >= kTaskLineCount || iTaskCount < 0 || iTaskCount > kTaskLineCount) return kNoTask;
  return kTasks[iTaskCount][iLine];
}

// The line that shows the task, or kNoTask.
inline int LineOfTask(int iTask, int iTaskCount) {
  for (int i = 0; i < kTaskLineCount; ++i) {
    if (iTask != kNoTask && TaskOnLine(i, iTaskCount) == iTask) return i;
  }
  return kNoTask;
}
