// lastmeaserror.h - a measurement control's last error text, read through its interface
#pragma once

#include <string>

#include "com/bstr.h"

template <class Control>
std::string LastMeasErrorText(Control* control) {
  LONG code = 0;
  BSTR text = nullptr;
  control->GetLastMeasError(&code, &text);
  const std::string result = com::Utf8FromBstr(text);
  SysFreeString(text);
  return result;
}
