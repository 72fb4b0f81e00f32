// csoundhost.cpp - the recording audio server and its sound folder
#include "soundhost/csoundhost.h"

#include <filesystem>
#include <system_error>

// Keeps the last volume, mode and threshold, and appends beeps, ratios and mode changes to lists
// for later reading. One mutex guards all of these fields. List getters return copies made under
// it, so a caller's snapshot stays as it was while other threads record more. Recording does not
// depend on Init, which does its disk work before taking the mutex.
int CSoundhost::Init(const char* directory) {
  if (directory == nullptr || *directory == '\0') return 1;
  std::error_code error;
  // The error code form reports failure without a filesystem exception. Its result is not tested,
  // because the next check decides: an existing folder passes, a path below a plain file does not.
  std::filesystem::create_directories(directory, error);
  if (!std::filesystem::is_directory(directory, error)) return 1;
  std::lock_guard<std::mutex> hold(mutex_);
  // Reached only on success, so a failed Init leaves the earlier folder name in place.
  directory_ = directory;
  return 0;
}

void CSoundhost::ManualBeep(int first, int second, int third) {
  std::lock_guard<std::mutex> hold(mutex_);
  beeps_.push_back(Beep{first, second, third});
}

void CSoundhost::get_Volume(int* volume) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (volume != nullptr) *volume = volume_;
}

void CSoundhost::put_Volume(int volume) {
  std::lock_guard<std::mutex> hold(mutex_);
  volume_ = volume;
}

void CSoundhost::put_AudioMode(int mode) {
  std::lock_guard<std::mutex> hold(mutex_);
  audioMode_ = mode;
  // Appended under the same lock as audioMode_, so the last element matches the current mode; the
  // starting mode 2 is not in the list.
  audioModes_.push_back(mode);
}

void CSoundhost::put_BERAlarmThreshold(double threshold) {
  std::lock_guard<std::mutex> hold(mutex_);
  threshold_ = threshold;
}

void CSoundhost::updateBER(double ratio) {
  std::lock_guard<std::mutex> hold(mutex_);
  ratios_.push_back(ratio);
}

std::string CSoundhost::Directory() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return directory_;
}

int CSoundhost::AudioMode() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return audioMode_;
}

double CSoundhost::Threshold() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return threshold_;
}

std::vector<CSoundhost::Beep> CSoundhost::Beeps() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return beeps_;
}

std::vector<double> CSoundhost::Ratios() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return ratios_;
}

std::vector<int> CSoundhost::AudioModes() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return audioModes_;
}
