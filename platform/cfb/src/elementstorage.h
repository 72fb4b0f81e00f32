// elementstorage.h - IStorage on the root or a storage element of an opened compound file
#pragma once

#include <memory>

#include "cfb/storage.h"
#include "document.h"

namespace cfb {

// The root storage: entry null. A root opened without STGM_TRANSACTED and with write access
// commits at its last Release.
IStorage* MakeRootStorage(std::shared_ptr<Document> document, DWORD mode);
// The document of a root storage made here; null for any other storage.
std::shared_ptr<Document> RootDocument(IStorage* storage);
IStorage* MakeElementStorage(std::shared_ptr<Document> document, std::shared_ptr<Entry> entry,
                             DWORD mode);

}  // namespace cfb
