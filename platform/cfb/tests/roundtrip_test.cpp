// roundtrip_test.cpp - files written by the storages read back alike: sizes around the mini
// stream's limit, the DIFAT, long names, deep storages, class ids, memory lock bytes, lock bytes
// sized once before a commit writes them
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfbtesting.h"
#include "com/memory.h"
#include "com/object.h"

namespace {

using namespace cfbtesting;

// Writes compound files with known patterns, commits them and compares what a second open reads
// with the same patterns. Some tests go through files in a temporary folder, others through lock
// bytes in memory, and one of these wraps the lock bytes to note the order of calls. In the
// transacted tests nothing counts as written before the root's commit, so the commit comes before
// the root is released and the result opened again. A few tests also look below the storages, at
// header fields of the file or at the lock bytes themselves.
constexpr DWORD kCreateRoot = STGM_CREATE | STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_DENY_WRITE;
constexpr DWORD kOpenRead = STGM_TRANSACTED | STGM_READ | STGM_SHARE_DENY_NONE;
constexpr CLSID kClass = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};

// The sizes stand on both sides of the format's limits: 64 bytes fill one mini sector, and a
// stream of 4096 bytes or more leaves the mini stream for ordinary sectors. 70000 bytes take 137
// sectors of 512 bytes, more than the 128 entries of one FAT sector, so that chain runs over into
// a second one.
const std::size_t kSizes[] = {0, 1, 63, 64, 65, 4095, 4096, 4097, 70000};

std::u16string SizeName(std::size_t size) { return u"size " + com::Utf16FromUtf8(std::to_string(size)); }

TEST(CfbRoundTripTest, StreamsOfEverySizeReadBack) {
  TempFolder folder;
  com::ComPtr<IStorage> root;
  ASSERT_EQ(StgCreateDocfile(folder.Name("sizes.cfb").c_str(), kCreateRoot, 0, root.Receive()), S_OK);
  for (std::size_t size : kSizes) ASSERT_EQ(PutStream(root.Get(), SizeName(size), Pattern(size, 7)), S_OK);
  ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  // With the writer gone, the checks below read what is in the file and not what the writing root
  // still held in memory.
  root.Reset();

  ASSERT_EQ(StgIsStorageFile(folder.Name("sizes.cfb").c_str()), S_OK);
  ASSERT_EQ(StgOpenStorage(folder.Name("sizes.cfb").c_str(), nullptr, kOpenRead, nullptr, 0,
                           root.Receive()),
            S_OK);
  for (std::size_t size : kSizes) EXPECT_EQ(GetStream(root.Get(), SizeName(size)), Pattern(size, 7)) << size;
}

TEST(CfbRoundTripTest, FatBeyondTheHeaderUsesDifatSectors) {
  // 109 FAT sectors map 109 * 128 sectors of 512 bytes: 8 MiB needs more.
  TempFolder folder;
  // 8 MiB are 16384 sectors of 512 bytes, which need 128 FAT sectors for their own chain alone.
  // The header has room for 109 FAT sector numbers, so the others must be listed in a DIFAT
  // sector.
  const Bytes big = Pattern(8 << 20, 3);
  com::ComPtr<IStorage> root;
  ASSERT_EQ(StgCreateDocfile(folder.Name("big.cfb").c_str(), kCreateRoot, 0, root.Receive()), S_OK);
  ASSERT_EQ(PutStream(root.Get(), u"big", big), S_OK);
  // At 100 bytes this one lies in the mini stream, so both ways of storing a stream are found
  // through the same extended FAT.
  ASSERT_EQ(PutStream(root.Get(), u"small", Pattern(100, 4)), S_OK);
  ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  root.Reset();
  Bytes file = ReadFile(folder.File("big.cfb"));
  ASSERT_GE(file.size(), 512u);
  // Header numbers are little-endian. The two low bytes are enough for a count near 128, and the
  // size check above keeps the indexes within the file.
  EXPECT_GT(file[0x2C] | (file[0x2D] << 8), 109);  // FAT sectors
  EXPECT_GE(file[0x48], 1);                        // DIFAT sectors

  ASSERT_EQ(StgOpenStorage(folder.Name("big.cfb").c_str(), nullptr, kOpenRead, nullptr, 0,
                           root.Receive()),
            S_OK);
  EXPECT_TRUE(GetStream(root.Get(), u"big") == big);
  EXPECT_EQ(GetStream(root.Get(), u"small"), Pattern(100, 4));
}

