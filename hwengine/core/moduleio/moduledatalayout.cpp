// moduledatalayout.cpp - the field lists of module data blocks by data kind
#include "core/moduleio/moduledatalayout.h"

#include <initializer_list>

namespace {

std::uint64_t BytesEach(char letter) {
  switch (letter) {
    case 's':
    case 'i':
      return 2;
    case 'u':
    case 'l':
    case 'f':
      return 4;
    default:
      return 1;  // a text field counts its bytes
  }
}

ModuleDataLayout Make(std::initializer_list<ModuleDataField> fields) {
  ModuleDataLayout layout;
  for (const ModuleDataField& field : fields) layout.fields[layout.fieldCount++] = field;
  return layout;
}

}  // namespace

std::uint64_t ModuleDataLayout::Bytes() const {
  std::uint64_t bytes = 0;
  for (int i = 0; i < fieldCount; ++i) bytes += fields[i].count * BytesEach(fields[i].letter);
  return bytes;
}

std::uint64_t ModuleDataLayout::Items() const {
  std::uint64_t items = 0;
  for (int i = 0; i < fieldCount; ++i) items += fields[i].letter == 'c' ? 1 : fields[i].count;
  return items;
}

bool LayoutIsSized(unsigned kind) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
      return true;
    default:
      return false;
  }
}

ModuleDataLayout LayoutOf(unsigned kind, std::uint64_t w3, std::uint64_t w4, LayoutUse use) {
  switch (kind) {
    case 0:
    case 8:
      return Make({{'c', 16}, {'s', 6}, {'f', 3}, {'f', w3}, {'s', w3}});
    case 1:
    case 7:
    case 10:
      return Make({{'c', 16}, {'s', 8}, {'f', 3}, {'f', w4 + w3}, {'s', w4 * w3}});
    case 2:
      return Make({{'c', 16}, {'s', 6}, {'f', 3}, {'f', 2 * w3}});
    case 3:
      return Make({{'c', 16}, {'s', 4}, {'u', w3}});
    case 4:
      return Make({{'c', 16}, {'s', 4}, {'f', w3}});
    case 5:
      return Make({{'c', 16}, {'s', 2}, {'u', 2}, {'c', 16}, {'c', 16}, {'c', 16}, {'c', 100},
                   {'c', 80}});
    case 6:
      return Make({{'c', 16}, {'s', 8}, {'f', 3}, {'f', w4 + w3}, {'f', w4 * w3}});
    case 265:
      return Make({{'f', 2}, {'u', 1}, {'l', 1}, {'f', 1}, {'l', 1}});
    case 266:
      return Make({{'s', 4}});
    case 267:
      return Make({{'l', 1}, {'s', 1}, {'l', 1}, {'s', 1}, {'l', 1}, {'s', 1}, {'l', 1}, {'s', 1},
                   {'l', 1}, {'s', 1}, {'l', 1}, {'s', 1}, {'l', 1}, {'s', 1}, {'l', 1}, {'s', 1}});
    case 1024:
      return Make({{'f', 3}});
    case 1028:
      return use == LayoutUse::kDecode ? Make({{'u', 4}}) : ModuleDataLayout{};
    case 1029:
      return use == LayoutUse::kDecode ? Make({{'u', 8}}) : ModuleDataLayout{};
    case 1030:
      return Make({{'u', 4}});
    case 1031:
      return Make({{'u', 3}});
    default:
      return ModuleDataLayout{};  // kind 9 and every kind without a layout
  }
}
