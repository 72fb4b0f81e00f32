// childprocess.cpp - steps run in a forked child on request
#include "childprocess.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace lanbridge_test {

ChildProcess::ChildProcess(std::vector<std::function<int()>> steps) {
  int down[2];
  int up[2];
  if (pipe(down) != 0 || pipe(up) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(down[1]);
    close(up[0]);
    for (const auto& step : steps) {
      char go = 0;
      if (read(down[0], &go, 1) != 1) break;
      const int result = step();
      if (write(up[1], &result, sizeof result) != sizeof result) break;
    }
    char end = 0;
    while (read(down[0], &end, 1) == 1) {
    }
    _exit(0);
  }
  close(down[0]);
  close(up[1]);
  toChild_ = down[1];
  fromChild_ = up[0];
}

ChildProcess::~ChildProcess() {
  if (toChild_ >= 0) close(toChild_);
  if (fromChild_ >= 0) close(fromChild_);
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

int ChildProcess::Next() {
  const char go = 1;
  int result = -1;
  if (write(toChild_, &go, 1) != 1 || read(fromChild_, &result, sizeof result) != sizeof result) return -1;
  return result;
}

void ChildProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace lanbridge_test
