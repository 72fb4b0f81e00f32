// daemonprocess.h - a program (rigdaemon unless named) run as a child process, its output collected
#pragma once

#include <sys/types.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Starts the program (of the build tree; rigdaemon unless another is named) with the given
// arguments and extra environment variables; standard output and error are read on a thread
// into Output().
//   DaemonProcess daemon({"-Port", "2300"}, {"VYRKESSPORT=2203"});
//   daemon.WaitForOutput("listening");
//   daemon.Signal(SIGTERM);
//   int code = daemon.Wait();
class DaemonProcess {
public:
  DaemonProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                const char* program = "bin/rigdaemon");
  ~DaemonProcess();  // kills the program when it still runs
  DaemonProcess(const DaemonProcess&) = delete;
  DaemonProcess& operator=(const DaemonProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  std::string Output() const;
  // Waits up to the time-out until the output holds text; false at once when the output ends
  // without it.
  bool WaitForOutput(const std::string& text, int seconds = 60) const;
  void Signal(int number);
  // The exit code once the program has ended within the time-out; -1 when it has not (the
  // output then holds the stacks of its threads).
  int Wait(int seconds = 60);

private:
  void AppendThreadStacks();

  pid_t pid_ = -1;
  int exitCode_ = -1;
  bool stacksTaken_ = false;
  int errorFd_ = -1;
  mutable std::mutex lock_;
  std::string output_;
  bool outputEnded_ = false;
  std::thread reader_;
};
