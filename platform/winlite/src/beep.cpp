// beep.cpp - tones of the speaker, recorded
#include "winlite/beep.h"

#include <mutex>

#include "winlite/window.h"

namespace winlite {

namespace {

struct BeepRecord {
  std::mutex lock;
  std::vector<BeepRequest> tones;
};

BeepRecord& Tones() {
  static BeepRecord record;
  return record;
}

}  // namespace

void Beep(int frequencyHz, int durationMs) {
  {
    std::lock_guard<std::mutex> hold(Tones().lock);
    Tones().tones.push_back({frequencyHz, durationMs});
  }
  MessageBeep();
}

std::vector<BeepRequest> Beeps() {
  std::lock_guard<std::mutex> hold(Tones().lock);
  return Tones().tones;
}

void ClearBeeps() {
  std::lock_guard<std::mutex> hold(Tones().lock);
  Tones().tones.clear();
}

}  // namespace winlite
