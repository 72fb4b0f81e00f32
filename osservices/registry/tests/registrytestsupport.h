// registrytestsupport.h - fixture and helpers shared by the registry tests
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

namespace registry {

inline void PrintTo(Status status, std::ostream* out) { *out << StatusName(status); }

// Every test gets its own empty store.
class RegistryTest : public ::testing::Test {
 protected:
  Key MakeKey(std::string_view path, Persistence persistence = Persistence::Persistent) {
    Key key;
    EXPECT_EQ(Key::Create(Hive::LocalMachine, path, key, persistence), Status::Ok) << path;
    return key;
  }

  // Files below a root whose name is the record file, i.e. the keys stored there.
  static int CountRecords(const std::string& root) {
    int count = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end;
         !error && it != end; it.increment(error))
      if (it->path().filename() == ".key") ++count;
    return count;
  }

  ScopedRegistryRoot root_;
};

}  // namespace registry
