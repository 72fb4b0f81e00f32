// gsfpeer_test.cpp - files that "gsf createole" writes, read here with their content
#include <gtest/gtest.h>

#include "cfbtesting.h"

namespace {

using namespace cfbtesting;

// Lets gsf pack a small folder tree into a compound file, then opens the storages d and sub and
// compares their streams with the bytes packed. 4,095 and 4,096 bytes lie on either side of the
// mini stream limit.
TEST(CfbGsfPeerTest, ReadsFilesWrittenByGsf) {
  TempFolder folder;
  const auto source = folder.Path() / "d";
  std::filesystem::create_directories(source / "sub");
  const Bytes small = Pattern(4095, 1), limit = Pattern(4096, 2), large = Pattern(200000, 3);
  WriteFile((source / "small").string(), small);
  WriteFile((source / "sub" / "limit").string(), limit);
  WriteFile((source / "sub" / "large").string(), large);
  // The cd makes d a relative name, the one opened below as a storage. The output is dropped, so a
  // failed run shows only in the StgIsStorageFile check that follows.
  RunCommand("cd " + folder.Path().string() + " && gsf createole peer.ole d >/dev/null 2>&1");

  com::ComPtr<IStorage> root, d, sub;
  ASSERT_EQ(StgIsStorageFile(folder.Name("peer.ole").c_str()), S_OK);
  ASSERT_EQ(StgOpenStorage(folder.Name("peer.ole").c_str(), nullptr,
                           STGM_TRANSACTED | STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0,
                           root.Receive()),
            S_OK);
  ASSERT_EQ(root->OpenStorage(u"d", nullptr, kReadElement, nullptr, 0, d.Receive()), S_OK);
  ASSERT_EQ(d->OpenStorage(u"sub", nullptr, kReadElement, nullptr, 0, sub.Receive()), S_OK);
  EXPECT_EQ(GetStream(d.Get(), u"small"), small);
  EXPECT_EQ(GetStream(sub.Get(), u"limit"), limit);
  EXPECT_TRUE(GetStream(sub.Get(), u"large") == large);
}

}  // namespace
