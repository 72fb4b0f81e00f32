// durationedit.cpp - the duration edit: days, hours, minutes and seconds since its base time
#include <cstdio>
#include <string>

#include "qzframework/controls/qzTimeEdit.h"
#include "winlite/window.h"

namespace {

long SecondsOf(const QzDuration& duration) {
  const auto low = [](long field) { return long(short(field & 0xFFFF)); };
  return ((low(duration.days) * 24 + low(duration.hours)) * 60 + low(duration.minutes)) * 60 + low(duration.seconds);
}

}  // namespace

CqzDurationTimeEdit::CqzDurationTimeEdit() : base_(value_) {
  format_ = "%D:%H:%M:%S";
  BuildFields();
  minimum_ = base_;
  minimumDay_ = 0;
}

void CqzDurationTimeEdit::Display() {
  const long span = long(value_ - base_);
  std::string text;
  char piece[24];
  for (std::size_t i = 0; i < format_.size(); ++i) {
    if (format_[i] != '%' || i + 1 == format_.size()) {
      text += format_[i];
      continue;
    }
    switch (format_[++i]) {
      case 'D': std::snprintf(piece, sizeof piece, "%02ld", span / 86400); break;
      case 'H': std::snprintf(piece, sizeof piece, "%02d", int(span / 3600 % 24)); break;
      case 'M': std::snprintf(piece, sizeof piece, "%02d", int(span / 60 % 60)); break;
      case 'S': std::snprintf(piece, sizeof piece, "%02d", int(span % 60)); break;
      default: piece[0] = format_[i], piece[1] = '\0'; break;
    }
    text += piece;
  }
  displayed_ = text.substr(0, 115);
  if (m_hWnd) {
    SetWindowText(displayed_);
    if (winlite::GetFocus() == m_hWnd) SelectCurrentField();
  }
}

void CqzDurationTimeEdit::SetMinimumDuration(const QzDuration& duration) {
  minimum_ = base_ + SecondsOf(duration);
  minimumMs_ = int(duration.milliseconds & 0xFFFF);
  minimumDay_ = int(duration.days & 0xFFFF);
}

void CqzDurationTimeEdit::SetMaximumDuration(const QzDuration& duration) {
  maximum_ = base_ + SecondsOf(duration);
  maximumMs_ = int(duration.milliseconds & 0xFFFF);
  maximumDay_ = int(duration.days & 0xFFFF);
}

void CqzDurationTimeEdit::SetDuration(const QzDuration& duration) {
  value_ = base_ + SecondsOf(duration);
  milliseconds_ = int(duration.milliseconds & 0xFFFF);
  Display();
}

void CqzDurationTimeEdit::SetDuration(long seconds) {
  value_ = base_ + seconds;
  milliseconds_ = 0;
  Display();
}
