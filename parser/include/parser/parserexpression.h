// parserexpression.h - reads nested-list text into a LispList or a flat parcel
#pragma once

#include "basetypes/conditionlistloader.h"
#include "basetypes/exstate.h"
#include "parser/scanners.h"

class DataItem;
class DataParcel;
class LispList;

// Reads "(1,(2.5d,ON),'text')": integers (NR1) become DIintT, numbers with
// a point or exponent DIfloatT, non-decimal numbers DIuintT, unless a kind
// mark follows directly (D double, F float, I/I2/I4 integer, U/U2/U4
// unsigned). Words, strings and blocks become string atoms tagged 1, 2 and 3.
//   ParserExpression reader(text, conditions);   // text outlives the reader
//   LispList value;
//   if (reader.Parse(value) == 0) ...
// Each text is read once; adoptString gives a new one.
class ParserExpression {
public:
  // The reader descends one level per parenthesis and the text comes from
  // clients: lists nested deeper than this give PARSER_NESTING_TOO_DEEP.
  static constexpr int kMaxDepth = 64;

  ParserExpression(const Dstring& text, ConditionList& conditions);
  ~ParserExpression();
  ParserExpression(const ParserExpression&) = delete;
  ParserExpression& operator=(const ParserExpression&) = delete;

  void adoptString(const Dstring& text);

  // The text into list (emptied first), nesting kept. 0, or -1 when an
  // error was reported; list then holds what was read before it.
  int Parse(LispList& list);
  // The same into parcel, nested lists flattened into their atoms.
  int Parse(DataParcel& parcel);

private:
  struct Target;

  int Parse(LispList* list, DataParcel* parcel, bool toList);
  ExState ParseExpression(Target& target, int depth);
  ExState ParseDataList(Target& target, int depth);
  ExState ParseData(Target& target, int depth);
  ExState ParseNumber(Target& target);
  // The number of the current token with its kind mark, read into atom;
  // stored is false when a word that is no mark follows the number.
  ExState ParseJustANumber(DataItem& atom, bool& stored);
  ExState read();

  ConditionListLoader loader_;  // before the scanner, which reports through it
  ScannerExpression scanner_;
  ScannerBase::Token token_;
};
