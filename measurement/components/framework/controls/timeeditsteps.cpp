// timeeditsteps.cpp - the time edit's steps of one field unit within its bounds, and the digits
// typed into a field as steps toward the typed number
#include <cstdlib>
#include <string>

#include "qzframework/controls/qzTimeEdit.h"

namespace {

struct StepSize {
  long seconds;
  int milliseconds;
};

// The steps are fixed lengths, not calendar units: a year is 365 days and a month 31 days of 86400
// seconds. A kind without a step gives zero for both.
StepSize StepOf(int kind) {
  switch (kind) {
    case CqzTimeEdit::kYear: return {31536000, 0};
    case CqzTimeEdit::kMonth: return {2678400, 0};
    case CqzTimeEdit::kDay: return {86400, 0};
    case CqzTimeEdit::kHour: return {3600, 0};
    case CqzTimeEdit::kMinute: return {60, 0};
    case CqzTimeEdit::kSecond: return {1, 0};
    case CqzTimeEdit::kMilliseconds:
    case CqzTimeEdit::kHundredths: return {0, 1};
    case CqzTimeEdit::kTenths: return {0, 100};
    case CqzTimeEdit::kAmPm: return {43200, 0};
    default: return {0, 0};
  }
}

}  // namespace

bool CqzTimeEdit::Step(bool up, bool redraw) {
  if (current_ < 0 || current_ >= int(fields_.size())) return false;
  const int kind = fields_[std::size_t(current_)].kind;
  const StepSize step = StepOf(kind);
  // This field toggles whichever direction was asked for: before noon it adds 12 hours, from noon
  // on it takes them away.
  if (kind == kAmPm) {
    std::tm parts{};
    localtime_r(&value_, &parts);
    up = parts.tm_hour < 12;
  }
  long seconds = step.seconds;
  int milliseconds = milliseconds_;
  if (step.milliseconds != 0) {
    // Milliseconds carry into and borrow from the seconds.
    milliseconds += up ? step.milliseconds : -step.milliseconds;
    seconds = 0;
    // From 950, a step of 100 up gives 1050, kept as 50 with one second added. From 30, the same
    // step down gives -70, kept as 930 with one second taken away.
    if (milliseconds >= 1000) milliseconds -= 1000, seconds = 1;
    if (milliseconds < 0) milliseconds += 1000, seconds = 1;
  }
  const std::time_t next = up ? value_ + seconds : value_ - seconds;
  // Only the bound in the direction of travel is tested, so a value beyond the other bound can
  // still step back toward the range.
  if (!up && (next < minimum_ || (next == minimum_ && milliseconds < minimumMs_))) return false;
  if (up && (next > maximum_ || (next == maximum_ && milliseconds > maximumMs_) || next <= 0)) return false;
  value_ = next;
  milliseconds_ = milliseconds;
  if (redraw) Display();
  return true;
}

// The digit enters from the right and the leftmost one drops out: hour "12" and a 5 give 25, which
// is past 23 and becomes 5. Seven steps down then lead from 12 to 5.
void CqzTimeEdit::EnterDigit(char digit) {
  if (current_ < 0 || current_ >= int(fields_.size())) return;
  const Field& field = fields_[std::size_t(current_)];
  const std::string text = displayed_.substr(std::size_t(field.position), std::size_t(field.length));
  const int old = std::atoi(text.c_str());
  int target = std::atoi((text.substr(1) + digit).c_str());
  const int typed = digit - '0';
  switch (field.kind) {
    case kMonth:
      if (target <= 0) return;
      if (target >= 13) {
        // Month "02" and a 0 give 20, and 0 alone is no month, so the digit is ignored. "12" and a
        // 3 give 23, which becomes 3.
        if (typed == 0) return;
        target = typed;
      }
      break;
    case kDay:
      if (target < minimumDay_) return;
      if (target > maximumDay_) target = typed;
      break;
    case kHour:
      if (target >= 24) target = typed;
      break;
    case kMinute:
    case kSecond:
      if (target >= 60) target = typed;
      break;
    default:
      break;
  }
  // The steps change value_ as they go, so a refused one puts both parts back and the digit has no
  // effect.
  const std::time_t savedValue = value_;
  const int savedMs = milliseconds_;
  for (int at = old; at != target; at += target > old ? 1 : -1) {
    if (!Step(target > old, false)) {
      value_ = savedValue;
      milliseconds_ = savedMs;
      return;
    }
  }
  changed_ = true;
  Display();
}
