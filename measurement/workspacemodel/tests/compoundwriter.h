// compoundwriter.h - compound files of the test's own making: a root storage with the streams
// given, for the files the program must refuse or read with something missing
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cfb/storage.h"
#include "com/bstr.h"

// The file at the path holds exactly the streams, in its root storage.
inline void WriteCompound(const std::string& path, const std::vector<std::pair<std::u16string, std::string>>& streams) {
  IStorage* root = nullptr;
  ASSERT_EQ(StgCreateDocfile(com::Utf16FromUtf8(path).c_str(),
                             STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_TRANSACTED, 0, &root),
            S_OK);
  for (const auto& [name, bytes] : streams) {
    IStream* stream = nullptr;
    ASSERT_EQ(root->CreateStream(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream), S_OK);
    ULONG written = 0;
    stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    stream->Release();
  }
  ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
  root->Release();
}
