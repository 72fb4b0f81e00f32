// elementstream.h - IStream on a stream element of an opened compound file
#pragma once

#include <memory>

#include "cfb/storage.h"
#include "document.h"

namespace cfb {

// Counts as an open object of the element for as long as it lives.
IStream* MakeElementStream(std::shared_ptr<Document> document, std::shared_ptr<Entry> entry,
                           DWORD mode);

}  // namespace cfb
