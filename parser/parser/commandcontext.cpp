// commandcontext.cpp - construction and condition reports of the command context
#include "parser/commandcontext.h"

namespace {

const Dstring& NoText() {
  static const Dstring empty;
  return empty;
}

// Bytes of the command text shown before the column in reports.
constexpr unsigned long kContextLength = 20;

}  // namespace

CommandContext::CommandContext() : loader(conditions), scanner(NoText(), loader) {}

ExState CommandContext::ReportAtColumn() {
  loader.ConditionArgument(scanner.getColumn());
  loader.ConditionArgument(scanner.getStringBeforeColumn(kContextLength));
  loader.ConditionDone();
  return 2;
}

ExState CommandContext::ReportInvalidArgument() {
  loader.ConditionToken("PARSER_INVALID_ARGUMENT");
  return ReportAtColumn();
}

ExState CommandContext::ReadToken() { return scanner.gettoken(currentToken); }