// Grown in pieces well past the size from which streams are kept in mapped blocks, then sized
// up, down and up again: what was cut off comes back as zeros, never as the old bytes.
TEST(CfbRoundTripTest, AStreamGrownInPiecesAndSizedUpAndDownReadsBackWithZerosWhereItGrew) {
  TempFolder folder;
  const Bytes written = Pattern(7 << 20, 5);
  com::ComPtr<IStorage> root;
  ASSERT_EQ(StgCreateDocfile(folder.Name("grown.cfb").c_str(), kCreateRoot, 0, root.Receive()), S_OK);
  com::ComPtr<IStream> stream;
  ASSERT_EQ(root->CreateStream(u"grown", kCreateElement, 0, 0, stream.Receive()), S_OK);
  constexpr std::size_t kPiece = 64u << 10;
  // Writes follow one another from the stream's own position. 7 MiB divide into exactly 112 pieces
  // of 64 KiB, so the last write does not reach past the pattern.
  for (std::size_t done = 0; done < written.size(); done += kPiece)
    ASSERT_EQ(stream->Write(written.data() + done, static_cast<ULONG>(kPiece), nullptr), S_OK);
  ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{9u << 20}), S_OK);
  // This cuts off the pattern's bytes from 3 to 7 MiB. Growing again to 10 MiB covers that range a
  // second time, which is where old bytes could show.
  ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{3u << 20}), S_OK);
  ASSERT_EQ(stream->SetSize(ULARGE_INTEGER{10u << 20}), S_OK);
  // An open stream keeps the file open even after its root is released, so it goes first.
  stream.Reset();
  ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  root.Reset();

  // Of the 7 MiB written the first 3 survive the smallest size set; the 7 MiB after them must be
  // zeros.
  Bytes expected(written.begin(), written.begin() + (3 << 20));
  expected.resize(10u << 20, 0);
  ASSERT_EQ(StgOpenStorage(folder.Name("grown.cfb").c_str(), nullptr, kOpenRead, nullptr, 0, root.Receive()), S_OK);
  EXPECT_TRUE(GetStream(root.Get(), u"grown") == expected);
}

// Memory lock bytes written past their end keep zeros in the gap; sized up they read zeros.
TEST(CfbRoundTripTest, MemoryLockBytesWrittenPastTheirEndKeepZerosInTheGap) {
  com::ComPtr<ILockBytes> memory;
  ASSERT_EQ(CreateILockBytesOnMemory(memory.Receive()), S_OK);
  const Bytes first = Pattern(3 << 20, 8), second = Pattern(100, 9);
  ULONG done = 0;
  ASSERT_EQ(memory->WriteAt(ULARGE_INTEGER{0}, first.data(), static_cast<ULONG>(first.size()), &done), S_OK);
  // The cut to 1 MiB leaves old bytes behind the new end. The write at 4 MiB then opens a gap from
  // 1 to 4 MiB, whose first 2 MiB once held the first pattern.
  ASSERT_EQ(memory->SetSize(ULARGE_INTEGER{1u << 20}), S_OK);
  ASSERT_EQ(memory->WriteAt(ULARGE_INTEGER{4u << 20}, second.data(), static_cast<ULONG>(second.size()), &done), S_OK);
  EXPECT_EQ(done, second.size());
  // The second pattern ends 100 bytes past 4 MiB, so this adds 100 bytes that were never written.
  ASSERT_EQ(memory->SetSize(ULARGE_INTEGER{(4u << 20) + 200}), S_OK);
  Bytes expected(first.begin(), first.begin() + (1 << 20));
  expected.resize(4u << 20, 0);
  expected.insert(expected.end(), second.begin(), second.end());
  expected.resize((4u << 20) + 200, 0);
  // The buffer is 10 bytes longer than the content. A read across the end must still succeed and
  // report the shorter count, and the filler 0xEE would show up as a difference if it were counted
  // as content.
  Bytes back(expected.size() + 10, 0xEE);
  ASSERT_EQ(memory->ReadAt(ULARGE_INTEGER{0}, back.data(), static_cast<ULONG>(back.size()), &done), S_OK);
  EXPECT_EQ(done, expected.size());
  back.resize(done);
  EXPECT_TRUE(back == expected);
}

