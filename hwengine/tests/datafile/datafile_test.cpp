// datafile_test.cpp - the generators' shared data-file pieces: lines, problems and files
#include "datafile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

TEST(DataFile, VisitsTrimmedLinesWithTheirNumbersAndSkipsBlanksAndComments) {
  std::vector<std::pair<int, std::string>> seen;
  ForEachDataLine("# comment\n\n  first line \r\n\t# indented comment\nsecond\tpart\n",
                  [&](int line, const std::string& text) { seen.emplace_back(line, text); });
  const std::vector<std::pair<int, std::string>> expected = {{3, "first line"},
                                                             {5, "second\tpart"}};
  EXPECT_EQ(seen, expected);
}

TEST(DataFile, FormatsProblemsWithFileAndLine) {
  EXPECT_EQ(FormatProblem("d.txt", DataProblem{12, "bad entry"}), "d.txt:12: bad entry");
  EXPECT_EQ(FormatProblem("d.txt", DataProblem{0, "no tables"}), "d.txt: no tables");
}

TEST(DataFile, TrimsBlanksTabsAndCarriageReturns) {
  EXPECT_EQ(Trim(" \t a b \r"), "a b");
  EXPECT_EQ(Trim(" \t\r"), "");
}

TEST(DataFile, WritesAndReadsBackAWholeFile) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("datafile_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "out.txt").string();
  // Fatal on failure, because the read below needs this file.
  ASSERT_TRUE(WriteTextFile(path, "one\ntwo\n"));
  std::string text;
  ASSERT_TRUE(ReadTextFile(path, text));
  EXPECT_EQ(text, "one\ntwo\n");
  EXPECT_FALSE(ReadTextFile((dir / "missing.txt").string(), text));
  // Fails because the parent directories don't exist and writing doesn't create them.
  EXPECT_FALSE(WriteTextFile((dir / "no" / "such" / "dir.txt").string(), "x"));
  std::filesystem::remove_all(dir);
}

}  // namespace
