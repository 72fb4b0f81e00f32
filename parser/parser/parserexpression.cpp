// parserexpression.cpp - ParserExpression: the nested-list grammar, kind marks and number conversions
#include "parser/parserexpression.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "basetypes/dataparcel.h"
#include "parser/lisplist.h"

namespace {

using S = ScannerBase;


// Integer kinds keep to 32 bits: numbers beyond saturate at the nearest end.
long RoundToInt32(double x) {
  const double rounded = std::trunc(x > 0.0 ? x + 0.5 : x - 0.5);
  return static_cast<long>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

unsigned long RoundToUint32(double x) {
  const double rounded = std::trunc(x + 0.5);
  return static_cast<unsigned long>(std::clamp(rounded, 0.0, 4294967295.0));
}

enum Mark { MARK_NONE, MARK_DOUBLE, MARK_FLOAT, MARK_INT, MARK_UNSIGNED, NOT_A_MARK };

Mark MarkOf(const char* word) {
  static const struct {
    const char* word;
    Mark mark;
  } kMarks[] = {{"D", MARK_DOUBLE}, {"F", MARK_FLOAT},    {"I", MARK_INT},
                {"I2", MARK_INT},   {"I4", MARK_INT},     {"U", MARK_UNSIGNED},
                {"U2", MARK_UNSIGNED}, {"U4", MARK_UNSIGNED}};
  for (const auto& entry : kMarks) {
    if (std::strcmp(word, entry.word) == 0) return entry.mark;
  }
  return NOT_A_MARK;
}

}  // namespace

// Where atoms go: into a list (nesting kept) or into a parcel (flattened).
struct ParserExpression::Target {
  LispList* list;
  DataParcel* parcel;

