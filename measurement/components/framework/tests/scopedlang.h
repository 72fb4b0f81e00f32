// scopedlang.h - the user's locale (LANG) set for a test and put back however it ends
//   const ScopedLang german("de_DE.UTF-8");
#pragma once

#include <cstdlib>
#include <string>

class ScopedLang {
 public:
  explicit ScopedLang(const char* value) {
    const char* old = std::getenv("LANG");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("LANG", value, 1);
  }
  ~ScopedLang() {
    if (had_)
      setenv("LANG", old_.c_str(), 1);
    else
      unsetenv("LANG");
  }
  ScopedLang(const ScopedLang&) = delete;
  ScopedLang& operator=(const ScopedLang&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};
