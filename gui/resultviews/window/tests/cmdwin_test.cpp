// cmdwin_test.cpp - the command window against the real server: commands under its own handle
// with their answers and history, refused commands, a saved and a replayed session, and the
// handle released when the window ends
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "basetypes/vyrenvironment.h"
#include "berfixture.h"
#include "display/keycodes.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfileask.h"
#include "oikit/ndwidgets.h"
#include "resultwin/cmdwin.h"
#include "riglink/vyrinstrument.h"

namespace {

class CmdWindow : public BerServerTest {
protected:
  void SetUp() override {
    BerServerTest::SetUp();
    cmd = new DtecmdCmdWin();
    cmd->Init();
    cmd->Show();
    NDEvent::ProcessPending();
    folder = std::filesystem::temp_directory_path() / ("cmdwin_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    if (cmd) {
      cmd->Terminate();
      delete cmd;
    }
    std::filesystem::remove_all(folder);
    BerServerTest::TearDown();
  }
  // Types the command and presses Return in the command line.
  void Type(const std::string& command) {
    cmd->GetCmdLine()->GetSTEd()->SetText(command.c_str());
    NDEventRec key;
    key.key = display::key_code::kReturn;
    cmd->GetCmdLine()->SendNfyData(NDCBox::kNfyKey, &key);
  }
  // Whether the server's handle list names the handle as a whole name (not inside a longer one).
  bool HandleListed(const std::string& handle) {
    const std::string list = HandleList();
    const auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = list.find(handle); at != std::string::npos; at = list.find(handle, at + 1)) {
      const bool startsName = at == 0 || !isNameChar(list[at - 1]);
      const bool endsName = at + handle.size() == list.size() || !isNameChar(list[at + handle.size()]);
      if (startsName && endsName) return true;
    }
    return false;
  }
  std::string HandleList() {
    Dstring handle;
    auto other = OtherClient(handle);
    Dstring answer;
    EXPECT_EQ(0, other->Call(":VYR:INST:HAND:LIST?", answer));
    return answer.c_str();
  }

  DtecmdCmdWin* cmd = nullptr;
  std::filesystem::path folder;
};

TEST_F(CmdWindow, ACommandGoesOutUnderTheOwnHandleWithItsAnswerAndHistory) {
  const std::string own = cmd->GetOwnHandle().c_str();
  ASSERT_NE(own, "_GUI");
  ASSERT_NE(own, handle_.c_str());
  EXPECT_NE(HandleList().find(own), std::string::npos);
  Dstring handle;
  auto other = OtherClient(handle);
  Dstring idn;
  ASSERT_EQ(0, other->Call(":" + handle + ":*IDN?", idn));
  Mark();
  Type("*IDN?");
  EXPECT_EQ(CountInLog(":" + own + ":*IDN?"), 1);
  EXPECT_EQ(cmd->GetOutput(), "> :" + own + ":*IDN?\n= " + idn.c_str() + "\n");
  ASSERT_EQ(cmd->GetHistoryCount(), 2u);
  EXPECT_STREQ(cmd->GetHistory(0).mCommand.c_str(), "*IDN?");
  EXPECT_STREQ(cmd->GetHistory(1).mCommand.c_str(), "");
  EXPECT_STREQ(cmd->GetHistory(1).mHandle.c_str(), own.c_str());
  EXPECT_STREQ(cmd->GetCmdLine()->GetEltLabel(0), "*IDN?");
  // Picking the history element puts its command back into the line.
  cmd->GetCmdLine()->SelectElt(0);
  EXPECT_STREQ(cmd->GetCmdLine()->GetSTEd()->GetText(), "*IDN?");
}

TEST_F(CmdWindow, LockCommandsAndForeignHandlesAreRefusedAndNotSent) {
  Mark();
  alerts_.Expect(NDAlrtRequest::Kind::Info, "lock or unlock", nd_answer::kOK);
  Type("syst:cli:lock");
  alerts_.Expect(NDAlrtRequest::Kind::Info, "may not use", nd_answer::kOK);
  cmd->EnterCmdLine("", "vyr", "*IDN?");
  EXPECT_EQ(alerts_.Pending(), 0u);
  EXPECT_EQ(CountInLog("cli:lock"), 0);
  EXPECT_EQ(CountInLog(":vyr:"), 0);
  EXPECT_EQ(cmd->GetOutput(), "");
  // With the question mark behind it the command goes out; the server's refusal is shown.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "names no command", 4);
  Type("SYST:CLI:LOCK?");
  // The server's error text quotes the command's tail, so only the logged call itself is counted.
  EXPECT_EQ(CountInLog(std::string(":") + cmd->GetOwnHandle().c_str() + ":SYST:CLI:LOCK? --> "), 1);
  // A refused command stays as the last history element; no new edit line, no output.
  ASSERT_EQ(cmd->GetHistoryCount(), 1u);
  EXPECT_STREQ(cmd->GetHistory(0).mCommand.c_str(), "SYST:CLI:LOCK?");
  EXPECT_EQ(cmd->GetOutput(), "");
}

