// olefilepeer_test.cpp - files written here, read by python3-olefile with incorrect structures
// counted as errors: every stream's path, size and bytes, every storage's class id
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>

#include "cfbtesting.h"

namespace {

using namespace cfbtesting;

// Lists "ISSUES n", "ROOT clsid", then "STORAGE path clsid" and "STREAM path size fnv" lines.
constexpr const char* kLister = R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
print("ISSUES", len(ole.parsing_issues))
print("ROOT", ole.root.clsid or "-")
for path in ole.listdir(streams=True, storages=True):
    name = "/".join(path)
    if ole.get_type(path) == olefile.STGTY_STORAGE:
        print("STORAGE", name, ole.getclsid(path) or "-")
    else:
        data = ole.openstream(path).read()
        h = 0xcbf29ce484222325
        for b in data:
            h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
        print("STREAM", name, len(data), h)
)";

// The lines come back as a set, so the order in which olefile lists elements does not matter. If
// the script stops at a defect, its remaining lines are missing and the comparison with the
// expected set fails.
std::set<std::string> ListWithOlefile(const TempFolder& folder, const std::string& file) {
  WriteFile(folder.File("list.py"), Bytes(kLister, kLister + std::strlen(kLister)));
  std::string output = RunCommand("/usr/bin/python3 " + folder.File("list.py") + " " + folder.File(file));
  std::set<std::string> listed;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) listed.insert(line);
  return listed;
}

TEST(CfbOlefilePeerTest, OlefileReadsOurFilesWithoutIssues) {
  TempFolder folder;
  // The bytes all differ, so a field stored in the wrong byte order would change the printed text.
  // The first three fields print as numbers and the last eight bytes in sequence, hence
  // 8293-A4B5C6D7E8F9 at the end.
  const CLSID rootClass = {0x0A1B2C3D, 0x4E5F, 0x6071, {0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9}};
  const CLSID innerClass = {0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};
  // The storage "empty" never gets a SetClass, which the script prints as "-".
  std::set<std::string> expected = {"ISSUES 0", "ROOT 0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9",
                                    "STORAGE QZ Measurement Control 11111111-2222-3333-4444-555555555555",
                                    "STORAGE QZ Measurement Control/empty -"};
  {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(folder.Name("peer.cfb").c_str(),
                               STGM_CREATE | STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_DENY_WRITE,
                               0, root.Receive()),
              S_OK);
    ASSERT_EQ(root->SetClass(rootClass), S_OK);
    com::ComPtr<IStorage> inner, empty;
    ASSERT_EQ(root->CreateStorage(u"QZ Measurement Control", kCreateElement, 0, 0, inner.Receive()), S_OK);
    ASSERT_EQ(inner->SetClass(innerClass), S_OK);
    ASSERT_EQ(inner->CreateStorage(u"empty", kCreateElement, 0, 0, empty.Receive()), S_OK);
    // The sizes cover both sides of the 4,096 limit and a stream with no bytes; the name of 26
    // letters and 5 digits has 31 characters, the longest that fits an entry.
    const std::pair<std::string, std::size_t> streams[] = {
        {"QZ File Information", 4}, {"QZ Measurement Control/below", 4095},
        {"QZ Measurement Control/at limit", 4096}, {"zero", 0},
        {"abcdefghijklmnopqrstuvwxyz01234", 5000}, {"large", 300000}};
    std::uint32_t seed = 0;
    for (const auto& [path, size] : streams) {
      // Each stream gets its own seed, so content stored under the wrong name changes the hash.
      Bytes bytes = Pattern(size, ++seed);
      auto slash = path.find('/');
      // "QZ Measurement Control/below" is written to inner as "below", while a path without a
      // slash goes to the root under its full name.
      IStorage* where = slash == std::string::npos ? root.Get() : inner.Get();
      std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
      ASSERT_EQ(PutStream(where, com::Utf16FromUtf8(name), bytes), S_OK);
      expected.insert("STREAM " + path + " " + std::to_string(size) + " " + std::to_string(Fnv(bytes)));
    }
    inner.Reset();
    empty.Reset();
    // The root is transacted, so without this commit its changes would be discarded on release.
    // The block then ends and closes the file before olefile opens it.
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  }
  EXPECT_EQ(ListWithOlefile(folder, "peer.cfb"), expected);
}

TEST(CfbOlefilePeerTest, OlefileReadsFilesWithDifatSectors) {
  TempFolder folder;
  // 9 << 20 is 9,437,184 bytes, or 18,432 sectors of 512. One FAT sector maps 128 of them, so at
  // least 144 are needed, more than the 109 that the header can list.
  const Bytes big = Pattern(9 << 20, 11);
  {
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(folder.Name("big.cfb").c_str(),
                               STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, root.Receive()),
              S_OK);
    // This root is opened in direct mode, so there is no commit; its release at the end of the
    // block comes before olefile reads the file.
    ASSERT_EQ(PutStream(root.Get(), u"big", big), S_OK);
  }
  EXPECT_EQ(ListWithOlefile(folder, "big.cfb"),
            (std::set<std::string>{"ISSUES 0", "ROOT -",
                                   "STREAM big " + std::to_string(big.size()) + " " + std::to_string(Fnv(big))}));
}

}  // namespace
