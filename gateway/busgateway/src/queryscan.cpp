// queryscan.cpp - whether a program message asks for an answer, by the command scanner's tokens
#include "busgateway/queryscan.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "parser/scanners.h"

bool IsQueryMessage(const Dstring& message) {
  ConditionList conditions;
  ConditionListLoader loader(conditions);
  ScannerCommand scanner(message, loader);
  ScannerBase::Token token = ScannerBase::PROGRAM_MESSAGE_TERMINATOR;
  while (scanner.gettoken(token) == 0) {
    if (token == ScannerBase::QUESTION) return true;
    if (token == ScannerBase::PROGRAM_MESSAGE_TERMINATOR) return false;
  }
  return false;
}
