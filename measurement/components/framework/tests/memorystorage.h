// memorystorage.h - a new compound-file root storage over lock bytes in memory, for the tests
// that store a control and load it back without a file
#pragma once

#include <gtest/gtest.h>

#include "cfb/storage.h"
#include "com/memory.h"

// The storage holds its lock bytes; null (with a test failure) when it cannot be made.
inline com::ComPtr<IStorage> NewMemoryStorage() {
  com::ComPtr<ILockBytes> bytes;
  com::ComPtr<IStorage> root;
  EXPECT_EQ(CreateILockBytesOnMemory(bytes.Receive()), S_OK);
  if (!bytes) return root;
  EXPECT_EQ(StgCreateDocfileOnILockBytes(bytes.Get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                         root.Receive()),
            S_OK);
  return root;
}