  void append(const DataItem& atom) {
    if (list != nullptr) {
      list->append(atom);
    } else {
      parcel->append(atom);
    }
  }
};

ParserExpression::ParserExpression(const Dstring& text, ConditionList& conditions)
    : loader_(conditions), scanner_(text, loader_), token_(S::PROGRAM_MESSAGE_TERMINATOR) {}

ParserExpression::~ParserExpression() = default;

void ParserExpression::adoptString(const Dstring& text) {
  scanner_.adoptString(text);
  token_ = S::PROGRAM_MESSAGE_TERMINATOR;
}

ExState ParserExpression::read() { return scanner_.gettoken(token_); }

int ParserExpression::Parse(LispList& list) { return Parse(&list, nullptr, true); }

int ParserExpression::Parse(DataParcel& parcel) { return Parse(nullptr, &parcel, false); }

int ParserExpression::Parse(LispList* list, DataParcel* parcel, bool toList) {
  Target target{toList ? list : nullptr, toList ? nullptr : parcel};
  if (toList) {
    list->clear();
  } else {
    parcel->remove();
  }
  ExState state = read();
  if (state >= 2) return -1;
  if (token_ != S::PAR_OPEN) {
    scanner_.reportUnexpectedToken(token_);
    return -1;
  }
  state = Worse(state, ParseExpression(target, 1));
  if (state >= 2) return -1;
  if (token_ != S::PROGRAM_MESSAGE_TERMINATOR) {
    scanner_.reportUnexpectedToken(token_);
    return -1;
  }
  return 0;
}

// "(" data list ")"; the token after the closing parenthesis is read.
ExState ParserExpression::ParseExpression(Target& target, int depth) {
  if (depth > kMaxDepth) {
    loader_.ConditionToken("PARSER_NESTING_TOO_DEEP");
    loader_.ConditionArgument(kMaxDepth);
    loader_.ConditionArgument(scanner_.getColumn());
    loader_.ConditionArgument(scanner_.getStringBeforeColumn(20));
    loader_.ConditionDone();
    return 2;
  }
  ExState state = read();
  if (state >= 2) return state;
  state = Worse(state, ParseDataList(target, depth));
  if (state >= 2) return state;
  if (token_ != S::PAR_CLOSE) return scanner_.reportUnexpectedToken(token_);
  return Worse(state, read());
}

// Items separated by commas; one blank may follow an item and a comma, none
// may follow the opening parenthesis.
ExState ParserExpression::ParseDataList(Target& target, int depth) {
  if (token_ == S::PAR_CLOSE) return 0;
  ExState state = 0;
  for (;;) {
    state = Worse(state, ParseData(target, depth));
    if (state >= 2) return state;
    if (token_ == S::WHITE_SPACE) {
      state = Worse(state, read());
      if (state >= 2) return state;
    }
    if (token_ != S::COMMA) return state;
    state = Worse(state, read());
    if (state >= 2) return state;
    if (token_ == S::WHITE_SPACE) {
      state = Worse(state, read());
      if (state >= 2) return state;
    }
  }
}

ExState ParserExpression::ParseData(Target& target, int depth) {
  switch (token_) {
    case S::PAR_OPEN: {
      LispList list;
      DataParcel parcel;
      Target nested{target.list != nullptr ? &list : nullptr,
                    target.list != nullptr ? nullptr : &parcel};
      const ExState state = ParseExpression(nested, depth + 1);
      if (state >= 2) return state;
      if (target.list != nullptr) {
        target.list->appendlistdestructive(list);
      } else {
        target.parcel->append(parcel);
      }
      return state;
    }
    case S::PROGRAM_MNEMONIC: {
      DataItem atom{Dstring(scanner_.getMnemonic())};
      atom.SetTag(1L);
      target.append(atom);
      return read();
    }
    case S::STRING_PROGRAM_DATA: {
      DataItem atom{scanner_.getDstring()};
      atom.SetTag(2L);
      target.append(atom);
      ExState state = read();
      if (state < 2 && token_ == S::PROGRAM_MNEMONIC) state = Worse(state, read());
      return state;
    }
    case S::ARBITARY_BLOCK_PROGRAM_DATA: {
      DataItem atom{scanner_.getDstring()};
      atom.SetTag(3L);
      target.append(atom);
      return read();
    }
    case S::COMMA:
    case S::PAR_CLOSE:
      target.append(DataItem());  // "(,1)" and "(1,)" hold an empty atom
      return 0;
    default:
      return ParseNumber(target);
  }
}

ExState ParserExpression::ParseNumber(Target& target) {
  DataItem atom;
  bool stored = false;
  const ExState state = ParseJustANumber(atom, stored);
  if (state < 2 && stored) target.append(atom);
  return state;
}

ExState ParserExpression::ParseJustANumber(DataItem& atom, bool& stored) {
  const S::Token kind = token_;
  double number = scanner_.getDouble();
  switch (kind) {
    case S::DECIMAL_NUMERIC_NR1:
    case S::DECIMAL_NUMERIC_NR2:
    case S::DECIMAL_NUMERIC_NR3:
      break;
    case S::NON_DECIMAL_NUMERIC_PROGRAM_DATA:
      number = static_cast<double>(scanner_.getUint32());
      break;
    default:
      return scanner_.reportUnexpectedToken(token_);
  }
  const unsigned long unsignedValue = scanner_.getUint32();
  ExState state = read();
  if (state >= 2) return state;
  Mark mark = MARK_NONE;
  if (token_ == S::PROGRAM_MNEMONIC) {
    mark = MarkOf(scanner_.getMnemonic());
    if (mark == NOT_A_MARK) return state;  // left for the list to report
    state = Worse(state, read());
  }
  switch (mark) {
    case MARK_DOUBLE: atom.d(number); break;
    case MARK_FLOAT: atom.f(static_cast<float>(number)); break;
    case MARK_INT: atom.i(RoundToInt32(number)); break;
    case MARK_UNSIGNED: atom.u(RoundToUint32(number)); break;
    default:
      if (kind == S::DECIMAL_NUMERIC_NR1) {
        atom.i(RoundToInt32(number));
      } else if (kind == S::NON_DECIMAL_NUMERIC_PROGRAM_DATA) {
        atom.u(unsignedValue);
      } else {
        atom.f(static_cast<float>(number));
      }
      break;
  }
  stored = true;
  return state;
}
