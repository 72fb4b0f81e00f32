// scanners.h - the four SCPI scanners: command, response, nested list and channel list
#pragma once

#include "parser/scannerbase.h"

// Reads command program messages: mnemonics, '?', ';', ':', '@' and all kinds
// of program data; every decimal number is DECIMAL_NUMERIC_PROGRAM_DATA and a
// parenthesised text is one EXPRESSION_PROGRAM_DATA token.
class ScannerCommand : public ScannerBase {
public:
  ScannerCommand(const Dstring& text, ConditionListLoader& loader);
  ExState gettoken(Token& token);
};

// Reads instrument responses: as the command scanner without '?' and '@';
// decimal numbers come as NR1, NR2 or NR3.
class ScannerOutput : public ScannerBase {
public:
  ScannerOutput(const Dstring& text, ConditionListLoader& loader);
  ExState gettoken(Token& token);
};

// Reads nested value lists: letter mnemonics, ',', numbers by kind, strings,
// blocks, whitespace and each parenthesis as a token of its own.
class ScannerExpression : public ScannerBase {
public:
  ScannerExpression(const Dstring& text, ConditionListLoader& loader);
  ExState gettoken(Token& token);
};

// Reads channel lists: '(', ')', '@', ':', ',' and runs of digits as
// PIN_NAME; anything else, blanks included, is an error.
class ScannerChannelList : public ScannerBase {
public:
  ScannerChannelList(const Dstring& text, ConditionListLoader& loader);
  ExState gettoken(Token& token);
};
