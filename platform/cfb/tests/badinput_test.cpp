// badinput_test.cpp - broken files from outside: each fault gives its error, never a crash
#include <gtest/gtest.h>

#include <functional>

#include "cfbtesting.h"

namespace {

using namespace cfbtesting;

// Builds one valid compound file in memory, damages a fresh copy of it for each table row and
// checks the HRESULT that opening the copy gives. The offset helpers read the header, directory
// and FAT of the file at hand, so most faults land on the right field wherever the writer placed
// it. The second test goes through file names instead, with a text file and a path that does not
// exist.
void Set32(Bytes& file, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
// The 512-byte header comes before sector 0, so sector 0 starts at byte 512 and sector 4 at 2560.
std::size_t SectorAt(std::uint32_t sector) { return 512 * (std::size_t{sector} + 1); }

// The directory entry named so, in the first directory sector.
std::size_t EntryAt(const Bytes& file, char16_t name) {
  std::size_t directory = SectorAt(Get32(file, 0x30));
  // A sector holds four entries of 128 bytes and only the first sector is searched, so ValidFile
  // can have at most three elements beside the root. Names must be one character long: the second
  // UTF-16 unit has to be the terminator.
  for (std::size_t at = directory; at < directory + 512; at += 128)
    if (file[at] == name && file[at + 2] == 0) return at;
  // The failure is recorded but the test runs on, so the root entry's offset is returned to keep
  // the caller's write inside the file.
  ADD_FAILURE() << "no entry " << static_cast<char>(name);
  return directory;
}
// Looks only in the first FAT sector, whose 128 entries cover sectors 0 to 127; that is enough for
// a file as small as ValidFile's.
std::size_t FatEntryAt(const Bytes& file, std::uint32_t sector) {
  return SectorAt(Get32(file, 0x4C)) + 4 * sector;
}

// Root with a large stream "a" (5,000 bytes), a small stream "b" (100) and a storage "s".
Bytes ValidFile() {
  com::ComPtr<ILockBytes> memory;
  EXPECT_EQ(CreateILockBytesOnMemory(memory.Receive()), S_OK);
  com::ComPtr<IStorage> root, s;
  EXPECT_EQ(StgCreateDocfileOnILockBytes(memory.Get(), STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                         root.Receive()),
            S_OK);
  // 5,000 bytes lie above the 4,096 limit and 100 below it, so the file has both a FAT chain and a
  // mini chain to damage.
  PutStream(root.Get(), u"a", Pattern(5000, 1));
  PutStream(root.Get(), u"b", Pattern(100, 2));
  root->CreateStorage(u"s", kCreateElement, 0, 0, s.Receive());
  s.Reset();
  // Root is still open when the bytes are copied out below, so the commit has to come first.
  root->Commit(STGC_DEFAULT);
  STATSTG stat;
  memory->Stat(&stat, STATFLAG_NONAME);
  Bytes file(stat.cbSize.QuadPart);
  ULONG read = 0;
  memory->ReadAt({0}, file.data(), static_cast<ULONG>(file.size()), &read);
  return file;
}

// No stream is opened or read here, so a fault must be found by the open itself to give its error.
HRESULT OpenBytes(const Bytes& file) {
  com::ComPtr<ILockBytes> memory;
  CreateILockBytesOnMemory(memory.Receive());
  ULONG written = 0;
  memory->WriteAt({0}, file.data(), static_cast<ULONG>(file.size()), &written);
  com::ComPtr<IStorage> root;
  return StgOpenStorageOnILockBytes(memory.Get(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE,
                                    nullptr, 0, root.Receive());
}

struct Fault {
  const char* what;
  std::function<void(Bytes&)> make;
  HRESULT expected;
};

TEST(CfbBadInputTest, EachFaultGivesItsError) {
  // In a directory entry 0x40 is the name's length in bytes, 0x42 the type, 0x44 and 0x48 the
  // siblings, 0x4C the child, 0x74 the first sector and 0x78 the size. A length of 66 thus means
  // 32 characters and a terminator. The first row changes nothing, which shows that the undamaged
  // file opens.
  const Fault faults[] = {
      {"none", [](Bytes&) {}, S_OK},
      {"no signature", [](Bytes& f) { f[3] = 0; }, STG_E_INVALIDHEADER},
      {"other sector size", [](Bytes& f) { f[0x1E] = 10; }, STG_E_INVALIDHEADER},
      {"header cut short", [](Bytes& f) { f.resize(300); }, STG_E_DOCFILECORRUPT},
      {"file cut in the stream", [](Bytes& f) { f.resize(SectorAt(4)); }, STG_E_DOCFILECORRUPT},
      {"looping chain",
       [](Bytes& f) {
         std::uint32_t start = Get32(f, EntryAt(f, u'a') + 0x74);
         // With the stream in consecutive sectors, a start of 5 gives the chain 5, 6, 5, 6 without
         // end.
         Set32(f, FatEntryAt(f, start + 1), start);
       },
       STG_E_DOCFILECORRUPT},
      {"chain out of the file", [](Bytes& f) { Set32(f, EntryAt(f, u'a') + 0x74, 0x00FFFF00); },
       STG_E_DOCFILECORRUPT},
      {"mini chain out of the mini stream",
       [](Bytes& f) { Set32(f, EntryAt(f, u'b') + 0x74, 1000); }, STG_E_DOCFILECORRUPT},
      {"directory chain looping", [](Bytes& f) { Set32(f, FatEntryAt(f, Get32(f, 0x30)), Get32(f, 0x30)); },
       STG_E_DOCFILECORRUPT},
      {"sibling cycle",
       [](Bytes& f) {
         std::size_t a = EntryAt(f, u'a');
         // The root is the directory's first entry and its child field names the top of the tree.
         // If "a" is itself the top, the link leads to itself, which is a cycle as well.
         Set32(f, a + 0x44, Get32(f, SectorAt(Get32(f, 0x30)) + 0x4C));  // back to the tree's top
       },
       STG_E_DOCFILECORRUPT},
      {"child back to the root", [](Bytes& f) { Set32(f, EntryAt(f, u's') + 0x4C, 0); },
       STG_E_DOCFILECORRUPT},
      {"link past the directory", [](Bytes& f) { Set32(f, EntryAt(f, u's') + 0x48, 77); },
       STG_E_DOCFILECORRUPT},
      {"name over 31 characters", [](Bytes& f) { f[EntryAt(f, u'a') + 0x40] = 66; },
       STG_E_DOCFILECORRUPT},
      {"name without its terminator", [](Bytes& f) { f[EntryAt(f, u'a') + 2] = 'x'; },
       STG_E_DOCFILECORRUPT},
      {"two elements of one name", [](Bytes& f) { f[EntryAt(f, u's')] = 'A'; },
       STG_E_DOCFILECORRUPT},
      {"unknown element type", [](Bytes& f) { f[EntryAt(f, u's') + 0x42] = 3; },
       STG_E_DOCFILECORRUPT},
      {"large size past the stream", [](Bytes& f) { Set32(f, EntryAt(f, u'a') + 0x78, 5000 + 4096); },
       STG_E_DOCFILECORRUPT},
      {"size far past the file", [](Bytes& f) { Set32(f, EntryAt(f, u'a') + 0x78, 0x7FFFFFF0); },
       STG_E_DOCFILECORRUPT},
      {"small size past the mini stream", [](Bytes& f) { Set32(f, EntryAt(f, u'b') + 0x78, 4000); },
       STG_E_DOCFILECORRUPT},
      {"more FAT sectors than the file holds", [](Bytes& f) { Set32(f, 0x2C, 0x10000000); },
       STG_E_DOCFILECORRUPT},
      {"DIFAT sector out of the file",
       [](Bytes& f) {
         // The header lists 109 FAT sectors, so a count of 110 makes the reader follow the DIFAT
         // chain, whose start is then set past the end of the file.
         Set32(f, 0x2C, 110);
         Set32(f, 0x48, 1);
         Set32(f, 0x44, 0x00FFFFFF);
       },
       STG_E_DOCFILECORRUPT},
      {"no root", [](Bytes& f) { f[SectorAt(Get32(f, 0x30)) + 0x42] = 1; }, STG_E_DOCFILECORRUPT},
  };
  const Bytes valid = ValidFile();
  for (const Fault& fault : faults) {
    // Each row starts from its own copy, so faults do not add up.
    Bytes file = valid;
    fault.make(file);
    EXPECT_EQ(OpenBytes(file), fault.expected) << fault.what;
  }
}

TEST(CfbBadInputTest, OtherFilesAreNoStorageFiles) {
  TempFolder folder;
  WriteFile(folder.File("text"), Bytes{'h', 'e', 'l', 'l', 'o'});
  // S_FALSE is a success code, so FAILED() would not tell this answer from S_OK.
  EXPECT_EQ(StgIsStorageFile(folder.Name("text").c_str()), S_FALSE);
  EXPECT_EQ(StgIsStorageFile(folder.Name("missing").c_str()), STG_E_FILENOTFOUND);
  com::ComPtr<IStorage> root;
  // Five bytes without the signature give an invalid header, while the valid file cut to 300 bytes
  // keeps its signature and counts as corrupt.
  EXPECT_EQ(StgOpenStorage(folder.Name("text").c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_NONE,
                           nullptr, 0, root.Receive()),
            STG_E_INVALIDHEADER);
  EXPECT_EQ(StgOpenStorage(folder.Name("missing").c_str(), nullptr,
                           STGM_READ | STGM_SHARE_DENY_NONE, nullptr, 0, root.Receive()),
            STG_E_FILENOTFOUND);
}

}  // namespace
