// plantedlinks.cpp - links planted in a data directory that would lead a writer out of it
#include "plantedlinks.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

constexpr char kOutsideText[] = "outside\n";

fs::path MakeOutsideFolder() {
  std::string pattern = (fs::temp_directory_path() / "plantedlinks-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

}  // namespace

PlantedLinks::PlantedLinks(const fs::path& inside, const std::string& ending)
    : outside_(MakeOutsideFolder()), ending_(ending) {
  fs::create_directories(inside);
  std::ofstream(outside_ / "existing.txt") << kOutsideText;
  fs::create_symlink(outside_ / "created.txt", inside / ("dangling" + ending));
  fs::create_symlink(outside_ / "existing.txt", inside / ("tofile" + ending));
  fs::create_directory_symlink(outside_, inside / ("tofolder" + ending));
}

PlantedLinks::~PlantedLinks() {
  std::error_code ignored;
  fs::remove_all(outside_, ignored);
}

std::vector<std::string> PlantedLinks::Names() const {
  return {"dangling" + ending_, "tofile" + ending_, "tofolder" + ending_, "tofolder" + ending_ + "/new" + ending_};
}

bool PlantedLinks::OutsideUntouched() const {
  std::ifstream in(outside_ / "existing.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto entries = std::distance(fs::directory_iterator(outside_), fs::directory_iterator());
  return entries == 1 && text == kOutsideText;
}
