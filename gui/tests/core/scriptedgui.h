// scriptedgui.h - a GUI session on a scripted peer, for exact answers the demo system cannot give
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "oikit/ndalrtw.h"
#include "testsupport/scriptedpeer.h"

// The session talks to a peer that answers each command from a table (command -> status and
// answer; missing commands answer status 0 and an empty answer) and keeps the commands in order.
// The handle is "_GUI"; the global data sources and an empty engine are set up.
class ScriptedGuiTest : public ::testing::Test {
protected:
  struct Answer {
    int status = 0;
    std::string text;
  };
  void SetUp() override;
  void TearDown() override;
  // Answers of a command in turn; the last one stays.
  void Script(const std::string& command, std::vector<Answer> answers);
  std::vector<std::string> Commands() const;
  void ClearCommands();

  NDAlrtScript alerts_{[](const std::string& m) { ADD_FAILURE() << m; }};

private:
  ScriptedPeer::Reply Reply(const std::string& frame);
  std::map<std::string, std::vector<Answer>> script_;
  std::vector<std::string> commands_;
  std::unique_ptr<ScriptedPeer> peer_;
};
