// gotovectordialog.h - the go-to-vector dialog of the grids: the vector typed in hexadecimal
// ("0x1f"), octal ("o37") or decimal ("31"), with the notation it was typed in
#pragma once

#include <string>

#include "segments/editor/dataeditdialog.h"
#include "segments/editor/gridtypes.h"

// The dialog's transfer record: the vector and its address notation.
struct DataeditAddress {
  long vector = 0;
  AddrFormat format = ADDR_FORMAT_HEX;
};

// Reads an address typed with blanks and tabs around it; a value beyond the largest long is
// cut to it. False (vector and format untouched) for any other text.
bool ParseVectorAddress(const std::string& text, long& vector, AddrFormat& format);

class DataeditGoToVectorDialog : public DataeditDialog {
public:
  explicit DataeditGoToVectorDialog(DataeditAddress* record);
  static DataeditAddress* LoadProcess(DataeditAddress* record) {
    return Run<DataeditGoToVectorDialog>(record);
  }

  void NfyInit() override;
  // An address that does not read keeps the dialog open with an information box.
  void HitPButOK() override;

private:
  DataeditAddress* mRecord;
};
