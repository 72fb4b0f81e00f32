// csharedfile_test.cpp - the memory file detached as one block, its writes inside, across and
// beyond its end, and opening a file for writing without emptying it
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "mfclite/csharedfile.h"

namespace {

TEST(CSharedFileTest, GrowsInStepsAndHandsItsBytesOverWhenDetached) {
  mfclite::CSharedFile file(4096);
  EXPECT_EQ(file.GetBlockSize(), 0u);
  file.Write("Delay\t", 6);
  EXPECT_EQ(file.GetBlockSize(), 4096u);
  const std::string long5000(5000, 'x');
  file.Write(long5000.data(), long5000.size());
  EXPECT_EQ(file.GetBlockSize(), 8192u);
  EXPECT_EQ(file.Detach(), "Delay\t" + long5000);
  EXPECT_EQ(file.GetLength(), 0u);
  EXPECT_EQ(file.Detach(), "");
}

// Writes inside the bytes overwrite them, writes across the end overwrite and append, and a
// write after a seek beyond the end leaves zeros in the gap.
TEST(CSharedFileTest, WritesOverwriteAppendAndLeaveZerosInAGapAfterASeekBeyondTheEnd) {
  mfclite::CSharedFile file(4096);
  file.Write("abcdef", 6);
  file.Seek(2, SEEK_SET);
  file.Write("XY", 2);
  file.Seek(4, SEEK_SET);
  file.Write("1234", 4);
  file.Seek(11, SEEK_SET);
  file.Write("z", 1);
  EXPECT_EQ(file.GetLength(), 12u);
  EXPECT_EQ(file.Detach(), std::string("abXY1234\0\0\0z", 12));
}

TEST(CSharedFileTest, NoTruncateKeepsAnExistingFilesBytes) {
  char path[] = "/tmp/notruncateXXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ::close(fd);
  std::ofstream(path) << "kept";
  {
    mfclite::CFile file;
    EXPECT_TRUE(file.Open(path, mfclite::CFile::modeCreate | mfclite::CFile::modeNoTruncate | mfclite::CFile::modeWrite));
  }
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  EXPECT_EQ(text.str(), "kept");
  {
    mfclite::CFile file;
    EXPECT_TRUE(file.Open(path, mfclite::CFile::modeCreate | mfclite::CFile::modeWrite));
  }
  EXPECT_EQ(std::ifstream(path).peek(), std::char_traits<char>::eof());
  std::remove(path);
}

}  // namespace
