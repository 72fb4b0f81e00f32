// filelockbytes_test.cpp - a compound file written through lock bytes into the middle of the
// memory files and a file on disk, byte for byte as on memory lock bytes, read back, and the
// lengths of the files set directly
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cfb/storage.h"
#include "com/unknown.h"
#include "mfclite/cfile.h"
#include "mfclite/colestreamfile.h"
#include "mfclite/csharedfile.h"
#include "mfclite/filelockbytes.h"

namespace {

constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kOpen = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
const std::string kPrefix = "head";

std::vector<std::uint8_t> Values(std::size_t count) {
  std::vector<std::uint8_t> values(count);
  for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return values;
}

// A small and a large stream, so that the image has a mini stream and sectors of its own.
void Fill(ILockBytes* bytes) {
  com::ComPtr<IStorage> storage;
  ASSERT_EQ(StgCreateDocfileOnILockBytes(bytes, kCreate, 0, storage.Receive()), S_OK);
  for (const auto& [name, count] : {std::pair{u"small", 100}, std::pair{u"large", 9000}}) {
    com::ComPtr<IStream> stream;
    ASSERT_EQ(storage->CreateStream(name, kCreate, 0, 0, stream.Receive()), S_OK);
    const std::vector<std::uint8_t> values = Values(count);
    ASSERT_EQ(stream->Write(values.data(), static_cast<ULONG>(values.size()), nullptr), S_OK);
  }
  ASSERT_EQ(storage->Commit(STGC_OVERWRITE), S_OK);
}

std::vector<std::uint8_t> ReadAll(ILockBytes* bytes) {
  STATSTG stat{};
  EXPECT_EQ(bytes->Stat(&stat, STATFLAG_NONAME), S_OK);
  std::vector<std::uint8_t> all(static_cast<std::size_t>(stat.cbSize.QuadPart));
  ULONG read = 0;
  EXPECT_EQ(bytes->ReadAt(ULARGE_INTEGER{0}, all.data(), static_cast<ULONG>(all.size()), &read), S_OK);
  EXPECT_EQ(read, all.size());
  return all;
}

class FileLockBytesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/filelockbytesXXXXXX";
    const int fd = ::mkstemp(pattern);
    ASSERT_GE(fd, 0);
    ::close(fd);
    path_ = pattern;
  }
  void TearDown() override { std::filesystem::remove(path_); }

  // Each kind of file, opened for writing and reading.
  std::vector<std::pair<const char*, std::function<std::unique_ptr<mfclite::CFile>()>>> Kinds() const {
    return {{"memory", [] { return std::make_unique<mfclite::CMemFile>(); }},
            {"shared", [] { return std::make_unique<mfclite::CSharedFile>(4096); }},
            {"disk", [this] {
               auto file = std::make_unique<mfclite::CFile>();
               EXPECT_TRUE(file->Open(path_, mfclite::CFile::modeCreate | mfclite::CFile::modeReadWrite));
               return file;
             }}};
  }

  std::string path_;
};

TEST_F(FileLockBytesTest, ImageAfterAPrefixEqualsTheImageOnMemoryLockBytesAndOpensAgain) {
  com::ComPtr<ILockBytes> memory;
  ASSERT_EQ(CreateILockBytesOnMemory(memory.Receive()), S_OK);
  Fill(memory.Get());
  const std::vector<std::uint8_t> expected = ReadAll(memory.Get());
  for (const auto& [kind, make] : Kinds()) {
    SCOPED_TRACE(kind);
    std::unique_ptr<mfclite::CFile> file = make();
    file->Write(kPrefix.data(), kPrefix.size());
    com::ComPtr<ILockBytes> bytes;
    ASSERT_EQ(mfclite::CreateILockBytesOnFile(*file, kPrefix.size(), bytes.Receive()), S_OK);
    Fill(bytes.Get());
    EXPECT_EQ(file->GetLength(), kPrefix.size() + expected.size());
    EXPECT_EQ(ReadAll(bytes.Get()), expected);
    std::string head(kPrefix.size(), '\0');
    file->Seek(0, SEEK_SET);
    ASSERT_EQ(file->Read(head.data(), head.size()), head.size());
    EXPECT_EQ(head, kPrefix);

    com::ComPtr<IStorage> storage;
    ASSERT_EQ(StgOpenStorageOnILockBytes(bytes.Get(), nullptr, kOpen, nullptr, 0, storage.Receive()), S_OK);
    com::ComPtr<IStream> stream;
    ASSERT_EQ(storage->OpenStream(u"large", nullptr, kOpen, 0, stream.Receive()), S_OK);
    std::vector<std::uint8_t> large(9000);
    ULONG read = 0;
    ASSERT_EQ(stream->Read(large.data(), static_cast<ULONG>(large.size()), &read), S_OK);
    EXPECT_EQ(large, Values(9000));
  }
}

