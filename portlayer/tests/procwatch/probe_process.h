// probe_process.h - runs copies of the registering probe program under instrument program names
#pragma once

#include <string>
#include <vector>

// A running copy of a probe program, started under a program's file name from a directory of
// the test. It registers at once; its first output line is the result of Register, the rest
// the text of that result. A probe started with hold stays registered until Finish.
class ProbeProcess {
public:
  // Copies the registering probe to directory/name (once) and starts it.
  ProbeProcess(const std::string& directory, const std::string& name, bool hold);
  // Copies the probe program of the build tree to directory/name (once) and starts it with the
  // arguments.
  ProbeProcess(const std::string& directory, const std::string& name, const std::string& program,
               const std::vector<std::string>& arguments);
  ~ProbeProcess();
  ProbeProcess(const ProbeProcess&) = delete;
  ProbeProcess& operator=(const ProbeProcess&) = delete;

  int Result() const { return result_; }
  const std::string& Text() const { return text_; }
  int Pid() const { return pid_; }
  const std::string& Path() const { return path_; }
  // The next line the probe prints after its result; false when none comes within timeoutMs.
  bool ReadLine(std::string& line, int timeoutMs);
  // Closes the probe's input and waits for it to end normally.
  void Finish();

private:
  std::string path_;
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int result_ = -1;
  std::string text_;
};
