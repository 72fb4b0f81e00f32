// entry.cpp - finding, removing and ordering the elements of a storage
#include "entry.h"

#include <algorithm>

#include "cfb/storage.h"
#include "format.h"

namespace cfb {
namespace {

// Looks up, compares, copies and removes entries of the in-memory tree. Find goes through
// CompareNames, so lookup ignores case exactly as the ordering does. Remove takes an entry out of
// its parent and marks its subtree destroyed, while CopyTree yields a separate tree with those
// marks cleared.
char16_t Upper(char16_t unit) {
  // In the Latin-1 range 0xE9 becomes 0xC9; 0xF7 is the division sign and has no upper case.
  if ((unit >= u'a' && unit <= u'z') || (unit >= 0xE0 && unit <= 0xFE && unit != 0xF7))
    return static_cast<char16_t>(unit - 0x20);
  return unit;
}

void MarkDestroyed(Entry& entry) {
  entry.destroyed = true;
  for (auto& child : entry.children) MarkDestroyed(*child);
}

}  // namespace

int CompareNames(std::u16string_view left, std::u16string_view right) {
  // Length decides first, so "B" comes before "AA".
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  for (std::size_t i = 0; i < left.size(); ++i) {
    char16_t a = Upper(left[i]), b = Upper(right[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

std::shared_ptr<Entry> CopyTree(const Entry& entry) {
  auto copy = std::make_shared<Entry>(entry);
  copy->openObjects = 0;
  copy->destroyed = false;
  // The copied entry still points to the original children, so each is replaced by its own copy.
  for (auto& child : copy->children) child = CopyTree(*child);
  return copy;
}

std::shared_ptr<Entry> Entry::Find(std::u16string_view wanted) const {
  for (const auto& child : children)
    if (CompareNames(child->name, wanted) == 0) return child;
  return nullptr;
}

void Entry::Remove(const std::shared_ptr<Entry>& child) {
  children.erase(std::remove(children.begin(), children.end(), child), children.end());
  MarkDestroyed(*child);
}

HRESULT CheckName(const OLECHAR* name, std::u16string& checked) {
  if (!name) return STG_E_INVALIDNAME;
  std::u16string_view text(name);
  if (text.empty() || text.size() > format::kMaxNameLength ||
      text.find_first_of(u"/\\:!") != std::u16string_view::npos)
    return STG_E_INVALIDNAME;
  checked.assign(text);
  return S_OK;
}

}  // namespace cfb
