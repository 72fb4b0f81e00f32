// apphandles.cpp - application handles of the meta application "VYR" and the GUI's system
#include "panelcore/apphandles.h"

#include <cctype>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/scpiquote.h"
#include "parser/parseroutput.h"

namespace panelcore {

int CreateAppHandle(Dstring& handle, const Dstring& resource, ConditionList& conditions) {
  Dstring command;
  command.sprintf(":VYR:INST:HAND:CRE? %s,\"KESS\",%s", handle.c_str(), ScpiQuoted(resource).c_str());
  Dstring answer;
  const int result = FrontdeskInst::Call(command, answer, conditions);
  if (result == 0) handle = answer;
  return result;
}

int DestroyAppHandle(const Dstring& handle, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(":VYR:INST:HAND:DEST " + handle, answer, conditions);
}

int GetCurrentResource(Dstring& resource, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SYST?", answer, conditions))
    return result;
  return FirstAnswerText(answer, resource, conditions);
}

int FirstAnswerText(const Dstring& answer, Dstring& text, ConditionList& conditions) {
  ParserOutput reader(answer, conditions);
  DataParcel items;
  if (reader.Parse(items) < 0) return -1;
  if (items.length() == 0 || items[0].ValueType() != DIstringT) return -1;
  text = items[0].s();
  return 0;
}

void MakeAppHandleFromResourceName(Dstring& handle, const Dstring& resource) {
  constexpr unsigned long kMaxLength = 12;
  handle = Dstring("_") + resource;
  if (handle.length() > kMaxLength) handle.length(kMaxLength);
  const unsigned long length = handle.length();
  if (length > 0 && std::isdigit(static_cast<unsigned char>(handle.c_str()[length - 1]))) {
    if (length == kMaxLength) handle.length(kMaxLength - 1);
    handle = handle + "X";
  }
}

}  // namespace panelcore
