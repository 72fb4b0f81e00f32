// qzEngEdit.h - the engineering-notation edit of the property pages: a number with an optional
// multiplier letter and unit ("5ms", "2.5 V"), filtered as typed, parsed, scaled, rounded to the
// unit's step and offered to the parent dialog, which may refuse it
//   CqzEngEdit delay;
//   delay.SubclassDlgItem(kDelayId, dialog);
//   delay.SetInputMode(3).AddUnit("s", 0, "munpf");
//   delay.SetValue(0.005, "5 ms");
#pragma once

#include <map>
#include <string>
#include <vector>

#include "mfclite/controls.h"

class CqzEngEdit;

// The result of the last parse; its address is the lParam of the edit's messages.
struct SEngEditChange {
  CqzEngEdit* edit = nullptr;
  double newValue = 1e35;
  std::string unit;      // empty when none (and for "[-]")
  char multiplier = 0;   // 0 when none
  int reason = 0;        // 258 a typed character, 8 a focus loss, or Validate's argument
  std::string enteredText;
  std::string entryName;  // names the field in the parent's messages; the entered text when unset
  int error = 0;         // 0, -100 no number, -99 improper unit, -98 multiplier not allowed
  winlite::HWND notifyWindow = nullptr;
};

class CqzEngEdit : public mfclite::CEdit {
 public:
  static constexpr double kNoValue = 1e35;
  static constexpr int kReasonTyped = 258;
  static constexpr int kReasonFocusLoss = 8;
  static constexpr int kErrorNoNumber = -100;
  static constexpr int kErrorImproperUnits = -99;
  static constexpr int kErrorInvalidMultiplier = -98;

  CqzEngEdit();

  // Takes over the dialog's item, or an edit in hand (several edits of one id on one parent);
  // the parent receives the messages with the edit's id.
  bool SubclassDlgItem(int id, winlite::HWND parent);
  bool SubclassWindow(winlite::HWND edit);
  // 0: plain numbers without sign, multiplier or unit and no rounding; any other mode allows them.
  CqzEngEdit& SetInputMode(int mode);
  int InputMode() const { return mode_; }
  void SetEntryName(const std::string& name) { entryName_ = name; }
  void SetDigits(short digits) { digits_ = digits; }
  short Digits() const { return digits_; }

  // A unit not listed yet, with its rounding step and its multiplier letters.
  void AddUnit(const std::string& unit, double step, const std::string& letters);
  void RemoveUnit(const std::string& unit);
  void ClearUnits();
  void SetDefaultMultipliers(const std::string& letters);
  // The unit of an entry that carries none.
  void SetUnitText(const std::string& unit) { change_.unit = unit; }
  const std::string& UnitText() const { return change_.unit; }
  // The unit names joined with ",".
  std::string GetUnitsText() const { return unitsText_; }
  // The unit's multiplier letters, or the default letters when it has none.
  std::string LookupUnitText(const std::string& unit) const;
  // An entry without a unit is taken as the unit "[-]".
  void SetDimensionless(bool dimensionless) { dimensionless_ = dimensionless; }
  void SetRestoreOnRefusal(bool restore) { restoreOnRefusal_ = restore; }
  void SetDefaultStep(double step) { defaultStep_ = step; }
  void SetRounding(bool enabled) { rounding_ = enabled; }
  // An editor working in place over a table keeps Enter from its dialog: Enter ends its entry.
  void SetKeepsEnter(bool keeps) { keepsEnter_ = keeps; }

  // Commits the value with its text (formatted by the caller), shown when the window exists.
  void SetValue(double value, const std::string& text);
  void StoreValue(double value) { change_.newValue = value; }
  double GetValue() const { return change_.newValue; }
  double CommittedValue() const { return value_; }
  // Shows and parses the text: true and committed when valid; else the committed text again.
  bool SetValueText(const std::string& text);
  // The committed text again; with focus also the focus and the whole text selected.
  void RestoreText(bool focus);
  // Checks the entry and offers a change to the parent; true when the entry stands.
  bool Validate(int reason);
  const SEngEditChange& Change() const { return change_; }

  virtual void Reset();
  // Asked before the parent; true here.
  virtual bool AcceptChange(SEngEditChange& change);
  // Parses the text (the window's text when empty) into the change record; true when valid.
  virtual bool Parse(const std::string& text);
  void RoundToStep(double& value, const std::string& unit) const;

  winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) override;

 private:
  bool Fail(int error);
  void Rebuild();
  bool Accepts(char c, const std::string& after) const;
  void TakeFocusSelected();

  int id_ = 0;
  double value_ = kNoValue;
  std::vector<std::string> units_;
  std::string unitsText_;
  std::string defaultLetters_;
  bool dimensionless_ = false;
  std::string letterUnion_;
  std::string committedText_;
  std::string entryName_;
  SEngEditChange change_;
  int mode_ = 2;
  short digits_ = 5;
  double defaultStep_ = 0;
  bool rounding_ = true;
  bool restoreOnRefusal_ = false;
  bool keepsEnter_ = false;
  bool busy_ = false;
  std::map<std::string, double> unitSteps_;
  std::map<std::string, std::string> unitLetters_;
};
