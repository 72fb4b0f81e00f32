// fileversion_test.cpp - version texts from what-strings and from S-record headers
#include "busgateway/fileversion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The directory carries the process id, so test programs running side by side don't touch each
// other's files.
class FileVersionTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = directory_ / name;
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  void SetUp() override { std::filesystem::create_directories(directory_); }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::filesystem::path directory_ =
      std::filesystem::temp_directory_path() / ("fileversion_" + std::to_string(::getpid()));
};

TEST_F(FileVersionTest, WhatStringsGiveEachKeyItsFirstValue) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NULs, which a plain literal would end at. "\x7f" stands apart
  // from "ELF" because the E would be taken as another hex digit.
  const std::string program = Write("program", "\x7f" "ELF\0\0junk@(#)   FileVersion   1.1.0.3@ more"s +
                                                   "\0@(#) LegalCopyright (c) Velmora 2026@\0@(#) FileVersion 9.9@"s +
                                                   "@(#) Unknown x@@(#) Comments ends\x01here@");
  EXPECT_EQ(CFileVersion::GetFileVersion(program), "1.1.0.3");
  EXPECT_EQ(CFileVersion::GetVersionString(program, "LegalCopyright"), "(c) Velmora 2026");
  EXPECT_EQ(CFileVersion::GetVersionString(program, "Comments"), "ends");
  // The file does hold a value for Unknown, yet the answer is empty, just as for ProductName,
  // which the file lacks.
  EXPECT_EQ(CFileVersion::GetVersionString(program, "Unknown"), "");
  EXPECT_EQ(CFileVersion::GetVersionString(program, "ProductName"), "");
  EXPECT_EQ(CFileVersion::GetFileVersion(Write("none", "no marks here")), "");
  EXPECT_EQ(CFileVersion::GetFileVersion((directory_ / "missing").string()), "");
  EXPECT_EQ(CFileVersion::GetVersionString(std::string(2049, 'a'), "FileVersion"), "");
}

TEST_F(FileVersionTest, AnSRecordHeaderGivesTheModulesVersion) {
  // The digits 1234 after the header's zeros come out as 12.34; those behind them don't show in
  // the text.
  EXPECT_EQ(CFileVersion::GetFileVersion(Write("module.s", "S0001234567890AB\nS1...")), "0, 0, 0, 12.34");
  // Not twelve digits: the file is scanned for what-strings instead.
  EXPECT_EQ(CFileVersion::GetFileVersion(Write("other.s", "S00012345678X0AB @(#) FileVersion 2.0@")), "2.0");
}

}  // namespace
