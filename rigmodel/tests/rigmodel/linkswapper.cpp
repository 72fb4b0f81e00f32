// linkswapper.cpp - a thread that keeps swapping a client's file name and its folder with links out
#include "linkswapper.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr char kOutsideOnly[] = "outside-only.txt";

constexpr int kRounds = 20000;
constexpr auto kLongest = std::chrono::milliseconds(1500);

fs::path MakeOutsideFolder() {
  std::string pattern = (fs::temp_directory_path() / "linkswapper-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

std::string Text(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts a new entry under name in one rename, replacing what is there: a reader meets the old
// entry or the new one, never nothing.
void ReplaceWithLink(const fs::path& target, const fs::path& name) {
  const fs::path staged = name.parent_path() / ".swapper-link";
  ::unlink(staged.c_str());
  if (::symlink(target.c_str(), staged.c_str()) == 0) std::rename(staged.c_str(), name.c_str());
}

void ReplaceWithFile(const std::string& text, const fs::path& name) {
  const fs::path staged = name.parent_path() / ".swapper-file";
  std::ofstream(staged) << text;
  std::rename(staged.c_str(), name.c_str());
}

}  // namespace

LinkSwapper::LinkSwapper(const fs::path& inside, const std::string& file, const std::string& folder,
                         const std::string& insideText, const std::string& outsideText)
    : inside_(inside), outside_(MakeOutsideFolder()), file_(file), folder_(folder), insideText_(insideText),
      outsideText_(outsideText) {
  std::ofstream(outside_ / file_) << outsideText_;
  std::ofstream(outside_ / kOutsideOnly) << outsideText_;
  Settle();
  thread_ = std::thread([this] { Swap(); });
}

LinkSwapper::~LinkSwapper() {
  Stop();
  std::error_code ignored;
  fs::remove_all(outside_, ignored);
}

void LinkSwapper::Swap() {
  const auto end = std::chrono::steady_clock::now() + kLongest;
  const fs::path name = inside_ / file_, folder = inside_ / folder_, aside = inside_ / (folder_ + ".real");
  for (int round = 0; round < kRounds && !stop_ && std::chrono::steady_clock::now() < end; ++round) {
    // The folder: a link to the outside folder in odd rounds (the real one set aside), the real
    // folder in even ones; meanwhile the name turns into a link to the outside file, one to a
    // file not there yet and a file of its own.
    std::error_code ignored;
    if (round % 2 == 1) {
      fs::rename(folder, aside, ignored);
      ReplaceWithLink(outside_, folder);
    }
    ReplaceWithLink(outside_ / file_, name);
    ReplaceWithLink(outside_ / ("new-" + file_), name);
    ReplaceWithFile(insideText_, name);
    if (round % 2 == 1) {
      ::unlink(folder.c_str());
      fs::rename(aside, folder, ignored);
    }
  }
  finished_ = true;
}

void LinkSwapper::Settle() {
  std::error_code ignored;
  const fs::path folder = inside_ / folder_, aside = inside_ / (folder_ + ".real");
  if (fs::is_symlink(fs::symlink_status(folder))) fs::remove(folder, ignored);
  if (fs::exists(aside)) fs::rename(aside, folder, ignored);
  fs::create_directories(folder, ignored);
  ReplaceWithFile(insideText_, inside_ / file_);
  ReplaceWithFile(insideText_, folder / file_);
}

void LinkSwapper::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  finished_ = true;
  Settle();
}

bool LinkSwapper::OutsideUntouched() const {
  const auto entries = std::distance(fs::directory_iterator(outside_), fs::directory_iterator());
  return entries == 2 && Text(outside_ / file_) == outsideText_ && Text(outside_ / kOutsideOnly) == outsideText_;
}
