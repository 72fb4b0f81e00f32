// configdialog.h - the dialog "Internal Instrument Configuration" in add and edit mode
#pragma once

#include <string>

#include "entryvalues.h"
#include "mfclite/cdialog.h"

namespace lansetup {

// Control ids of the dialog.
enum ConfigControl {
  kWexlName = 1000,
  kVisaName = 1001,
  kVisaSpin = 1002,
  kUnit = 1003,
  kUnitSpin = 1004,
  kBusAddress = 1005,
  kBusSpin = 1006,
  kLogErrors = 1007,
  kHelp = 1008,
  kDefaults = 1009,
  kEditVisaConfig = 1010,
};

// In add mode (no entry) the defaults are shown and OK makes a new entry; in edit mode the
// entry's values, whose names and unit are released while the dialog is open. Nothing is
// written until every check of OK has passed. DoModal gives IDOK when an entry was stored.
//   ConfigDialog dialog(nullptr);
//   dialog.DoModal();
class ConfigDialog : public mfclite::CDialog {
 public:
  explicit ConfigDialog(IoknitEntry* entry, mfclite::CWnd* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void ShowValues();
  void TakeFields();
  void OnFieldChanged(int id);
  void StepVisaName(int step);
  void StepUnit(int step);
  void StepBusAddress(int step);
  void OnDefaults();
  void StoreNew();
  void StoreEdited();

  IoknitEntry* entry_;
  EntryValues values_;
  EntryValues opened_;   // edit mode: the values when the dialog opened
  bool released_ = false;  // edit mode: the opened values' names and unit were released
};

}  // namespace lansetup
