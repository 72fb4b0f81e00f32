// parseroutput.h - reads SCPI response text back into parcels of typed values, one unit at a time
#pragma once

#include "basetypes/conditionlistloader.h"
#include "basetypes/exstate.h"
#include "parser/scanners.h"

class DataParcel;

// Takes an instrument's answer apart without knowing its layout: each
// response message unit (units are separated by ';') becomes one parcel.
// A unit with a header gives the header text as item 0 (":SOUR:VOLT",
// "*IDN"), then one item per data element: NR1 numbers as DIintT, NR2 and
// NR3 as DIdoubleT, non-decimal numbers as DIuintT, strings, blocks and
// words as DIstringT.
//   ParserOutput reader(answer, conditions);   // answer outlives the reader
//   DataParcel unit;
//   while (reader.Parse(unit) == 0) use(unit);
class ParserOutput {
public:
  ParserOutput(const Dstring& response, ConditionList& conditions);
  ~ParserOutput();
  ParserOutput(const ParserOutput&) = delete;
  ParserOutput& operator=(const ParserOutput&) = delete;

  // Reads another text from its start.
  void adoptString(const Dstring& response);

  // Empties unit and reads the next unit into it. 0: a unit was read (empty
  // for an empty text); 1: the previous unit ended the text; -1: an error
  // was reported, unit holds what was read before it.
  int Parse(DataParcel& unit);

private:
  ExState ResponseHeader(DataParcel& unit);
  ExState ResponseDataList(DataParcel& unit);
  // Appends the data element of the current token; other tokens are reported.
  ExState appendData(DataParcel& unit);
  ExState read();

  ConditionListLoader loader_;  // before the scanner, which reports through it
  ScannerOutput scanner_;
  ScannerBase::Token token_;
  int ended_;
};
