// errmsgbuild_test.cpp - the catalogue compiler program: writes the file, or fails naming the bad lines
#include "catalogue.h"
#include "messagefilewriter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "vyrbuildtree.h"

namespace fs = std::filesystem;

namespace {

// Runs the built errmsgbuild program through the shell and checks its exit code, its standard
// error and the output file. Write places input in a scratch folder, Run starts the program with
// errmsg.bin in that folder as its output, and Read fetches what it left. The folder is emptied
// before and removed after each test, so an errmsg.bin found there comes from that test.
class ErrmsgBuildTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("errmsgbuild_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program reads it.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs the program; its exit code, and its standard error in errors.
  int Run(const std::vector<fs::path>& files, std::string& errors) {
    std::string command = VyrBuildTreePath("bin/errmsgbuild") + " " + (dir_ / "errmsg.bin").string();
    for (const fs::path& file : files) command.append(" ").append(file.string());
    command.append(" 2>").append((dir_ / "stderr.txt").string()).append(" >/dev/null");
    const int status = std::system(command.c_str());
    errors = Read(dir_ / "stderr.txt");
    // -1 stands for a program that did not exit normally, which keeps a crash apart from the exit
    // code 1 for bad input.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
};

const char kParser[] = "@block 10000 10999\nPARSER_X 1 10000 ERROR Bad @1\n";
const char kBase[] = "@block 1000 1999\nVYR_A 0 1000 NOTE Started\n";

TEST_F(ErrmsgBuildTest, WritesTheCatalogueInFileNameOrder) {
  std::string errors;
  // Given in reverse order on purpose: the expected file is built with basetypes.msg first.
  ASSERT_EQ(Run({Write("parser.msg", kParser), Write("basetypes.msg", kBase)}, errors), 0) << errors;
  Catalogue expected;
  expected.AddFile("basetypes.msg", kBase);
  expected.AddFile("parser.msg", kParser);
  EXPECT_EQ(Read(dir_ / "errmsg.bin"), WriteMessageFile(expected.Entries()));
  // No file may be left under the temporary name after a success.
  EXPECT_FALSE(fs::exists(dir_ / "errmsg.bin.tmp"));
}

TEST_F(ErrmsgBuildTest, BadLinesFailTheBuildAndLeaveTheOutputAlone) {
  // Stands for the output of an earlier build, which a failed run must not touch.
  Write("errmsg.bin", "old");
  // Two bad lines, because one run must name both of them.
  const fs::path bad = Write("parser.msg", "@block 10000 10999\nPARSER_X 1 10000 ERROR Bad\nP_Y 0 1 NOTE x\n");
  std::string errors;
  EXPECT_EQ(Run({Write("basetypes.msg", kBase), bad}, errors), 1);
  EXPECT_NE(errors.find(bad.string() + ":2: ARGS is 1 but the highest slot is missing"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find(bad.string() + ":3: id 1 is outside the block 10000-10999"), std::string::npos)
      << errors;
  EXPECT_EQ(Read(dir_ / "errmsg.bin"), "old");
}

TEST_F(ErrmsgBuildTest, MissingCatalogueFileFails) {
  std::string errors;
  EXPECT_EQ(Run({dir_ / "absent.msg"}, errors), 1);
  EXPECT_NE(errors.find("absent.msg: cannot be read"), std::string::npos) << errors;
  EXPECT_FALSE(fs::exists(dir_ / "errmsg.bin"));
}

}  // namespace
