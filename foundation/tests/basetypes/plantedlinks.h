// plantedlinks.h - a data folder with links planted in it, and a folder outside it that nothing
// may reach, for the tests of confined names
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// inside holds kept.txt and sub/, and links: dangling (to a missing outside file), tofile,
// tofolder, tonofolder (outside), toinsidefile and toinsidefolder (inside); outside holds
// existing.txt. Everything goes with the test.
class PlantedLinksTest : public ::testing::Test {
protected:
  // The folders made under a new temporary folder whose name begins with prefix.
  void PlantLinks(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    inside = root / "data";
    outside = root / "outside";
    fs::create_directories(inside / "sub");
    fs::create_directories(outside);
    std::ofstream(outside / "existing.txt") << "outside";
    std::ofstream(inside / "kept.txt") << "inside";
    fs::create_symlink(outside / "absent.txt", inside / "dangling");
    fs::create_symlink(outside / "existing.txt", inside / "tofile");
    fs::create_directory_symlink(outside, inside / "tofolder");
    fs::create_symlink(outside / "nofolder", inside / "tonofolder");
    fs::create_symlink(inside / "kept.txt", inside / "toinsidefile");
    fs::create_directory_symlink(inside / "sub", inside / "toinsidefolder");
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::filesystem::path root, inside, outside;
};