TEST_F(CmdWindow, ASavedSessionHoldsTheCommandsAndAReplaySendsItsLinesInOrder) {
  const std::string own = cmd->GetOwnHandle().c_str();
  Type("*IDN?");
  Type("SYST:ERR?");
  const std::string saved = (folder / "first.dcs").string();
  ASSERT_EQ(cmd->SaveSessionTo(saved), 0);
  std::ifstream in(saved);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), ":" + own + ":*IDN?\n:" + own + ":SYST:ERR?\n");
  const std::string replay = (folder / "replay.dcs").string();
  std::ofstream(replay) << "# x\n*:SYST:ERR?\n:vyr:inst:hand:list?\n";
  cmd->NewSession();
  Mark();
  ASSERT_EQ(cmd->ReplaySession(replay), 0);
  const std::string log = LogSinceMark();
  const std::size_t first = log.find(":" + own + ":SYST:ERR?");
  const std::size_t second = log.find(":VYR:inst:hand:list?");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_EQ(CountInLog("# x"), 0);
  EXPECT_EQ(cmd->GetOutput().rfind("> :" + own + ":SYST:ERR?\n= ", 0), 0u);
  EXPECT_NE(cmd->GetOutput().find("> :VYR:inst:hand:list?\n= "), std::string::npos);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "Can't open", nd_answer::kOK);
  EXPECT_EQ(cmd->ReplaySession((folder / "missing.dcs").string()), -1);
}

TEST_F(CmdWindow, TheFileDialogNamesTheSessionAndItsFailureIsShown) {
  Type("*IDN?");
  NDFileRequest asked;
  const std::string chosen = (folder / "nodot").string();
  NDFileAsk::SetResponder([&](const NDFileRequest& request) {
    asked = request;
    return NDFileAnswer{1, chosen, 0};
  });
  cmd->SaveSession();
  EXPECT_EQ(1, asked.mode);
  EXPECT_EQ("*.dcs", asked.filters.at(0).pattern);
  EXPECT_TRUE(std::filesystem::exists(chosen + ".dcs"));  // a name without a dot gets ".dcs"
  // Saving over it asks first with a question that offers Cancel; Cancel keeps the file.
  std::ofstream(chosen + ".dcs") << "kept\n";
  NDAlrtRequest seen{NDAlrtRequest::Kind::Info, "", {}};
  auto script = NDAlrtW::SetResponder([&seen](const NDAlrtRequest& request) {
    seen = request;
    return int(nd_answer::kCancel);
  });
  cmd->SaveSession();
  NDAlrtW::SetResponder(script);
  EXPECT_EQ(NDAlrtRequest::Kind::Warning, seen.kind);
  EXPECT_NE(std::string::npos, seen.text.find("already exists"));
  EXPECT_EQ(nd_answer::kCancel, seen.info.button2);
  std::ifstream kept(chosen + ".dcs");
  std::string line;
  std::getline(kept, line);
  EXPECT_EQ("kept", line);
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "already exists", nd_answer::kOK);
  cmd->SaveSession();
  EXPECT_EQ(0u, alerts_.Pending());
  NDFileAsk::SetResponder([&](const NDFileRequest& request) {
    asked = request;
    return NDFileAnswer{0, "", nd_file_error::kDialogFailure};
  });
  alerts_.Expect(NDAlrtRequest::Kind::Info, NDFileAsk::ErrorText(nd_file_error::kDialogFailure), nd_answer::kOK);
  cmd->OpenSession();
  EXPECT_EQ(0, asked.mode);
  EXPECT_TRUE(asked.mustExist);
  EXPECT_EQ(0u, alerts_.Pending());
  NDFileAsk::SetResponder(nullptr);
}

TEST_F(CmdWindow, EndingTheWindowReleasesItsHandle) {
  const std::string own = cmd->GetOwnHandle().c_str();
  ASSERT_TRUE(HandleListed(own));
  cmd->Terminate();
  delete cmd;
  cmd = nullptr;
  EXPECT_FALSE(HandleListed(own));
}

}  // namespace

namespace {

TEST_F(CmdWindow, ThePrefixColumnIsForTheDevelopersLevelOnly) {
  // Outside "R&D" the prefix box goes and the handle box takes its place.
  EXPECT_FALSE(cmd->GetPrefixBox()->IsVisible());
  EXPECT_FALSE(cmd->GetNamedWgt("PButBrowse")->IsVisible());
  EXPECT_EQ(cmd->GetHandleBox()->GetBox().ori.x, cmd->GetPrefixBox()->GetBox().ori.x);
  const Dstring level = VYREnvironment::GetEnv(VYRKESSUSERLEVEL);
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "R&D");
  DtecmdCmdWin developer;
  developer.Init();
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, level.c_str());
  EXPECT_TRUE(developer.GetPrefixBox()->IsVisible());
  EXPECT_GT(developer.GetHandleBox()->GetBox().ori.x, developer.GetPrefixBox()->GetBox().ori.x);
  // A prefix chosen there goes before the handle.
  Mark();
  ASSERT_EQ(0, developer.EnterCmdLine("L", "VYR", "INST"));
  EXPECT_EQ(CountInLog(":L:VYR:INST"), 1);
  developer.Terminate();
}

}  // namespace
