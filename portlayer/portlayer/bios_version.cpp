// bios_version.cpp - BIOS versions out of texts and S-record images, and their comparison
#include "portlayer/bios_version.h"

#include "basetypes/dstring.h"

#include <cctype>
#include <cstring>

namespace {

// Steps over the first "=" from p and the one character behind it; null when there is none.
const char* AfterEquals(const char* p) {
  p = std::strchr(p, '=');
  if (!p) return nullptr;
  ++p;
  return *p ? p + 1 : p;
}

// The two "name = value" parts of an identification or version text. The first value ends
// at a comma; the second at a comma, the end, or, when blankEndsSecond, a blank.
void ExtractTwoParts(const char* text, Dstring& first, Dstring& second, bool blankEndsSecond) {
  if (!text) return;
  const char* p = AfterEquals(text);
  if (!p) return;
  while (*p && *p != ',')
    first += *p++;
  if (!*p) return;
  p = AfterEquals(p);
  if (!p) return;
  while (*p && *p != ',' && !(blankEndsSecond && *p == ' '))
    second += *p++;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The byte written as two hex digits at image[at]; -1 when they are not there.
int HexByte(const char* image, int length, int at) {
  if (at < 0 || at + 1 >= length) return -1;
  int high = HexDigit(image[at]);
  int low = HexDigit(image[at + 1]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Two characters read as a decimal number the way atoi reads them.
int TwoDigitNumber(const char* image, int length, int at) {
  int value = 0;
  for (int i = at; i < at + 2 && i < length && std::isdigit(static_cast<unsigned char>(image[i]));
       ++i)
    value = value * 10 + (image[i] - '0');
  return value;
}

// The printable text carried in the data bytes of the record starting at `record`.
Dstring RecordName(const char* image, int length, int record) {
  Dstring name;
  if (record + 1 >= length) return name;
  // Where a record's data starts, and how many of its counted bytes are not data.
  struct Layout {
    char type;
    int offset;
    int overhead;
  };
  static constexpr Layout kLayouts[] = {{'0', 4, 1}, {'1', 8, 3}, {'2', 10, 4}, {'3', 12, 5}};
  const Layout* layout = nullptr;
  for (const Layout& candidate : kLayouts)
    if (candidate.type == image[record + 1]) layout = &candidate;
  if (!layout) return name;
  int countByte = HexByte(image, length, record + 2);
  if (countByte < 0) return name;
  const int count = static_cast<signed char>(countByte) - layout->overhead;
  for (int i = 0; i < count; ++i) {
    int byte = HexByte(image, length, record + layout->offset + 2 * i);
    if (byte <= 0) break;
    if (std::isprint(byte)) name += static_cast<char>(byte);
  }
  return name;
}

}  // namespace

void ExtractBiosVersionsFromIdString(const char* id, Dstring& second, Dstring& first) {
  ExtractTwoParts(id, first, second, true);
}

void ExtractBiosVersionsFromVersionString(const char* text, Dstring& first, Dstring& second) {
  ExtractTwoParts(text, first, second, false);
}

void ExtractBiosVersionFromSRecords(Dstring& version, char* const image, int length) {
  version = "";
  if (!image || length <= 0) return;
  int second = -1;
  for (int i = 1; i < length && second < 0; ++i)
    if (image[i] == 'S' || image[i] == 's') second = i;
  const int n = TwoDigitNumber(image, length, 12);
  if (n >= 2 && n <= 79 && second >= 0) version = RecordName(image, length, second);
  if (length < 8) return;
  if (image[4] != '0') version += image[4];
  version += image[5];
  version += '.';
  version += image[6];
  version += image[7];
}

void SplitBiosVersion(const Dstring& full, Dstring& name, Dstring& version) {
  const char* text = full.c_str();
  const char* dot = std::strrchr(text, '.');
  if (dot && dot > text) {
    for (long i = dot - text - 1; i >= 1; --i) {
      if (std::ispunct(static_cast<unsigned char>(text[i]))) {
        version = full.Mid(static_cast<unsigned long>(i) + 1, 5);
        name = full.Left(static_cast<unsigned long>(i) < 31 ? static_cast<unsigned long>(i) : 31);
        return;
      }
    }
  }
  version = full;
  name = "";
}

int CompareBiosVersion(const Dstring& name, const Dstring& version, const Dstring& other) {
  Dstring otherName;
  Dstring otherVersion;
  SplitBiosVersion(other, otherName, otherVersion);
  if (name != otherName) return -2;
  if (version < otherVersion) return -1;
  return version > otherVersion ? 1 : 0;
}

int CompareBiosVersion(const Dstring& a, const Dstring& b) {
  Dstring name;
  Dstring version;
  SplitBiosVersion(a, name, version);
  return CompareBiosVersion(name, version, b);
}
