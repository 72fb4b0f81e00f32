// childprocess.h - a forked child that runs a step whenever the test tells it to
#pragma once

#include <functional>
#include <vector>

#include <sys/types.h>

namespace lanbridge_test {

// The child runs its steps one at a time: each waits for Next() and sends back its result.
//   ChildProcess child({[] { return Open(); }, [] { return Unlock(); }});
//   EXPECT_EQ(child.Next(), 0);
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::function<int()>> steps);
  ~ChildProcess();  // kills the child when it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Runs the next step in the child: its result, or -1 when the child is gone.
  int Next();
  void Kill();  // kill -9 and reap
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
};

}  // namespace lanbridge_test
