// cstringlist.cpp - a constant table of identifier/text pairs read by identifier, text and value
#include <cstdio>
#include <cstring>

#include "oikit/ndcbox.h"
#include "sequences/cutils.h"

namespace {

// The entry's number as "%lG" reads it; fallback when it holds none.
double NumberIn(const char* text, double fallback) {
  double value = 0.0;
  return text != nullptr && std::sscanf(text, "%lG", &value) == 1 ? value : fallback;
}

}  // namespace

const char* CStringList::Int2String(long id) const {
  for (const STRING_LIST* entry = mTable; entry->text != nullptr; ++entry) {
    if (entry->id == id) return entry->text;
  }
  return nullptr;
}

long CStringList::StringLen2Int(const char* text) const {
  for (const STRING_LIST* entry = mTable; entry->text != nullptr; ++entry) {
    if (std::strncmp(text, entry->text, std::strlen(entry->text)) == 0) return entry->id;
  }
  return 0;
}

long CStringList::String2Int(const char* text) const {
  for (const STRING_LIST* entry = mTable; entry->text != nullptr; ++entry) {
    if (std::strcmp(text, entry->text) == 0) return entry->id;
  }
  return MatchClosestInList(text);
}

long CStringList::GetLastValidIdx() const {
  long count = 0;
  while (mTable[count].text != nullptr) ++count;
  return count > 0 ? count - 1 : 0;
}

long CStringList::MatchClosestInList(const char* text) const {
  const double target = NumberIn(text, 0.0);
  double previous = 0.0;
  for (const STRING_LIST* entry = mTable; entry->text != nullptr; ++entry) {
    const double value = NumberIn(entry->text, previous);
    if (target <= value) {
      if (entry == mTable) return entry->id;
      return value - target > target - previous ? (entry - 1)->id : entry->id;
    }
    previous = value;
  }
  const long last = GetLastValidIdx();
  return mTable[0].text != nullptr ? mTable[last].id : 0;
}

void CStringList::LoadNdCBox(NDCBox* box, unsigned keep) const {
  if (box == nullptr || box->GetDataType() != 0) return;
  if (keep == 0) CUtils::NDCBoxClear(box);
  for (const STRING_LIST* entry = mTable; entry->text != nullptr; ++entry)
    CUtils::NDCBoxAppend(box, entry->text, static_cast<short>(entry->id & 0xFFFF));
  CUtils::NDCBoxSetDropDownHeight(box, 6);
}
