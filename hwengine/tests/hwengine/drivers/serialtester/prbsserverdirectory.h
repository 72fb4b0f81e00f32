// prbsserverdirectory.h - test helper: where the firmware looks for the PRBS permutation file
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "registry/registry.h"
#include "vyrbuildtree.h"

// Points the serial tester's firmware server directory at `directory` in the test's registry.
inline void UsePrbsServerDirectory(const std::string& directory) {
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key),
            registry::Status::Ok);
  ASSERT_EQ(key.WriteText("FirmwareServerPath", directory), registry::Status::Ok);
}

// The directory whose data folder holds the permutation file the build wrote.
inline std::string BuiltPrbsServerDirectory() {
  return std::filesystem::path(VyrBuildTreePath("data")).parent_path().string();
}
