// gotovectordialog.cpp - the go-to-vector dialog and the reading of typed addresses
#include "segments/editor/gotovectordialog.h"

#include <climits>
#include <cstddef>

#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "segments/editor/gridgeometry.h"

namespace {

constexpr const char* kGoToModule = "dataedit";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The run of digits of the base from first to last (exclusive), saturated at the largest long;
// false when it is empty or holds another character.
bool ReadDigits(const std::string& text, std::size_t first, std::size_t last, int base, long& value) {
  if (first >= last) return false;
  long result = 0;
  for (std::size_t i = first; i < last; ++i) {
    const int digit = DigitValue(text[i]);
    if (digit < 0 || digit >= base) return false;
    result = result > (LONG_MAX - digit) / base ? LONG_MAX : result * base + digit;
  }
  value = result;
  return true;
}

}  // namespace

bool ParseVectorAddress(const std::string& text, long& vector, AddrFormat& format) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  long value = 0;
  if (last - first >= 2 && text[first] == '0' && (text[first + 1] == 'x' || text[first + 1] == 'X')) {
    if (!ReadDigits(text, first + 2, last, 16, value)) return false;
    format = ADDR_FORMAT_HEX;
  } else if (first < last && (text[first] == 'o' || text[first] == 'O')) {
    if (!ReadDigits(text, first + 1, last, 8, value)) return false;
    format = ADDR_FORMAT_OCT;
  } else {
    if (!ReadDigits(text, first, last, 10, value)) return false;
    format = ADDR_FORMAT_DEC;
  }
  vector = value;
  return true;
}

DataeditGoToVectorDialog::DataeditGoToVectorDialog(DataeditAddress* record)
    : DataeditDialog("GoToVectorDialog", "PButOK"), mRecord(record) {}

void DataeditGoToVectorDialog::NfyInit() {
  NDWin::NfyInit();
  if (NDSTEd* field = Field("STEdVector")) field->SetText(AddressText(mRecord->vector, mRecord->format).c_str());
}

void DataeditGoToVectorDialog::HitPButOK() {
  NDSTEd* field = Field("STEdVector");
  long vector = 0;
  AddrFormat format = ADDR_FORMAT_DEC;
  if (!field || !ParseVectorAddress(field->GetText(), vector, format)) {
    NDAlrtW::ShowInfo(NDStrR::Load(kGoToModule, "StrRNoValidAddrFormat").c_str());
    return;
  }
  mRecord->vector = vector;
  mRecord->format = format;
  EndModal(mRecord);
}
