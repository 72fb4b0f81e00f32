// convertarguments.cpp - program data after a header into the typed argument parcel
#include <algorithm>

#include "parser/commandcontext.h"
#include "parser/formatcursors.h"
#include "parser/parserclass.h"

namespace {

using P = ParserClass;
using S = ScannerBase;

// The token's bytes as the argument, written over the own buffer of a string argument before, so
// that neither the argument nor the scanner needs a new buffer for every message.
void SetBytes(DataItem& item, const Dstring& bytes) {
  if (item.ValueType() != DIstringT) item.SetValue(Dstring());
  item.s().setbin(bytes.c_str(), bytes.length());
}

}  // namespace

ExState CommandContext::ConvertArguments(int query, ParseTree* node) {
  argumentCount = 0;
  StartFormats(node);
  ExState state = 0;
  // Program data is separated from the header by whitespace; a header
  // followed directly by anything else has no arguments here.
  const bool separated = currentToken == S::WHITE_SPACE;
  if (separated) state = ReadToken();
  if (!separated || currentToken == S::PROGRAM_MESSAGE_TERMINATOR ||
      currentToken == S::SEMICOLONE) {
    if (!ParametersRequired(node, query)) return state;
    loader.ConditionToken("PARSER_ARGUMENTS_MISSING");
    return ReportAtColumn();
  }
  arguments[0].SetTag(Dstring());
  formatLetters.reset();  // its buffer stays once the tag of the arguments before let go of it
  if (state >= 2) return state;
  for (;;) {
    state = Worse(state, ConvertOne(query));
    ++argumentCount;
    if (state >= 2) return state;
    state = Worse(state, ReadToken());
    if (state < 2 && currentToken == S::WHITE_SPACE) state = Worse(state, ReadToken());
    if (state >= 2 || currentToken != S::COMMA) break;
    state = Worse(state, ReadToken());
    if (state < 2 && currentToken == S::WHITE_SPACE) state = Worse(state, ReadToken());
    if (state >= 2) return state;
  }
  if (state >= 2) return state;
  if (MoreParametersRequired(query)) {
    loader.ConditionToken("PARSER_ARGUMENTS_MISSING");
    return ReportAtColumn();
  }
  arguments.length(static_cast<unsigned long>(argumentCount));
  arguments[0].SetTag(formatLetters);
  return state;
}

// Converts the current token into argument argumentCount.
ExState CommandContext::ConvertOne(int query) {
  DataItem& item = arguments[static_cast<unsigned long>(argumentCount)];
  switch (currentToken) {
    case S::DECIMAL_NUMERIC_PROGRAM_DATA: {
      long words = -1;
      ExState state = 0;
      switch (NextInputFormat(query, P::IN_DECIMAL, nullptr, words, formatLetters)) {
        case P::DT_INT32:
          item.SetValue(scanner.getDoubleAsInt32(state));
          return state;
        case P::DT_UINT32: {
          const unsigned long value = scanner.getDoubleAsUint32(state);
          item.SetValue(value);
          // A number given for a parameter whose other alternative is an
          // enumeration must be one of the words' indexes.
          if (words == -1 || state >= 2 || value < static_cast<unsigned long>(words)) return state;
          loader.ConditionToken("PARSER_ENUM_OUT_OF_RANGE");
          loader.ConditionArgument(value);
          loader.ConditionArgument(words - 1);
          return ReportAtColumn();
        }
        case P::DT_FLOAT:
          item.SetValue(scanner.getDoubleAsFloat(state));
          return state;
        case P::DT_DOUBLE:
          item.SetValue(scanner.getDouble());
          return state;
        default:
          return ReportInvalidArgument();
      }
    }
    case S::NON_DECIMAL_NUMERIC_PROGRAM_DATA:
      if (NextInputFormatKind(query, P::IN_NON_DECIMAL, formatLetters) != P::DT_UINT32)
        return ReportInvalidArgument();
      item.SetValue(scanner.getUint32());
      return 0;
    case S::STRING_PROGRAM_DATA: {
      const int type = NextInputFormatKind(query, P::IN_STRING, formatLetters);
      if (type == P::DT_STRING) {
        SetBytes(item, scanner.getDstring());
        return 0;
      }
      // A string of hexadecimal digits may stand for a block.
      if (type != 0 || NextInputFormatKind(query, P::IN_BLOCK, formatLetters) != P::DT_BINARY)
        return ReportInvalidArgument();
      const ExState state = scanner.convertHexBin();
      if (state < 2) SetBytes(item, scanner.getDstring());
      return state;
    }
    case S::ARBITARY_BLOCK_PROGRAM_DATA:
      if (NextInputFormatKind(query, P::IN_BLOCK, formatLetters) != P::DT_BINARY)
        return ReportInvalidArgument();
      SetBytes(item, scanner.getDstring());
      return 0;
    case S::EXPRESSION_PROGRAM_DATA:
      if (NextInputFormatKind(query, P::IN_EXPRESSION, formatLetters) != P::DT_EXPRESSION)
        return ReportInvalidArgument();
      SetBytes(item, scanner.getDstring());
      return 0;
    case S::PROGRAM_MNEMONIC:
    case S::UNDERLINE_PROGRAM_MNEMONIC: {
      long index = -1;
      const char* word = scanner.getMnemonic();
      switch (NextInputFormat(query, P::IN_CHARACTER, word, index, formatLetters)) {
        case P::DT_UINT32:
          if (index == -1) {
            loader.ConditionToken("PARSER_ENUM_VALUE_NOT_VALID");
            loader.ConditionArgument(word);
            return ReportAtColumn();
          }
          item.SetValue(static_cast<unsigned long>(index));
          return 0;
        case P::DT_STRING:
          item.SetValue(Dstring(word));
          return 0;
        default:
          return ReportInvalidArgument();
      }
    }
    default:
      loader.ConditionToken("PARSER_UNEXPECTED_TOKEN");
      loader.ConditionArgument(S::getTokenString(currentToken));
      return ReportAtColumn();
  }
}
