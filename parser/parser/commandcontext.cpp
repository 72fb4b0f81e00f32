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

void CommandContext::Reset(const Dstring& text, ParseTree* root) {
  if (conditions.length() > 0) conditions.remove();
  scanner.adoptString(text);
  currentToken = ScannerBase::PROGRAM_MESSAGE_TERMINATOR;
  callMode = NORMAL_CALL;
  rootNode = root;
  pathNode = root;
  lastNamed = nullptr;
  optionalHandleNode = nullptr;
  transactionOpen = 0;
  tooManyHandles = 0;
  handleMisuse = 0;
  messageApplication = nullptr;
  result = 0;
  outputEnded = 0;
  // Item 0 keeps the last message's handle name until this message settles its handle, so that
  // settling the same handle again finds the name in place.
  if (suffixValues.length() != 1) suffixValues.length(1);
  handleSettled = 0;
}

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
