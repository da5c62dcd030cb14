#pragma once
// Runs a tool as a child process with the test's environment.
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace qel::test {

// Runs the program with the arguments and answers its exit code (-1 when it did not run or end).
inline int RunProgram(const std::vector<std::string>& vArguments) {
  std::vector<char*> vPointers;
  std::vector<std::string> vCopies = vArguments;
  for (std::string& sArgument : vCopies) vPointers.push_back(sArgument.data());
  vPointers.push_back(nullptr);
  pid_t iPid = 0;
  if (posix_spawn(&iPid, vPointers[0], nullptr, nullptr, vPointers.data(), environ) != 0) return -1;
  int iStatus = 0;
  if (waitpid(iPid, &iStatus, 0) != iPid || !WIFEXITED(iStatus)) return -1;
  return WEXITSTATUS(iStatus);
}

}  // namespace qel::test
