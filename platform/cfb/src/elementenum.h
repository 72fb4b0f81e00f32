// elementenum.h - IEnumSTATSTG over the elements of a storage
#pragma once

#include <memory>
#include <vector>

#include "cfb/storage.h"
#include "entry.h"

namespace cfb {

// Enumerates the elements as they are when it is made, in directory order.
IEnumSTATSTG* MakeElementEnum(std::vector<std::shared_ptr<Entry>> elements);

}  // namespace cfb
