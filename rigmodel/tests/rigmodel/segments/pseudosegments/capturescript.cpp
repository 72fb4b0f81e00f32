// capturescript.cpp - test helper: what the analyzer connectors answer for their receive data
#include "capturescript.h"

#include <algorithm>
#include <cstring>

#include "basetypes/dataparcel.h"
#include "segments/pseudosegments/analyzersegment.h"

namespace {

CaptureScript* activeScript = nullptr;

void AnswerRow(const std::map<std::string, CaptureScript::Row>& rows, const std::string& pin,
               DataParcel& value) {
  const auto found = rows.find(pin);
  if (found == rows.end()) {
    value.append(DataItem(0xFFFFFFFFul));
    return;
  }
  const CaptureScript::Row& row = found->second;
  unsigned long length = row.length;
  if (value.length() > 2 && value[1].u() == 1) length = std::min(length, value[2].u());
  value.append(DataItem(length));
  value.append(DataItem(row.bitsPerState));
  Dstring bytes;  // binary: NUL bytes included
  for (const char byte : row.bytes) bytes += byte;
  value.append(DataItem(bytes));
}

ExState ScriptedRead(const Dstring& property, const Dstring& pin, DataParcel& value,
                     ConditionList&) {
  const std::string name(pin.c_str(), pin.length());
  if (std::strcmp(property.c_str(), "REC_ERR_FLAG") == 0) {
    const auto flag = activeScript->errorFlags.find(name);
    value.append(DataItem(flag == activeScript->errorFlags.end() ? 1ul : flag->second));
  } else if (std::strcmp(property.c_str(), "REC_ERROR_MEM") == 0) {
    AnswerRow(activeScript->errors, name, value);
  } else {
    AnswerRow(activeScript->captured, name, value);
  }
  return 0;
}

}  // namespace

CaptureScript::CaptureScript() {
  activeScript = this;
  ReceiveDataReader() = ScriptedRead;
}

CaptureScript::~CaptureScript() {
  ReceiveDataReader() = nullptr;
  activeScript = nullptr;
}
