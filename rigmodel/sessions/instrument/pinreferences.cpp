// pinreferences.cpp - pin names and terminal references taken apart into their numbers
#include <cstdlib>
#include <string>

#include "basetypes/dataparcel.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "sessions/instrument/connectorname.h"

namespace {


unsigned long Decimal(const std::string& digits) {
  return static_cast<unsigned long>(std::atoi(digits.c_str()));
}

}  // namespace

void KessAdmTransActionHdlg::SplitPinName(const Dstring& pin, DataParcel& numbers) {
  numbers.length(0);
  if (pin.length() != kPinNameLength) return;
  const std::string text(pin.c_str(), pin.length());
  numbers.append(DataItem(Decimal(text.substr(0, 2))));  // clock group
  numbers.append(DataItem(Decimal(text.substr(2, 2))));  // module
  numbers.append(DataItem(Decimal(text.substr(4, 3))));  // connector
}

void KessAdmTransActionHdlg::SplitTerminalReference(const Dstring& text, DataParcel& numbers) {
  // Fields 1 to 3 follow the first three commas; the name before them and anything after a
  // fourth comma do not count.
  std::string fields[4];
  unsigned commas = 0;
  for (unsigned long i = 0; i < text.length(); ++i) {
    if (text[i] == ',')
      ++commas;
    else if (commas >= 1 && commas <= 3)
      fields[commas] += text[i];
  }
  if (commas != 3) return;
  numbers.length(0);
  for (int field = 1; field <= 3; ++field) numbers.append(DataItem(Decimal(fields[field])));
}
