// cleanchild.h - runs test code in a fresh copy of the test program with a controlled environment
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a child run left behind.
struct ChildOutcome {
  bool exitedNormally = false;
  std::string result;          // what the body returned
  std::string standardOutput;  // everything the child wrote there
  std::string standardError;
};

using EnvironmentSettings = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs body in a fresh copy of this test program, started as gtest starts its threadsafe death
// tests, so settings that are loaded once per process (trace switches, environment table) start
// afresh whatever the tests before have loaded. The copy removes the variables that tracing and
// the environment settings read, applies the settings (nullopt unsets), runs the body and exits.
// A child that does not exit normally also fails the test.
//
// The copy replays the current test up to this call, with the earlier child runs skipped and
// their outcomes empty, so:
// - a fatal check (ASSERT_*) between two child runs would end the replay early: a test with
//   several children runs them all before it checks their outcomes with ASSERT_*;
// - a path that the test and the copy must agree on lies in a SharedTestDirectory.
// Temporary files that the copy makes while replaying go to a directory removed afterwards.
ChildOutcome RunInCleanChild(const EnvironmentSettings& settings,
                             const std::function<std::string()>& body);

// A temporary directory that the test shares with the copies of this program running its
// children: the test makes it, a copy finds it through the environment. The object that
// made it removes it.
class SharedTestDirectory {
public:
  SharedTestDirectory();
  ~SharedTestDirectory();
  SharedTestDirectory(const SharedTestDirectory&) = delete;
  SharedTestDirectory& operator=(const SharedTestDirectory&) = delete;

  const std::string& Path() const { return path_; }

private:
  std::string path_;
  bool made_ = false;
};
