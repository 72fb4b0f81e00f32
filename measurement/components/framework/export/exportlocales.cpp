// exportlocales.cpp - the English names of the user's locale, from LANG, and its list separator
#include "qzframework/qzExportLocales.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <strings.h>

namespace {

struct LocaleName {
  const char* code;  // language_COUNTRY as LANG names it
  const char* language;
  const char* country;
  bool decimalComma;
};

constexpr LocaleName kLocales[] = {
    {"en_US", "English", "United States", false}, {"en_GB", "English", "United Kingdom", false},
    {"en_CA", "English", "Canada", false},        {"en_AU", "English", "Australia", false},
    {"de_DE", "German", "Germany", true},         {"de_AT", "German", "Austria", true},
    {"de_CH", "German", "Switzerland", false},    {"fr_FR", "French", "France", true},
    {"it_IT", "Italian", "Italy", true},          {"es_ES", "Spanish", "Spain", true},
    {"nl_NL", "Dutch", "Netherlands", true},      {"sv_SE", "Swedish", "Sweden", true},
    {"ja_JP", "Japanese", "Japan", false},        {"zh_CN", "Chinese", "China", false},
    {"ko_KR", "Korean", "Korea", false},
};

// The entry of LANG ("de_DE.UTF-8", "en_US@euro"), null when it names none of the table. The
// system's plain locale (no LANG, "C", "C.UTF-8", "POSIX") writes numbers as in the United States.
const LocaleName* UserLocale() {
  const char* lang = std::getenv("LANG");
  const std::size_t length = lang == nullptr ? 0 : std::strcspn(lang, ".@");
  if (length == 0 || std::string_view(lang, length) == "C" || std::string_view(lang, length) == "POSIX")
    return &kLocales[0];
  for (const LocaleName& locale : kLocales)
    if (std::strlen(locale.code) == length && std::strncmp(lang, locale.code, length) == 0) return &locale;
  return nullptr;
}

}  // namespace

HRESULT FillLocaleList(std::vector<std::string>& list) {
  const LocaleName* user = UserLocale();
  if (user == nullptr) return E_FAIL;
  char own[64];
  std::snprintf(own, sizeof own, "%s (%s)", user->language, user->country);
  list.emplace_back(own);
  static const std::string kEnglish = "English (United States)";
  if (strcasecmp(list.back().c_str(), kEnglish.c_str()) != 0) list.push_back(kEnglish);
  return S_OK;
}

std::string UserListSeparator() {
  const LocaleName* user = UserLocale();
  return user != nullptr && user->decimalComma ? ";" : ",";
}

std::string PosixLocaleOf(const std::string& exportLocale) {
  char name[64];
  for (const LocaleName& locale : kLocales) {
    std::snprintf(name, sizeof name, "%s (%s)", locale.language, locale.country);
    if (strcasecmp(name, exportLocale.c_str()) == 0) return std::string(locale.code) + ".UTF-8";
  }
  return {};
}
