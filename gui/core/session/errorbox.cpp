// errorbox.cpp - error texts split into conditions, and conditions shown in the error box
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/frontdeskinst.h"
#include "parser/parseroutput.h"

int FrontdeskInst::ParseErrorMsg(const Dstring& text, long& number, long& id, Dstring& message) {
  ConditionList parseConditions;
  ParserOutput reader(text, parseConditions);
  DataParcel unit;
  if (reader.Parse(unit) != 0 || unit.length() != 2) return -1;
  long value = 0;
  Dstring string;
  if (unit[0].GetValue(value) != 0 || unit[1].GetValue(string) != 0) return -1;
  number = value;
  const char* s = string.c_str();
  const char* semicolon = std::strchr(s, ';');
  if (semicolon == nullptr) {
    id = 0;
    message = string;
    return 0;
  }
  char* rest = nullptr;
  id = std::strtol(semicolon + 1, &rest, 10);
  while (*rest == ' ') ++rest;
  message = rest;
  return 0;
}

int FrontdeskInst::ParseErrorMsg(const Dstring& text, Condition& condition) {
  long number = 0;
  long id = 0;
  Dstring message;
  const int result = ParseErrorMsg(text, number, id, message);
  if (result == 0) condition = Condition{id, ERROR, message};
  return result;
}

int FrontdeskInst::ShowErrorDlg(ConditionList& conditions, int code) {
  if (code == -19) return 0;
  Dstring text;
  for (unsigned long i = 0; i < conditions.length(); ++i) {
    const Condition& condition = conditions[i];
    if (condition.tokenId == -19) return 0;
    Dstring wrapped = condition.message;
    FormatErrorStr(wrapped, 100);
    Dstring entry;
    entry.sprintf("ERROR %i\n\n%s", static_cast<int>(condition.tokenId), wrapped.c_str());
    if (i > 0) text += "\n----------\n";
    text += entry;
  }
  NDAlrtInfo info;
  info.icon = dynamic_cast<NDIcon*>(NDRLib::Find("AlrtW", "DefIconCriticalMsw"));
  const bool connectionFailed = code == -3 || code == -15;
  info.button1 = connectionFailed ? nd_answer::kRetry : nd_answer::kOK;
  info.button2 = connectionFailed ? nd_answer::kAbort : 0;
  info.defaultButton = info.button1;
  NDAlrtW alert;
  alert.SetInfo(text.c_str(), info);
  alert.Init();
  const int answer = alert.Process();
  alert.End();
  return answer;
}

void FrontdeskInst::FormatErrorStr(Dstring& text, int width) {
  const long length = static_cast<long>(text.length());
  long position = 0;
  long count = 0;
  while (position < length) {
    if (count > width) {
      long blank = position;
      while (blank >= 0 && text[blank] != ' ' && text[blank] != '\n') --blank;
      if (blank < 0 || text[blank] == '\n') {
        blank = position;
        while (blank < length && text[blank] != ' ' && text[blank] != '\n') ++blank;
        if (blank >= length) return;
      }
      text[blank] = '\n';
      position = blank + 1;
      count = 0;
      continue;
    }
    ++position;
    ++count;
  }
}
