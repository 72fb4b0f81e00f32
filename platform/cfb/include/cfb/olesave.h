// olesave.h - an object's state saved into a storage with its class id
#pragma once

#include "cfb/storage.h"
#include "com/persiststorage.h"

// Writes the object's class id into the storage, lets the object save itself and commits the
// storage; the first failed step's result.
HRESULT OleSave(IPersistStorage* persist, IStorage* storage, BOOL sameAsLoad);
