// timeedit.cpp - the time edit's format: the locale pictures expanded, the field table built from
// the codes, and the text shown for the value
#include <cstdio>
#include <cstring>

#include "mfclite/carchive.h"
#include "qzframework/controls/qzSpinButton.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "winlite/window.h"

namespace {

// Takes the full year and months from 1, so 1996 and 1 become tm_year 96 and tm_mon 0. With
// tm_isdst at -1, mktime works out itself whether daylight saving time applies.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

// The result tells whether the text was found, so BuildFields can remove a code and test for it in
// one call.
bool ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  if (at == std::string::npos) return false;
  text.replace(at, what.size(), with);
  return true;
}

// The length is the number of characters the field takes in the displayed text. A wrong one shifts
// the position of the fields behind it.
struct CodeKind {
  char code;
  int kind;
  int length;
};
constexpr CodeKind kCodes[] = {
    {'Y', CqzTimeEdit::kYear, 4},   {'y', CqzTimeEdit::kYear, 2},   {'m', CqzTimeEdit::kMonth, 2},
    {'b', CqzTimeEdit::kMonth, 3},  {'d', CqzTimeEdit::kDay, 2},    {'D', CqzTimeEdit::kDay, 2},
    {'a', CqzTimeEdit::kDay, 3},    {'j', CqzTimeEdit::kDay, 3},    {'w', CqzTimeEdit::kDay, 1},
    {'H', CqzTimeEdit::kHour, 2},   {'I', CqzTimeEdit::kHour, 2},   {'M', CqzTimeEdit::kMinute, 2},
    {'S', CqzTimeEdit::kSecond, 2}, {'L', CqzTimeEdit::kMilliseconds, 3}, {'p', CqzTimeEdit::kAmPm, 2}};

}  // namespace

CqzTimeEdit::CqzTimeEdit()
    : value_(std::time(nullptr)),
      minimum_(LocalTime(1996, 1, 1, 0, 0, 0)),
      maximum_(LocalTime(2037, 12, 31, 23, 59, 59)) {
  BuildFields();
}

CqzTimeEdit::~CqzTimeEdit() = default;

// Returning false makes BuildFields count one column for the unknown code.
bool CqzTimeEdit::OnFormatCode(char, int) { return false; }

// Rewrites format_ in place and then derives the fields from it. %X is expanded first so that its
// %S and %p take part in the moves below: "%I:%M:%S %p" with a %L elsewhere gets the milliseconds
// directly behind %S and keeps %p at the end.
void CqzTimeEdit::BuildFields() {
  const QzLocalePictures pictures = LocalePictures();
  const std::string timeFormat = TimeFormatOfPicture(pictures.time);
  const std::string dateFormat = DateFormatOfPicture(pictures.date);
  ReplaceFirst(format_, "%X", timeFormat);
  if (ReplaceFirst(format_, "%p", "")) format_ += "%p";
  // The milliseconds go behind the seconds.
  if (ReplaceFirst(format_, ".%l", ""))
    ReplaceFirst(format_, "%S", "%S.%l");
  else if (ReplaceFirst(format_, ".%L", ""))
    ReplaceFirst(format_, "%S", "%S.%L");
  else if (ReplaceFirst(format_, "%l", ""))
    ReplaceFirst(format_, "%S", "%S%l");
  else if (ReplaceFirst(format_, "%L", ""))
    ReplaceFirst(format_, "%S", "%S%L");
  ReplaceFirst(format_, "%x", dateFormat);
  ReplaceFirst(format_, "%c", dateFormat + timeFormat);
  fields_.clear();
  // Counts columns of the displayed text, not of format_. "%H:%M:%S" puts the hour at 0, the
  // minute at 3 and the second at 6.
  int position = 0;
  for (std::size_t i = 0; i < format_.size(); ++i) {
    if (format_[i] != '%' || i + 1 == format_.size()) {
      ++position;
      continue;
    }
    const char code = format_[++i];
    if (code == 'X' || code == 'x' || code == 'c') continue;
    if (code == 'l') {
      // The three digits of %l become two fields: at position 9, the tenths take column 9 and the
      // other two digits take columns 10 and 11. They step by 100 and by 1 millisecond.
      fields_.push_back({kTenths, position, 1});
      fields_.push_back({kHundredths, position + 1, 2});
      position += 3;
      continue;
    }
    const CodeKind* known = nullptr;
    for (const CodeKind& entry : kCodes)
      if (entry.code == code) known = &entry;
    if (known) {
      fields_.push_back({known->kind, position, known->length});
      position += known->length;
    } else if (!OnFormatCode(code, position)) {
      ++position;
    }
  }
}

void CqzTimeEdit::Display() {
  char milliseconds[8];
  std::snprintf(milliseconds, sizeof milliseconds, "%03d", milliseconds_);
  std::string format = format_;
  // strftime has no code for milliseconds, so the digits go into the format beforehand. The
  // padding to three digits, 7 as 007, keeps the field positions valid.
  if (!ReplaceFirst(format, "%l", milliseconds)) ReplaceFirst(format, "%L", milliseconds);
  std::tm parts{};
  localtime_r(&value_, &parts);
  char text[256] = "";
  std::strftime(text, sizeof text, format.c_str(), &parts);
  // Kept even without a window, because EnterDigit reads the old digits of a field from it.
  displayed_ = text;
  if (m_hWnd) {
    SetWindowText(displayed_);
    if (winlite::GetFocus() == m_hWnd) SelectCurrentField();
  }
}

void CqzTimeEdit::SetFormat(const std::string& format) {
  // format_ holds the expanded form, so passing "%X" a second time does not match and builds the
  // fields again.
  if (format == format_) return;
  format_ = format;
  BuildFields();
  Display();
  // The last field's characters show selected; the current field stays as it was.
  SelectField(int(fields_.size()) - 1);
}

void CqzTimeEdit::SetValue(std::time_t value, int milliseconds) {
  value_ = value;
  milliseconds_ = milliseconds;
  Display();
}

// The value is not moved into the new bounds; they are tested when Step changes it.
void CqzTimeEdit::SetBounds(std::time_t minimum, int minimumMs, std::time_t maximum, int maximumMs) {
  minimum_ = minimum;
  minimumMs_ = minimumMs;
  maximum_ = maximum;
  maximumMs_ = maximumMs;
}

void CqzTimeEdit::Serialize(mfclite::CArchive& archive) {
  if (archive.IsStoring()) {
    // The value in 4 bytes, as the persisted layout has it.
    archive << std::int32_t(value_) << format_ << std::int32_t(current_) << std::int32_t(fields_.size())
            << std::uint16_t(id_);
    return;
  }
  std::int32_t value = 0, current = 0, count = 0;
  std::uint16_t id = 0;
  // The order must match the storing branch. The count is read only to keep the archive in step,
  // since the fields are rebuilt from format_.
  archive >> value >> format_ >> current >> count >> id;
  value_ = value;
  current_ = current;
  id_ = id;
  BuildFields();
}
