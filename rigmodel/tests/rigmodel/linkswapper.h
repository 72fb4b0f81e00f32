// linkswapper.h - a thread that keeps swapping a client's file name and its folder with links out
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

// While it runs, inside/file keeps turning from a file of insideText into a link to an outside
// file, existing or not yet there, and back; inside/folder from a folder (holding file too) into
// a link to the outside folder, which holds a file of that name and "outside-only.txt", both
// with outsideText, and back. A
// command racing it on "file" or "folder/file" must write and read only inside, whatever the
// timing. The swapping stops by itself after a bounded number of rounds or a few seconds; the
// outside is a temporary folder of its own, removed with the object.
//   LinkSwapper swapper(directory, "race.txt", "sub", "inside\n", "outside\n");
//   while (swapper.Running()) Run(command);
//   swapper.Stop();
//   EXPECT_TRUE(swapper.OutsideUntouched());
class LinkSwapper {
public:
  LinkSwapper(const std::filesystem::path& inside, const std::string& file, const std::string& folder,
              const std::string& insideText, const std::string& outsideText);
  ~LinkSwapper();
  LinkSwapper(const LinkSwapper&) = delete;
  LinkSwapper& operator=(const LinkSwapper&) = delete;

  bool Running() const { return !finished_; }
  // Ends the swapping and leaves inside/file and inside/folder/file as files of insideText.
  void Stop();
  // Whether the outside folder holds only what it started with, unchanged.
  bool OutsideUntouched() const;
  const std::filesystem::path& Outside() const { return outside_; }

private:
  void Swap();
  void Settle();

  std::filesystem::path inside_;
  std::filesystem::path outside_;
  std::string file_;
  std::string folder_;
  std::string insideText_;
  std::string outsideText_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::thread thread_;
};
