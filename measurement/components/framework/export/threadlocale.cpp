// threadlocale.cpp - a thread's switch to an export locale and back
#include "qzframework/qzThreadLocale.h"

#include "qzframework/qzExportLocales.h"

CqzThreadLocale::CqzThreadLocale(const std::string& exportLocale) {
  const std::string name = PosixLocaleOf(exportLocale);
  if (name.empty()) return;
  locale_ = newlocale(LC_ALL_MASK, name.c_str(), locale_t(0));
  if (locale_ != locale_t(0)) previous_ = uselocale(locale_);
}

CqzThreadLocale::~CqzThreadLocale() {
  if (locale_ == locale_t(0)) return;
  uselocale(previous_);
  freelocale(locale_);
}
