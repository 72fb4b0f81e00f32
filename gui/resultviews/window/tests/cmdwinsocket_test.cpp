// cmdwinsocket_test.cpp - a command session saved by the command window replayed on the server's
// raw socket port by netcat: its "VYR" lines answer there as they did in the window's pane
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "berfixture.h"
#include "commandoutput.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "portlayer/io_config.h"
#include "resultwin/cmdwin.h"

namespace {

class CmdWindowSocket : public BerServerTest {
protected:
  // The suite's server with its raw socket server switched on.
  static void SetUpTestSuite() {
    socketPort_ = FreeServerPort();
    StartServer({}, [] {
      ASSERT_EQ(IoSuccess, IoConfig().WriteRozuzValues("inst0", 9, "qxib8", 8, 11, socketPort_, FreeServerPort(), 0,
                                                       0, 1, 0));
    });
  }
  static unsigned short socketPort_;
};

unsigned short CmdWindowSocket::socketPort_ = 0;

// The lines of text that begin with start, without it and without a line end's carriage return.
std::vector<std::string> LinesAfter(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line.substr(start.size()));
    }
  return lines;
}

TEST_F(CmdWindowSocket, TheSavedVyrLinesAnswerOnTheRawSocketAsInThePane) {
  DtecmdCmdWin cmd;
  cmd.Init();
  cmd.Show();
  cmd.GetHandleBox()->GetSTEd()->SetText("VYR");
  for (const char* command : {"IDN?", "SYST:ERR?"}) {
    cmd.GetCmdLine()->GetSTEd()->SetText(command);
    cmd.HitPButExec();
  }
  const std::vector<std::string> answers = LinesAfter(cmd.GetOutput(), "= ");
  ASSERT_EQ(2u, answers.size()) << cmd.GetOutput();
  const std::string session =
      (std::filesystem::temp_directory_path() / ("cmdwinsocket_" + std::to_string(::getpid()) + ".dcs")).string();
  ASSERT_EQ(0, cmd.SaveSessionTo(session));
  cmd.Terminate();
  const std::string replayed =
      CommandOutput("nc -q 2 127.0.0.1 " + std::to_string(socketPort_) + " < '" + session + "' 2>&1");
  std::filesystem::remove(session);
  EXPECT_EQ(answers, LinesAfter(replayed, "")) << replayed;
}

}  // namespace
