// scanners.cpp - the token rules of the command, response, nested-list and channel-list scanners
#include "parser/scanners.h"

// Field order: letters, '*' and '_' mnemonics, '?', ';', ':', '@', program
// data, numbers, parentheses.

ScannerCommand::ScannerCommand(const Dstring& text, ConditionListLoader& loader)
    : ScannerBase(text, loader) {}

ExState ScannerCommand::gettoken(Token& token) {
  static constexpr Rules kRules{true, true, true, true, true, true, true,
                                Rules::NUMBER_ANY_DECIMAL, Rules::PARENTHESIS_EXPRESSION};
  return scanToken(kRules, token);
}

ScannerOutput::ScannerOutput(const Dstring& text, ConditionListLoader& loader)
    : ScannerBase(text, loader) {}

ExState ScannerOutput::gettoken(Token& token) {
  static constexpr Rules kRules{true, true, false, true, true, false, true,
                                Rules::NUMBER_KIND, Rules::PARENTHESIS_EXPRESSION};
  return scanToken(kRules, token);
}

ScannerExpression::ScannerExpression(const Dstring& text, ConditionListLoader& loader)
    : ScannerBase(text, loader) {}

ExState ScannerExpression::gettoken(Token& token) {
  static constexpr Rules kRules{true, false, false, false, false, false, true,
                                Rules::NUMBER_KIND, Rules::PARENTHESIS_TOKENS};
  return scanToken(kRules, token);
}

ScannerChannelList::ScannerChannelList(const Dstring& text, ConditionListLoader& loader)
    : ScannerBase(text, loader) {}

ExState ScannerChannelList::gettoken(Token& token) {
  static constexpr Rules kRules{false, false, false, false, true, true, false,
                                Rules::NUMBER_PIN_NAME, Rules::PARENTHESIS_TOKENS};
  return scanToken(kRules, token);
}
