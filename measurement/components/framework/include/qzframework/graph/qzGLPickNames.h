// qzGLPickNames.h - the pick names of a graph's hit-testable items: 32-bit ids that a selection
// pass reports and that are resolved back to the item they name
#pragma once

#include <cstdint>
#include <unordered_map>

#include "qzframework/graphics/qzGLDraw.h"

namespace NqzTools {

// Names are ids given out from 1, never addresses: an item that moved keeps its name once it
// is bound again, and a name whose item went resolves to nothing.
//   names.Bind(marker);                    // gives or keeps marker.pickName
//   IqzGLDraw* hit = names.Resolve(record.names[1]);
class CqzGLPickNames {
 public:
  // Names the item: its current name when that is one of this table's, else a new one.
  std::uint32_t Bind(IqzGLDraw& item);
  // Forgets the item's name and clears it.
  void Drop(IqzGLDraw& item);
  // The item a name stands for; null for 0 and names unknown or dropped.
  IqzGLDraw* Resolve(std::uint32_t name) const;

 private:
  std::unordered_map<std::uint32_t, IqzGLDraw*> items_;
  std::uint32_t last_ = 0;
};

}  // namespace NqzTools
