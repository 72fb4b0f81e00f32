// directorytree_test.cpp - the siblings of a storage written as a red-black tree: ordered by
// name length and upper-case name, no red entry with a red child, as many black entries on
// every path
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "cfbtesting.h"

namespace {

using namespace cfbtesting;

struct Node {
  std::string name;
  bool red;
  std::uint32_t left, right;
};

// The directory entries, following the directory's chain through the FAT.
std::vector<Node> Directory(const Bytes& file) {
  std::vector<std::uint32_t> fat;
  for (std::uint32_t i = 0; i < Get32(file, 0x2C); ++i) {
    std::size_t sector = 512 * (std::size_t{Get32(file, 0x4C + 4 * i)} + 1);
    for (std::size_t k = 0; k < 128; ++k) fat.push_back(Get32(file, sector + 4 * k));
  }
  std::vector<Node> nodes;
  for (std::uint32_t sector = Get32(file, 0x30); sector != 0xFFFFFFFE; sector = fat.at(sector)) {
    for (std::size_t at = 512 * (std::size_t{sector} + 1), end = at + 512; at < end; at += 128) {
      Node node{{}, file[at + 0x43] == 0, Get32(file, at + 0x44), Get32(file, at + 0x48)};
      for (std::size_t k = 0; file[at + 2 * k]; ++k) node.name += static_cast<char>(file[at + 2 * k]);
      nodes.push_back(node);
    }
  }
  return nodes;
}

bool Before(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    int x = std::toupper(static_cast<unsigned char>(a[i])), y = std::toupper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  return false;
}

// Black entries on every path below the entry (-1 when they differ); lists the names in order.
int BlackHeight(const std::vector<Node>& nodes, std::uint32_t index, bool parentRed,
                std::vector<std::string>& inOrder) {
  if (index == 0xFFFFFFFF) return 1;
  const Node& node = nodes.at(index);
  if (node.red && parentRed) return -1;
  int left = BlackHeight(nodes, node.left, node.red, inOrder);
  inOrder.push_back(node.name);
  int right = BlackHeight(nodes, node.right, node.red, inOrder);
  if (left < 0 || left != right) return -1;
  return left + (node.red ? 0 : 1);
}

TEST(CfbDirectoryTreeTest, SiblingsFormRedBlackTrees) {
  for (int count = 1; count <= 40; ++count) {
    com::ComPtr<ILockBytes> memory;
    ASSERT_EQ(CreateILockBytesOnMemory(memory.Receive()), S_OK);
    com::ComPtr<IStorage> root;
    ASSERT_EQ(StgCreateDocfileOnILockBytes(memory.Get(), STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                           root.Receive()),
              S_OK);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      // Mixed lengths and cases, made in no order.
      std::string name = std::string(1 + (i * 7) % 5, static_cast<char>((i % 2 ? 'a' : 'A') + (i * 11) % 26)) +
                         std::to_string(i);
      names.push_back(name);
      ASSERT_EQ(PutStream(root.Get(), com::Utf16FromUtf8(name), Pattern(1, i)), S_OK);
    }
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
    STATSTG stat;
    memory->Stat(&stat, STATFLAG_NONAME);
    Bytes file(stat.cbSize.QuadPart);
    ULONG read = 0;
    memory->ReadAt({0}, file.data(), static_cast<ULONG>(file.size()), &read);

    std::vector<Node> nodes = Directory(file);
    ASSERT_FALSE(nodes.empty());
    std::uint32_t top = Get32(file, 512 * (Get32(file, 0x30) + 1) + 0x4C);
    std::vector<std::string> inOrder;
    EXPECT_GT(BlackHeight(nodes, top, false, inOrder), 0) << count;
    EXPECT_FALSE(nodes[top].red) << count;
    std::sort(names.begin(), names.end(), Before);
    EXPECT_EQ(inOrder, names) << count;
  }
}

}  // namespace