// Memory lock bytes that note the sizes set and the writes made, in order.
class NotedLockBytes : public com::Object<ILockBytes> {
 public:
  NotedLockBytes() { CreateILockBytesOnMemory(bytes_.Receive()); }
  HRESULT ReadAt(ULARGE_INTEGER at, void* buffer, ULONG size, ULONG* read) override {
    return bytes_->ReadAt(at, buffer, size, read);
  }
  HRESULT WriteAt(ULARGE_INTEGER at, const void* buffer, ULONG size, ULONG* written) override {
    // A run of writes makes one entry, so the test can check the order of sizing and writing
    // without depending on how many writes a commit uses.
    if (calls.empty() || calls.back() != "write") calls.push_back("write");
    return bytes_->WriteAt(at, buffer, size, written);
  }
  HRESULT Flush() override { return S_OK; }
  HRESULT SetSize(ULARGE_INTEGER size) override {
    // Sizes are noted even when they repeat, so setting the same length twice shows as two
    // entries.
    calls.push_back("size " + std::to_string(size.QuadPart));
    return bytes_->SetSize(size);
  }
  // Region locks are refused, and the storages in the test below must work without them.
  HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT Stat(STATSTG* stat, DWORD flags) override { return bytes_->Stat(stat, flags); }

  std::vector<std::string> calls;

 private:
  com::ComPtr<ILockBytes> bytes_;
};

// The file's whole length is set before its first byte is written, so that lock bytes in
// memory make room once instead of growing write by write.
TEST(CfbRoundTripTest, ACommitSizesTheLockBytesBeforeItWritesThem) {
  com::ComPtr<NotedLockBytes> noted;
  *noted.Receive() = new NotedLockBytes;
  {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfileOnILockBytes(noted.Get(), kCreateElement, 0, root.Receive()), S_OK);
    ASSERT_EQ(PutStream(root.Get(), u"large", Pattern(70000, 4)), S_OK);
    ASSERT_EQ(PutStream(root.Get(), u"small", Pattern(10, 5)), S_OK);
    // Creating the root and its streams may already have touched the lock bytes; from here the
    // notes cover the commit and the root's release.
    noted->calls.clear();
    ASSERT_EQ(root->Commit(STGC_OVERWRITE), S_OK);
  }
  // The commit; the last release of the root, opened without a transaction, has nothing left
  // to write after it.
  STATSTG stat{};
  // Asked after the root is gone, so this is the final length, and the expected entries are built
  // from it instead of from a fixed number.
  ASSERT_EQ(noted->Stat(&stat, STATFLAG_NONAME), S_OK);
  const std::string length = "size " + std::to_string(stat.cbSize.QuadPart);
  // The full length comes first, then one run of writes, then the same length once more. A first
  // size smaller than the final one would mean that the bytes grew during the writes.
  EXPECT_EQ(noted->calls, (std::vector<std::string>{length, "write", length}));
  com::ComPtr<IStorage> again;
  ASSERT_EQ(StgOpenStorageOnILockBytes(noted.Get(), nullptr, kOpenElement, nullptr, 0, again.Receive()), S_OK);
  EXPECT_EQ(GetStream(again.Get(), u"large"), Pattern(70000, 4));
  EXPECT_EQ(GetStream(again.Get(), u"small"), Pattern(10, 5));
}

