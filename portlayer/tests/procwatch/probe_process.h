// probe_process.h - runs copies of the registering probe program under instrument program names
#pragma once

#include <string>

// A running copy of the probe, started under a program's file name from a directory of the
// test. It registers at once; its first output line is the result of Register, the rest the
// text of that result. A probe started with hold stays registered until Finish.
class ProbeProcess {
public:
  // Copies the probe to directory/name (once) and starts it.
  ProbeProcess(const std::string& directory, const std::string& name, bool hold);
  ~ProbeProcess();
  ProbeProcess(const ProbeProcess&) = delete;
  ProbeProcess& operator=(const ProbeProcess&) = delete;

  int Result() const { return result_; }
  const std::string& Text() const { return text_; }
  int Pid() const { return pid_; }
  const std::string& Path() const { return path_; }
  // Closes the probe's input and waits for it to end normally.
  void Finish();

private:
  std::string path_;
  int pid_ = -1;
  int input_ = -1;
  int result_ = -1;
  std::string text_;
};
