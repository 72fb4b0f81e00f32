// helpviewer_test.cpp - help files found without regard to case, the window HtmlHelp answers, and
// the viewer started for a request
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "winlite/htmlhelp.h"

namespace {

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/helpviewerXXXXXX";
    folder_ = ::mkdtemp(pattern);
    std::filesystem::create_directories(folder_ + "/Help/Guide");
    std::ofstream(folder_ + "/Help/Guide/EyeOpening.chm") << "chm";
    const char* path = std::getenv("PATH");
    savedPath_ = path != nullptr ? path : "";
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    winlite::SetHelpViewer(nullptr);
    winlite::ClearHelpRequests();
    std::filesystem::remove_all(folder_);
  }
  // A program named name in a folder of its own that writes its arguments into the file out.
  std::string FakeViewer(const std::string& name, const std::string& out) {
    std::filesystem::create_directories(folder_ + "/bin");
    const std::string program = folder_ + "/bin/" + name;
    std::ofstream(program) << "#!/bin/sh\necho \"$@\" > " << out << ".part && mv " << out << ".part " << out << "\n";
    ::chmod(program.c_str(), 0755);
    return folder_ + "/bin";
  }

  std::string folder_;
  std::string savedPath_;
};

TEST_F(HelpViewerTest, FilesAreFoundWithoutRegardToCase) {
  const std::string real = folder_ + "/Help/Guide/EyeOpening.chm";
  struct Case {
    std::string asked;
    std::string found;
  } cases[] = {
      {real, real},
      {folder_ + "/HELP/GUIDE/EYEOPENING.CHM", real},
      {folder_ + "\\help\\guide\\eyeopening.chm>$global_context", real},
      {folder_ + "/Help/Guide/Missing.chm", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(winlite::FindHelpFile(c.asked), c.found) << c.asked;
}

TEST_F(HelpViewerTest, HtmlHelpAnswersAWindowOnlyForAnExistingFile) {
  EXPECT_NE(winlite::HtmlHelp(nullptr, folder_ + "/HELP/GUIDE/EYEOPENING.CHM>$global_context", winlite::HH_HELP_CONTEXT, 7),
            nullptr);
  EXPECT_EQ(winlite::HtmlHelp(nullptr, folder_ + "/none.chm", winlite::HH_HELP_CONTEXT, 7), nullptr);
  ASSERT_EQ(winlite::HelpRequests().size(), 2u);
  EXPECT_EQ(winlite::HelpRequests()[0].data, 7u);
}

TEST_F(HelpViewerTest, XchmIsPreferredWhenItIsOnThePath) {
  setenv("PATH", "/nonexistent", 1);
  EXPECT_EQ(winlite::HelpViewerCommand("/a.chm"), (std::vector<std::string>{"xdg-open", "/a.chm"}));
  setenv("PATH", (FakeViewer("xchm", folder_ + "/out") + ":/bin").c_str(), 1);
  EXPECT_EQ(winlite::HelpViewerCommand("/a.chm"), (std::vector<std::string>{"xchm", "/a.chm"}));
}

TEST_F(HelpViewerTest, TheViewerGetsTheFileAsOneArgument) {
  const std::string out = folder_ + "/viewer-arguments";
  setenv("PATH", (FakeViewer("xchm", out) + ":/bin:/usr/bin").c_str(), 1);
  std::filesystem::rename(folder_ + "/Help/Guide/EyeOpening.chm", folder_ + "/Help/Guide/Eye Opening;x.chm");
  winlite::SetHelpViewer(winlite::SpawnHelpViewer);
  winlite::HtmlHelp(nullptr, folder_ + "/help/guide/EYE OPENING;X.CHM>main", winlite::HH_HELP_CONTEXT, 1);
  // The viewer runs on its own; its output file appears when it has finished.
  for (int tries = 0; tries < 2000 && !std::filesystem::exists(out); ++tries) ::usleep(10000);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), folder_ + "/Help/Guide/Eye Opening;x.chm\n");
}

}  // namespace
