// qzExportLocales.h - the names of the locales an export is written in, the user's list
// separator, and the POSIX locale of such a name
#pragma once

#include <string>
#include <vector>

#include "com/comtypes.h"

// The locales offered for export: "Language (Country)" of the user's locale (from LANG), then
// "English (United States)" when that is another; E_FAIL when LANG names a locale the list does not
// know. The system's plain locale (no LANG, "C", "POSIX") is English (United States).
HRESULT FillLocaleList(std::vector<std::string>& list);
// The user's list separator: ";" where numbers are written with a decimal comma, else ",".
std::string UserListSeparator();
// The POSIX locale ("de_DE.UTF-8") of an export locale's name ("German (Germany)"); empty for a
// name the list does not know.
std::string PosixLocaleOf(const std::string& exportLocale);