TEST(CfbRoundTripTest, DeepStoragesWithClassIdsAndLongNames) {
  TempFolder folder;
  // A directory entry holds 32 UTF-16 units with the closing null, so 31 is the longest name that
  // fits.
  const std::u16string longName = u"abcdefghijklmnopqrstuvwxyz01234";  // 31 units
  ASSERT_EQ(longName.size(), 31u);
  constexpr int kDepth = 40;
  {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(folder.Name("deep.cfb").c_str(), kCreateRoot, 0, root.Receive()), S_OK);
    ASSERT_EQ(root->SetClass(kClass), S_OK);
    com::ComPtr<IStorage> level = root;
    for (int depth = 0; depth < kDepth; ++depth) {
      com::ComPtr<IStorage> below;
      ASSERT_EQ(level->CreateStorage(longName.c_str(), kCreateElement, 0, 0, below.Receive()), S_OK);
      CLSID id = kClass;
      // The depth goes into the class id, the size and the pattern of each level, so a level read
      // back in the wrong place would be noticed.
      id.Data1 = static_cast<std::uint32_t>(depth);
      ASSERT_EQ(below->SetClass(id), S_OK);
      ASSERT_EQ(PutStream(below.Get(), u"level", Pattern(10 + depth, depth)), S_OK);
      // Stepping down lets go of the storage above. These storages are opened without a
      // transaction, so their changes already belong to the root and wait for its commit.
      level = below;
    }
    // The name has 32 units and is too long in both calls. The null pointer is reported first
    // here, and the name once there is somewhere to put the stream.
    EXPECT_EQ(level->CreateStream((longName + u"x").c_str(), kCreateElement, 0, 0, nullptr),
              STG_E_INVALIDPOINTER);
    com::ComPtr<IStream> refused;
    EXPECT_EQ(level->CreateStream((longName + u"x").c_str(), kCreateElement, 0, 0, refused.Receive()),
              STG_E_INVALIDNAME);
    level.Reset();
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  }
  com::ComPtr<IStorage> level;
  ASSERT_EQ(StgOpenStorage(folder.Name("deep.cfb").c_str(), nullptr, kOpenRead, nullptr, 0,
                           level.Receive()),
            S_OK);
  STATSTG stat;
  ASSERT_EQ(level->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_TRUE(stat.clsid == kClass);
  for (int depth = 0; depth < kDepth; ++depth) {
    com::ComPtr<IStorage> below;
    // The name was created in lower case and is opened in upper case: lookup ignores case, while
    // Stat below returns the spelling it was created with.
    ASSERT_EQ(level->OpenStorage(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", nullptr, kReadElement, nullptr,
                                 0, below.Receive()),
              S_OK)
        << depth;
    ASSERT_EQ(below->Stat(&stat, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(std::u16string(stat.pwcsName), longName);
    // Stat allocates the name and the caller frees it; the root's Stat above asked for no name and
    // has nothing to free.
    CoTaskMemFree(stat.pwcsName);
    EXPECT_EQ(stat.clsid.Data1, static_cast<std::uint32_t>(depth));
    EXPECT_EQ(GetStream(below.Get(), u"level"), Pattern(10 + depth, depth));
    level = below;
  }
}

TEST(CfbRoundTripTest, ManySiblingsEnumerateInDirectoryOrder) {
  ILockBytes* bytes = nullptr;
  ASSERT_EQ(CreateILockBytesOnMemory(&bytes), S_OK);
  com::ComPtr<ILockBytes> memory;
  memory.Attach(bytes);
  com::ComPtr<IStorage> root;
  ASSERT_EQ(StgCreateDocfileOnILockBytes(memory.Get(), kCreateRoot, 0, root.Receive()), S_OK);
  // Created from s99 down to s0, so an enumeration in order of creation would come out reversed.
  // The number is also the stream's size, which makes s0 an empty stream.
  for (int i = 99; i >= 0; --i)
    ASSERT_EQ(PutStream(root.Get(), com::Utf16FromUtf8("s" + std::to_string(i)), Pattern(i, i)), S_OK);
  ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  root.Reset();
  ASSERT_EQ(StgIsStorageILockBytes(memory.Get()), S_OK);
  ASSERT_EQ(StgOpenStorageOnILockBytes(memory.Get(), nullptr, kOpenRead, nullptr, 0, root.Receive()),
            S_OK);
  com::ComPtr<IEnumSTATSTG> elements;
  ASSERT_EQ(root->EnumElements(0, nullptr, 0, elements.Receive()), S_OK);
  std::vector<std::string> names;
  STATSTG stat;
  while (elements->Next(1, &stat, nullptr) == S_OK) {
    names.push_back(com::Utf8FromUtf16(stat.pwcsName));
    // The digits after the "s" give the expected size: "s42" must be 42 bytes long.
    EXPECT_EQ(stat.cbSize.QuadPart, std::stoul(names.back().substr(1)));
    CoTaskMemFree(stat.pwcsName);
  }
  ASSERT_EQ(names.size(), 100u);
  EXPECT_EQ(names.front(), "s0");   // shorter names first
  // The ten names of two units take places 0 to 9, so s10 comes at 10. A plain alphabetical order
  // would put it right after s1, at place 2.
  EXPECT_EQ(names[10], "s10");
  EXPECT_EQ(names.back(), "s99");
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(GetStream(root.Get(), com::Utf16FromUtf8("s" + std::to_string(i))), Pattern(i, i));
}

}  // namespace