// Reads past the end give nothing, a shorter size cuts the file after the offset, and a file
// that refuses writes gives STG_E_WRITEFAULT.
TEST_F(FileLockBytesTest, EndsSizesAndRefusedWrites) {
  mfclite::CSharedFile file(4096);
  file.Write("abcdefgh", 8);
  com::ComPtr<ILockBytes> bytes;
  ASSERT_EQ(mfclite::CreateILockBytesOnFile(file, 2, bytes.Receive()), S_OK);
  char buffer[8] = {};
  ULONG read = 99;
  EXPECT_EQ(bytes->ReadAt(ULARGE_INTEGER{10}, buffer, sizeof buffer, &read), S_OK);
  EXPECT_EQ(read, 0u);
  EXPECT_EQ(bytes->SetSize(ULARGE_INTEGER{3}), S_OK);
  EXPECT_EQ(file.Detach(), "abcde");
  STATSTG stat{};
  EXPECT_EQ(bytes->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_EQ(stat.cbSize.QuadPart, 0u);

  mfclite::CFile readOnly;
  ASSERT_TRUE(readOnly.Open(path_, mfclite::CFile::modeRead));
  com::ComPtr<ILockBytes> refused;
  ASSERT_EQ(mfclite::CreateILockBytesOnFile(readOnly, 0, refused.Receive()), S_OK);
  ULONG written = 99;
  EXPECT_EQ(refused->WriteAt(ULARGE_INTEGER{0}, "x", 1, &written), STG_E_WRITEFAULT);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(refused->SetSize(ULARGE_INTEGER{4}), STG_E_WRITEFAULT);
  EXPECT_EQ(mfclite::CreateILockBytesOnFile(readOnly, 0, nullptr), STG_E_INVALIDPOINTER);
}

// Every kind of file, the stream file too, is cut and lengthened with zeros, its position kept.
TEST_F(FileLockBytesTest, SetLengthCutsAndLengthensWithZerosKeepingThePosition) {
  com::ComPtr<ILockBytes> memory;
  ASSERT_EQ(CreateILockBytesOnMemory(memory.Receive()), S_OK);
  com::ComPtr<IStorage> storage;
  ASSERT_EQ(StgCreateDocfileOnILockBytes(memory.Get(), kCreate, 0, storage.Receive()), S_OK);
  com::ComPtr<IStream> stream;
  ASSERT_EQ(storage->CreateStream(u"s", kCreate, 0, 0, stream.Receive()), S_OK);
  auto kinds = Kinds();
  kinds.emplace_back("stream", [&stream] { return std::make_unique<mfclite::COleStreamFile>(stream.Get()); });
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    std::unique_ptr<mfclite::CFile> file = make();
    file->Write("abcdef", 6);
    file->SetLength(3);
    EXPECT_EQ(file->GetLength(), 3u);
    file->SetLength(5);
    EXPECT_EQ(file->GetLength(), 5u);
    EXPECT_EQ(file->Seek(0, SEEK_CUR), 6u);
    char bytes[5] = {1, 1, 1, 1, 1};
    file->Seek(0, SEEK_SET);
    ASSERT_EQ(file->Read(bytes, sizeof bytes), 5u);
    EXPECT_EQ(std::string(bytes, 5), std::string("abc\0\0", 5));
  }
}

}  // namespace
