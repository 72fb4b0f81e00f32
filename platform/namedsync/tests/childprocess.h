// childprocess.h - runs a piece of a test in a forked process and reports its exit code
#pragma once

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace namedsync_test {

// Starts body in a child process, which ends with body's result as exit code.
template <class Body>
pid_t StartChild(Body body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  return child;
}

// The child's exit code, or -1 when it did not end normally.
inline int WaitChild(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

template <class Body>
int RunChild(Body body) {
  return WaitChild(StartChild(body));
}

// Gives the test's named objects a namespace of their own, so parallel test programs never meet.
inline void UseOwnNamespace() { setenv("VYRKESSNAMEDSYNC", ("test" + std::to_string(getpid())).c_str(), 1); }

}  // namespace namedsync_test
