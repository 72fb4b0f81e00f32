// settingcontent.h - the parts of a setting record: folders, list tree, sequence text
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"

struct SettingProperty {
  Dstring name;
  unsigned short flags = 0;
  DataParcel parcel;
};

struct SettingFolder {
  Dstring name;
  std::deque<SettingProperty> properties;
};

// A list item. The tree is kept flat: node 0 is the root (no name, no value),
// every other node names its parent and keeps its children in order, so
// nothing recurses over the depth of the tree.
struct ListNode {
  Dstring name;
  DataParcel value;
  std::size_t parent = 0;
  std::vector<std::size_t> children;
};

// One level of the list cursor: the node whose sub-list is walked and the
// position in it (equal to the number of children when past the end).
struct ListLevel {
  std::size_t node = 0;
  std::size_t index = 0;
};

struct SettingContent {
  SettingContent() { Clear(); }
  void Clear();

  std::vector<SettingFolder> folders;
  std::size_t folderCursor = 0;
  std::size_t itemCursor = 0;

  std::deque<ListNode> nodes;   // nodes[0] is the root
  std::vector<ListLevel> path;  // path[0] walks the root list
  Dstring sequence;
};
