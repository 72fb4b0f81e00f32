// stream_test.cpp - memory and file streams and the persisted form of variants
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "com/memory.h"
#include "com/stream.h"

namespace {

// Checks streams over memory and files, and the byte form in which variants are written and read
// back. The two helpers turn a stream into bytes and bytes into a stream, and both leave the
// position at the start for the next reader. A stored variant is a two-byte type followed by its
// value; text is a four-byte count of bytes and then its UTF-16 units.
std::vector<unsigned char> Contents(IStream* stream) {
  STATSTG stat;
  stream->Stat(&stat, STATFLAG_NONAME);
  std::vector<unsigned char> bytes(stat.cbSize.QuadPart);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  ULONG read = 0;
  stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  return bytes;
}

// The caller owns the returned stream and releases it.
IStream* StreamOf(const std::vector<unsigned char>& bytes) {
  IStream* stream = nullptr;
  EXPECT_EQ(CreateStreamOnMemory(&stream), S_OK);
  stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  return stream;
}

TEST(VariantStreamTest, BytesOfEachType) {
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(u"ab");
  VARIANT number;
  VariantInit(&number);
  number.vt = VT_I4;
  number.lVal = 0x01020304;
  VARIANT flag;
  VariantInit(&flag);
  flag.vt = VT_BOOL;
  flag.boolVal = VARIANT_TRUE;
  VARIANT nothing;
  VariantInit(&nothing);
  VARIANT nullText;
  VariantInit(&nullText);
  nullText.vt = VT_BSTR;
  // The count for "ab" is 6: two characters and a terminator at two bytes each. A null text has
  // count 0 and no terminator, and an empty variant is its type alone.
  struct Case {
    const VARIANT* value;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {&text, {0x08, 0x00, 0x06, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00, 0x00, 0x00}},
      {&number, {0x03, 0x00, 0x04, 0x03, 0x02, 0x01}},
      {&flag, {0x0B, 0x00, 0xFF, 0xFF}},
      {&nothing, {0x00, 0x00}},
      {&nullText, {0x08, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
    EXPECT_EQ(com::WriteVariantToStream(stream, *c.value), S_OK);
    EXPECT_EQ(Contents(stream), c.bytes) << c.value->vt;
    VARIANT read;
    VariantInit(&read);
    EXPECT_EQ(com::ReadVariantFromStream(stream, &read), S_OK);
    EXPECT_EQ(read.vt, c.value->vt);
    // Reading makes a new string, so text is compared by content. A VT_BOOL fills just the low two
    // bytes of the union, so the other types are compared on 16 bits.
    if (read.vt == VT_BSTR)
      EXPECT_EQ(com::View(read.bstrVal), com::View(c.value->bstrVal));
    else
      EXPECT_EQ(read.lVal & 0xFFFF, c.value->lVal & 0xFFFF);
    VariantClear(&read);
    stream->Release();
  }
  VariantClear(&text);
}

TEST(VariantStreamTest, BadTextCountsFailBeforeAllocating) {
  // A count of 3 is no whole number of two-byte units, 0x00100002 is two bytes above 1 MiB, and 8
  // asks for more than the four bytes that follow.
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"odd count", {0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x61, 0x00, 0x00}},
      {"above 1 MiB", {0x08, 0x00, 0x02, 0x00, 0x10, 0x00}},
      {"past the end", {0x08, 0x00, 0x08, 0x00, 0x00, 0x00, 0x61, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    IStream* stream = StreamOf(c.bytes);
    VARIANT read;
    VariantInit(&read);
    // No allocation is allowed: a failure here would show one was tried.
    com::testing::FailAllocationsAfter(0);
    EXPECT_EQ(com::ReadVariantFromStream(stream, &read), E_FAIL) << c.name;
    // Lifts the limit again, as it would otherwise reach into later allocations.
    com::testing::FailAllocationsAfter(-1);
    EXPECT_EQ(read.vt, VT_EMPTY);
    stream->Release();
  }
  // Type 0x000D is VT_UNKNOWN, an object pointer, which the reader refuses.
  IStream* stream = StreamOf({0x0D, 0x00});
  VARIANT read;
  VariantInit(&read);
  EXPECT_EQ(com::ReadVariantFromStream(stream, &read), DISP_E_BADVARTYPE);
  EXPECT_EQ(com::ReadVariantFromStream(nullptr, &read), E_POINTER);
  stream->Release();
}

TEST(StreamTest, MemoryStreamSeeksGrowsAndReportsShortReads) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  ULONG done = 0;
  EXPECT_EQ(stream->Write("hello", 5, &done), S_OK);
  EXPECT_EQ(done, 5u);
  ULARGE_INTEGER at{};
  // Two back from the end of five bytes is position 3, so the read below finds two of the eight
  // bytes it asks for and answers S_FALSE.
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{-2}, STREAM_SEEK_END, &at), S_OK);
  EXPECT_EQ(at.QuadPart, 3u);
  char buffer[8] = {};
  EXPECT_EQ(stream->Read(buffer, 8, &done), S_FALSE);
  EXPECT_EQ(std::string(buffer, done), "lo");
  EXPECT_EQ(stream->Seek(LARGE_INTEGER{-1}, STREAM_SEEK_SET, nullptr), STG_E_INVALIDFUNCTION);
  IStream* copy = nullptr;
  EXPECT_EQ(stream->Clone(&copy), S_OK);
  EXPECT_EQ(Contents(copy), (std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'}));
  copy->Release();
  // The limit does not touch the vector, which still gets its 65536 bytes; it is the stream that
  // cannot grow to take them.
  com::testing::FailAllocationsAfter(0);
  std::vector<char> large(1 << 16);
  EXPECT_EQ(stream->Write(large.data(), static_cast<ULONG>(large.size()), &done), STG_E_MEDIUMFULL);
  com::testing::FailAllocationsAfter(-1);
  stream->Release();
}

TEST(StreamTest, FileStreamWritesAndReadsTheFile) {
  // The process id keeps test runs at the same time from sharing a file.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vyr-com-stream-" + std::to_string(getpid()));
  IStream* stream = nullptr;
  // Without STGM_CREATE a missing file is an error and is not made.
  EXPECT_EQ(CreateStreamOnFile(path.c_str(), STGM_READ, &stream), STG_E_FILENOTFOUND);
  ASSERT_EQ(CreateStreamOnFile(path.c_str(), STGM_READWRITE | STGM_CREATE, &stream), S_OK);
  VARIANT number;
  VariantInit(&number);
  number.vt = VT_R8;
  number.dblVal = 2.5;
  EXPECT_EQ(com::WriteVariantToStream(stream, number), S_OK);
  EXPECT_EQ(stream->Commit(0), S_OK);
  stream->Release();
  // Two bytes of type and eight of the double.
  EXPECT_EQ(std::filesystem::file_size(path), 10u);
  ASSERT_EQ(CreateStreamOnFile(path.c_str(), STGM_READ, &stream), S_OK);
  VARIANT read;
  VariantInit(&read);
  EXPECT_EQ(com::ReadVariantFromStream(stream, &read), S_OK);
  EXPECT_EQ(read.dblVal, 2.5);
  // The stream was opened with STGM_READ, so writing has to fail.
  EXPECT_TRUE(FAILED(stream->Write("x", 1, nullptr)));
  stream->Release();
  std::filesystem::remove(path);
}

}  // namespace
