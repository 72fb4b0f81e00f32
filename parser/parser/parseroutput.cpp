// parseroutput.cpp - ParserOutput: response units, headers and data lists
#include "parser/parseroutput.h"

#include <algorithm>

#include "basetypes/dataparcel.h"

namespace {

using S = ScannerBase;


bool IsData(S::Token token) {
  switch (token) {
    case S::DECIMAL_NUMERIC_NR1:
    case S::DECIMAL_NUMERIC_NR2:
    case S::DECIMAL_NUMERIC_NR3:
    case S::NON_DECIMAL_NUMERIC_PROGRAM_DATA:
    case S::STRING_PROGRAM_DATA:
    case S::ARBITARY_BLOCK_PROGRAM_DATA:
      return true;
    default:
      return false;
  }
}

}  // namespace

ParserOutput::ParserOutput(const Dstring& response, ConditionList& conditions)
    : loader_(conditions), scanner_(response, loader_), token_(S::PROGRAM_MESSAGE_TERMINATOR),
      ended_(0) {}

ParserOutput::~ParserOutput() = default;

void ParserOutput::adoptString(const Dstring& response) {
  scanner_.adoptString(response);
  token_ = S::PROGRAM_MESSAGE_TERMINATOR;
  ended_ = 0;
}

ExState ParserOutput::read() { return scanner_.gettoken(token_); }

int ParserOutput::Parse(DataParcel& unit) {
  unit.remove();
  if (ended_) return 1;
  ExState state = read();
  if (state >= 2) return -1;
  switch (token_) {
    case S::PROGRAM_MNEMONIC:
      unit.append(DataItem(Dstring(scanner_.getMnemonic())));
      state = Worse(state, read());
      if (state >= 2) return -1;
      if (token_ == S::COMMA) {
        state = Worse(state, ResponseDataList(unit));  // the word was the first element
      } else if (token_ != S::PROGRAM_MESSAGE_TERMINATOR && token_ != S::SEMICOLONE) {
        state = Worse(state, ResponseHeader(unit));  // the word began a header
      }
      break;
    case S::COLON:
    case S::UNDERLINE_PROGRAM_MNEMONIC:
    case S::ASTERISK_PROGRAM_MNEMONIC:
      unit.append(DataItem(Dstring()));
      state = Worse(state, ResponseHeader(unit));
      break;
    case S::PROGRAM_MESSAGE_TERMINATOR:
      break;
    default:
      if (!IsData(token_)) {
        scanner_.reportUnexpectedToken(token_);
        return -1;
      }
      state = Worse(state, ResponseDataList(unit));
      break;
  }
  if (state >= 2) return -1;
  if (token_ == S::PROGRAM_MESSAGE_TERMINATOR) {
    ended_ = 1;
    return 0;
  }
  if (token_ == S::SEMICOLONE) return 0;
  scanner_.reportUnexpectedToken(token_);
  return -1;
}

// The header text grows in the parcel's last item.
ExState ParserOutput::ResponseHeader(DataParcel& unit) {
  Dstring& header = unit[unit.length() - 1].s();
  ExState state = 0;
  if (header.length() == 0 && token_ == S::ASTERISK_PROGRAM_MNEMONIC) {
    header += scanner_.getMnemonic();
    state = read();
    if (state >= 2) return state;
  } else {
    while (token_ == S::COLON) {
      header += ':';
      state = Worse(state, read());
      if (state >= 2) return state;
      if (token_ != S::PROGRAM_MNEMONIC) return scanner_.reportUnexpectedToken(token_);
      header += scanner_.getMnemonic();
      state = Worse(state, read());
      if (state >= 2) return state;
    }
  }
  if (token_ != S::WHITE_SPACE) return scanner_.reportUnexpectedToken(token_);
  state = Worse(state, read());
  if (state >= 2) return state;
  if (!IsData(token_) && token_ != S::PROGRAM_MNEMONIC) return scanner_.reportUnexpectedToken(token_);
  return Worse(state, ResponseDataList(unit));
}

// Data elements separated by commas, without whitespace between them.
ExState ParserOutput::ResponseDataList(DataParcel& unit) {
  ExState state = 0;
  if (token_ == S::COMMA) {
    state = read();
    if (state >= 2) return state;
  }
  for (;;) {
    state = Worse(state, appendData(unit));
    if (state >= 2) return state;
    state = Worse(state, read());
    if (state >= 2 || token_ != S::COMMA) return state;
    state = Worse(state, read());
    if (state >= 2) return state;
  }
}

ExState ParserOutput::appendData(DataParcel& unit) {
  ExState state = 0;
  switch (token_) {
    case S::DECIMAL_NUMERIC_NR1: {
      const long value = scanner_.getDoubleAsInt32(state);
      if (state < 2) unit.append(DataItem(value));
      return state;
    }
    case S::DECIMAL_NUMERIC_NR2:
    case S::DECIMAL_NUMERIC_NR3:
      unit.append(DataItem(scanner_.getDouble()));
      return 0;
    case S::NON_DECIMAL_NUMERIC_PROGRAM_DATA:
      unit.append(DataItem(scanner_.getUint32()));
      return 0;
    case S::STRING_PROGRAM_DATA:
    case S::ARBITARY_BLOCK_PROGRAM_DATA:
      unit.append(DataItem(scanner_.getDstring()));
      return 0;
    case S::PROGRAM_MNEMONIC:
      unit.append(DataItem(Dstring(scanner_.getMnemonic())));
      return 0;
    default:
      return scanner_.reportUnexpectedToken(token_);
  }
}
