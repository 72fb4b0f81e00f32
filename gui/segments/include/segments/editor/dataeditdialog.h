// dataeditdialog.h - what the segment editor's modal dialogs share: built from the resource
// module "dataedit", OK and Cancel connected, run modally on the caller's transfer record
#pragma once

#include "oikit/ndwin.h"

class NDCBox;
class NDSTEd;

class DataeditDialog : public NDWin {
public:
  // Builds the dialog of window name; "PButCancel" (when it has one) ends it with null, the OK
  // button (by its name) runs HitPButOK.
  DataeditDialog(const char* window, const char* okButton);
  // Runs the dialog on the record modally; the record (written) after OK, null after Cancel.
  template <class Dialog, class Record>
  static Record* Run(Record* record) {
    Dialog dialog(record);
    dialog.Init();
    auto* result = static_cast<Record*>(dialog.Process());
    dialog.Terminate();
    return result;
  }

  virtual void HitPButOK() = 0;
  void HitPButCancel() { EndModal(nullptr); }

protected:
  NDSTEd* Field(const char* name) const;
  // The combo box, initialised ahead of the window's other components (its layout's elements
  // are there when the window's own initialisation chooses among them); null when missing.
  NDCBox* Combo(const char* name);
  // The field's text read as a decimal number; 0 when it holds none.
  long FieldNumber(const char* name) const;
  void SetFieldNumber(const char* name, long value);
};
