// qzThreadLocale.h - the calling thread's locale switched, in all categories, to an export locale
// for as long as the switch lives, and switched back after
//   { CqzThreadLocale german("German (Germany)");  ExecuteExportSample(); }
#pragma once

#include <locale.h>

#include <string>

class CqzThreadLocale {
 public:
  // A name that is not known or not installed leaves the thread's locale as it is.
  explicit CqzThreadLocale(const std::string& exportLocale);
  CqzThreadLocale(const CqzThreadLocale&) = delete;
  CqzThreadLocale& operator=(const CqzThreadLocale&) = delete;
  ~CqzThreadLocale();

  bool Switched() const { return locale_ != locale_t(0); }

 private:
  locale_t locale_ = locale_t(0);
  locale_t previous_ = locale_t(0);
};
