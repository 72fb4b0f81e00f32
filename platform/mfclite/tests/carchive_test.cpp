// carchive_test.cpp - archive strings and numbers byte for byte, in memory and on disk
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "mfclite/carchive.h"
#include "mfclite/cfile.h"

namespace {

using mfclite::CArchive;
using mfclite::CArchiveException;
using mfclite::CFile;
using mfclite::CFileException;
using mfclite::CMemFile;
using Bytes = std::vector<std::uint8_t>;

TEST(CArchiveTest, StringLengthsTakeOneThreeOrSevenBytesBeforeTheText) {
  const struct {
    std::size_t length;
    Bytes head;
  } cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    std::string text(c.length, 'a');
    for (std::size_t i = 0; i < c.length; ++i) text[i] = char('a' + i % 26);
    CMemFile file;
    {
      CArchive ar(file, CArchive::store);
      ar << text;
    }
    const Bytes& bytes = file.Bytes();
    ASSERT_EQ(c.head.size() + c.length, bytes.size()) << c.length;
    EXPECT_EQ(c.head, Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(c.head.size()))) << c.length;
    EXPECT_EQ(text, std::string(bytes.begin() + std::ptrdiff_t(c.head.size()), bytes.end())) << c.length;

    CMemFile again(bytes);
    CArchive ar(again, CArchive::load);
    std::string read = "old";
    ar >> read;
    EXPECT_EQ(text, read) << c.length;
  }
}

TEST(CArchiveTest, NumbersAreLittleEndianAndATruncatedArchiveThrowsEndOfFile) {
  CMemFile file;
  {
    CArchive ar(file, CArchive::store);
    ar << std::int32_t(-2) << std::uint16_t(0x1234) << std::uint8_t(7) << 1.5 << std::string("\xC3\xA4");
  }
  EXPECT_EQ((Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0x07, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0x02, 0xC3, 0xA4}),
            file.Bytes());
  CMemFile copy(file.Bytes());
  CArchive ar(copy, CArchive::load);
  std::int32_t i = 0;
  std::uint16_t w = 0;
  std::uint8_t b = 0;
  double d = 0;
  std::string s;
  ar >> i >> w >> b >> d >> s;
  EXPECT_EQ(-2, i);
  EXPECT_EQ(0x1234, w);
  EXPECT_EQ(7, b);
  EXPECT_EQ(1.5, d);
  EXPECT_EQ("\xC3\xA4", s);
  try {
    ar >> i;
    FAIL() << "read past the end";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
  }
  // A string whose length runs past the end, and a load from a storing archive.
  CMemFile cut(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'});
  CArchive cutAr(cut, CArchive::load);
  EXPECT_THROW(cutAr >> s, CArchiveException);
  CArchive storing(copy, CArchive::store);
  EXPECT_THROW(storing >> i, CArchiveException);
}

TEST(CArchiveTest, AFileOnDiskKeepsWhatWasStoredAndAMissingFileIsNotFound) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("carchive-" + std::to_string(::getpid()));
  {
    CFile file;
    ASSERT_TRUE(file.Open(path.string(), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(file, CArchive::store);
    ar << std::string(300, 'x') << std::uint32_t(42);
  }
  CFile file;
  ASSERT_TRUE(file.Open(path.string(), CFile::modeRead));
  EXPECT_EQ(3u + 300u + 4u, file.GetLength());
  CArchive ar(file, CArchive::load);
  std::string text;
  std::uint32_t number = 0;
  ar >> text >> number;
  EXPECT_EQ(std::string(300, 'x'), text);
  EXPECT_EQ(42u, number);
  file.Close();
  std::filesystem::remove(path);

  CFileException::Cause cause = CFileException::none;
  EXPECT_FALSE(file.Open(path.string(), CFile::modeRead, &cause));
  EXPECT_EQ(CFileException::fileNotFound, cause);
}

}  // namespace

namespace {

TEST(CArchiveTest, RawBytesFollowTheFieldsAndTellWhatIsLeft) {
  CMemFile file;
  {
    CArchive ar(file, CArchive::store);
    ar << std::uint32_t(5);
    ar.Write("block", 5);
  }
  file.Seek(0, SEEK_SET);
  CArchive ar(file, CArchive::load);
  EXPECT_EQ(ar.BytesLeft(), 9u);
  std::uint32_t count = 0;
  ar >> count;
  EXPECT_EQ(ar.BytesLeft(), 5u);
  char bytes[6] = {};
  ar.Read(bytes, count);
  EXPECT_STREQ(bytes, "block");
  EXPECT_EQ(ar.BytesLeft(), 0u);
  EXPECT_THROW(ar.Read(bytes, 1), CArchiveException);
}

}  // namespace
