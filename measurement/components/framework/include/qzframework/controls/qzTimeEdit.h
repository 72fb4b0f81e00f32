// qzTimeEdit.h - edits of a date and time, and of a duration, changed field by field (year, month,
// day, hour, minute, second, milliseconds, AM/PM) with the arrow keys, digits and a spin button;
// the owner learns of a change through "BLM_TimeEditChange"
//   CqzDurationTimeEdit runFor;
//   runFor.SubclassDlgItem(kDurationId, dialog);
//   runFor.SetFormat("%D:%H:%M:%S (dd:hh:mm:ss)");
//   runFor.SetMaximumDuration({50, 23, 59, 59, 0});
//   runFor.CreateSpin(true);
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "mfclite/controls.h"

namespace mfclite {
class CArchive;
}
class CqzSpinButton;

// A span of time; the low 16 bits of each field are used.
struct QzDuration {
  long days = 0;
  long hours = 0;
  long minutes = 0;
  long seconds = 0;
  long milliseconds = 0;
};

// The user's time and short-date pictures ("h:mm:ss tt", "M/d/yyyy") as the edits read them.
// They come from the C library's locale; SetLocalePictures replaces them (for tests).
struct QzLocalePictures {
  std::string time;
  std::string date;
};
QzLocalePictures LocalePictures();
void SetLocalePictures(const QzLocalePictures& pictures);
// A picture as format codes: "h:mm:ss tt" gives "%I:%M:%S %p", "M/d/yyyy" "%m/%d/%Y".
std::string TimeFormatOfPicture(const std::string& picture);
std::string DateFormatOfPicture(const std::string& picture);

class CqzTimeEdit : public mfclite::CEdit {
 public:
  enum FieldKind { kYear, kMonth, kDay, kHour, kMinute, kSecond, kMilliseconds, kTenths, kHundredths, kAmPm };
  struct Field {
    int kind;
    int position;
    int length;
  };

  CqzTimeEdit();
  ~CqzTimeEdit() override;

  bool SubclassDlgItem(int id, winlite::HWND parent);
  // With spin: a spin button (id 1) on the parent over the edit's right end, range 0..2000 at 1000.
  void CreateSpin(bool spin);
  void SetFormat(const std::string& format);
  void SetValue(std::time_t value, int milliseconds);
  void SetBounds(std::time_t minimum, int minimumMs, std::time_t maximum, int maximumMs);
  std::time_t Value() const { return value_; }
  int Milliseconds() const { return milliseconds_; }
  const std::string& Format() const { return format_; }
  const std::vector<Field>& Fields() const { return fields_; }
  const std::string& DisplayedText() const { return displayed_; }
  void SetCurrentField(int index) { current_ = index; }
  int CurrentField() const { return current_; }

  // One unit of the current field up or down; false when the bounds refuse it.
  virtual bool Step(bool up, bool redraw);
  // Codes the edit does not know; false: the code counts as one character.
  virtual bool OnFormatCode(char code, int position);
  virtual void BuildFields();
  virtual void Display();
  // The digit typed into the current field: the value steps there one unit at a time.
  virtual void EnterDigit(char digit);
  // The value, the format, the current field, the field count and the control id.
  void Serialize(mfclite::CArchive& archive);

  winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) override;

 protected:
  void SelectCurrentField();
  // Selects the field's characters (the first field's for an index out of range).
  void SelectField(int index);
  int FieldAt(int x) const;
  void Notify();

  int id_ = 0;
  std::time_t value_;
  std::time_t minimum_;
  std::time_t maximum_;
  int minimumMs_ = 0;
  int maximumMs_ = 999;
  std::string format_ = "%x %X.%l";
  std::string displayed_;
  int current_ = 2;
  int milliseconds_ = 0;
  int minimumDay_ = 1;
  int maximumDay_ = 31;
  std::unique_ptr<CqzSpinButton> spin_;
  bool changedBySpin_ = false;
  bool changed_ = false;
  std::vector<Field> fields_;
};

// A span of days, hours, minutes and seconds: the value less the construction time.
class CqzDurationTimeEdit : public CqzTimeEdit {
 public:
  CqzDurationTimeEdit();
  void Display() override;
  void SetMinimumDuration(const QzDuration& duration);
  void SetMaximumDuration(const QzDuration& duration);
  void SetDuration(const QzDuration& duration);
  void SetDuration(long seconds);
  long GetDuration() const { return long(value_ - base_); }
  double GetDurationSeconds() const { return double(value_ - base_) + milliseconds_ * 0.001; }

 private:
  std::time_t base_;
};
