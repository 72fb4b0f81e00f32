// scannerbase.cpp - ScannerBase: reading position, token dispatch, saved context and error context
#include "parser/scannerbase.h"

#include "basetypes/conditionlistloader.h"
#include "scannerchars.h"

using namespace scannerchars;

namespace {

const char* const kTokenNames[] = {
    "PROGRAM_MESSAGE_TERMINATOR", "ARBITARY_BLOCK_PROGRAM_DATA",
    "WHITE_SPACE",                "STRING_PROGRAM_DATA",
    "DECIMAL_NUMERIC_PROGRAM_DATA",  // non-decimal numbers carry the same name
    "DECIMAL_NUMERIC_PROGRAM_DATA", "ASTERISK_PROGRAM_MNEMONIC",
    "QUESTION",                   "COLON",
    "COMMA",                      "SEMICOLONE",
    "PROGRAM_MNEMONIC",           "EXPRESSION_PROGRAM_DATA",
    "UNDERLINE_PROGRAM_MNEMONIC", "AT",
    "DECIMAL_NUMERIC_NR1",        "DECIMAL_NUMERIC_NR2",
    "DECIMAL_NUMERIC_NR3",        "PAR_OPEN",
    "PAR_CLOSE",                  "PIN_NAME"};

constexpr int kTokenCount = sizeof(kTokenNames) / sizeof(kTokenNames[0]);

}  // namespace

ScannerBase::ScannerBase(const Dstring& text, ConditionListLoader& loader)
    : number_(0.0),
      unsignedValue_(0),
      mnemonic_{},
      typedMnemonic_{},
      mnemonicLength_(0),
      text_(text.c_str()),
      length_(text.length()),
      column_(0),
      savedText_(nullptr),
      savedLength_(0),
      savedColumn_(0),
      loader_(&loader) {}

ScannerBase::~ScannerBase() = default;

void ScannerBase::reportAtColumn(const char* token) {
  loader_->ConditionToken(token);
  loader_->ConditionArgument(column_);
  loader_->ConditionDone();
}

ExState ScannerBase::unexpectedCharacter(Token& token) {
  reportAtColumn("PARSER_UNEXPECTED_CHARACTER");
  token = PROGRAM_MESSAGE_TERMINATOR;
  return 2;
}

ExState ScannerBase::scanToken(const Rules& rules, Token& token) {
  if (data_.length() > 0) data_.reset();  // most tokens carry no data
  // The ends and the one-character tokens that separate headers are taken here; the rest,
  // which needs more room, in a call of its own.
  const int c = input();
  switch (c) {
    case -1:
      unput(c);  // repeated reads at the end keep giving the terminator
      token = PROGRAM_MESSAGE_TERMINATOR;
      return 0;
    case '\n':
      token = PROGRAM_MESSAGE_TERMINATOR;
      return 0;
    case '?':
      if (!rules.question) return unexpectedCharacter(token);
      token = QUESTION;
      return 0;
    case ';':
      if (!rules.semicolon) return unexpectedCharacter(token);
      token = SEMICOLONE;
      return 0;
    case ',':
      token = COMMA;
      return 0;
    case ':':
      if (!rules.colon) return unexpectedCharacter(token);
      token = COLON;
      return 0;
    default:
      return scanLonger(rules, c, token);
  }
}

ExState ScannerBase::scanLonger(const Rules& rules, int c, Token& token) {
  if (IsLetter(c)) {
    if (!rules.letters) return unexpectedCharacter(token);
    ProgramMnemonic(c);
    token = PROGRAM_MNEMONIC;
    return 0;
  }
  // Common commands start most short messages: their mark is looked for next.
  if (c == '*' || c == '_') {
    if (!rules.marked) return unexpectedCharacter(token);
    ProgramMnemonic(c);
    token = c == '*' ? ASTERISK_PROGRAM_MNEMONIC : UNDERLINE_PROGRAM_MNEMONIC;
    return 0;
  }
  const bool numberStart = IsDigit(c) || c == '+' || c == '-' || c == '.';
  if (numberStart && rules.numbers == Rules::NUMBER_PIN_NAME) {
    if (!IsDigit(c)) return unexpectedCharacter(token);
    pinName(c);
    token = PIN_NAME;
    return 0;
  }
  if (numberStart) {
    const ExState state = DecimalNumericProgramData(c, token);
    if (rules.numbers == Rules::NUMBER_ANY_DECIMAL) token = DECIMAL_NUMERIC_PROGRAM_DATA;
    return state;
  }
  if (is_scpi_whitespace(c)) {
    if (!rules.programData) return unexpectedCharacter(token);
    whiteSpace();
    token = WHITE_SPACE;
    return 0;
  }
  switch (c) {
    case '@':
      if (!rules.at) break;
      token = AT;
      return 0;
    case '#':
      if (!rules.programData) break;
      return hashData(token);
    case '"':
    case '\'':
      if (!rules.programData) break;
      token = STRING_PROGRAM_DATA;
      return StringProgramData(c);
    case '(':
      if (rules.parenthesis == Rules::PARENTHESIS_TOKENS) {
        token = PAR_OPEN;
        return 0;
      }
      token = EXPRESSION_PROGRAM_DATA;
      return ExpressionProgramData();
    case ')':
      if (rules.parenthesis != Rules::PARENTHESIS_TOKENS) break;
      token = PAR_CLOSE;
      return 0;
    default:
      break;
  }
  return unexpectedCharacter(token);
}

ExState ScannerBase::hashData(Token& token) {
  const int c = input();
  if (IsDigit(c)) {
    token = ARBITARY_BLOCK_PROGRAM_DATA;
    return ArbitaryBlockProgramData(c);
  }
  switch (c) {
    case 'H': case 'h': case 'Q': case 'q': case 'B': case 'b':
      token = NON_DECIMAL_NUMERIC_PROGRAM_DATA;
      return NonDecimalNumericProgramData(c);
    default:
      return unexpectedCharacter(token);
  }
}

void ScannerBase::SaveContext() {
  savedText_ = text_;
  savedLength_ = length_;
  savedColumn_ = column_;
}

void ScannerBase::RestoreContext() {
  text_ = savedText_ != nullptr ? savedText_ : "";
  length_ = savedLength_;
  column_ = savedColumn_;
  savedText_ = nullptr;
  savedLength_ = 0;
  savedColumn_ = 0;
}

Dstring ScannerBase::getTokenString(Token token) {
  const int index = static_cast<int>(token);
  return Dstring(index >= 0 && index < kTokenCount ? kTokenNames[index] : "UNKNOWN");
}

Dstring ScannerBase::getStringBeforeColumn(unsigned long n) const {
  const unsigned long end = column_ < length_ ? column_ : length_;
  const unsigned long count = n < end ? n : end;
  Dstring context;
  if (end > n) context += "...";
  context.appendbin(text_ + end - count, count);
  if (end < length_) context += "...";
  return context;
}

ExState ScannerBase::reportUnexpectedToken(Token token) {
  loader_->ConditionToken("PARSER_UNEXPECTED_TOKEN");
  loader_->ConditionArgument(getTokenString(token));
  loader_->ConditionArgument(column_);
  loader_->ConditionArgument(getStringBeforeColumn(20));
  loader_->ConditionDone();
  return 2;
}
