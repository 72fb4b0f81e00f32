// picknames.cpp - the table of a graph's pick names
#include "qzframework/graph/qzGLPickNames.h"

namespace NqzTools {

std::uint32_t CqzGLPickNames::Bind(IqzGLDraw& item) {
  if (item.pickName == 0 || !items_.count(item.pickName)) {
    // Skips 0 after a wrap and any name still in use.
    do ++last_;
    while (last_ == 0 || items_.count(last_));
    item.pickName = last_;
  }
  items_[item.pickName] = &item;
  return item.pickName;
}

void CqzGLPickNames::Drop(IqzGLDraw& item) {
  const auto found = items_.find(item.pickName);
  if (found != items_.end() && found->second == &item) items_.erase(found);
  item.pickName = 0;
}

IqzGLDraw* CqzGLPickNames::Resolve(std::uint32_t name) const {
  const auto found = items_.find(name);
  return found == items_.end() ? nullptr : found->second;
}

}  // namespace NqzTools
