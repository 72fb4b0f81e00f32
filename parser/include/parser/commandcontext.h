// commandcontext.h - per-thread state of a running program message: scanner, arguments, conditions
#pragma once

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "parser/scanners.h"

class ParseTree;
class ParserApplication;

// What one thread works on while it runs a program message: the command
// scanner over the message, the current token, the converted arguments and
// the conditions of the message. Parameter conversion turns the program data
// after a header into the argument parcel by the node's parameter formats;
// response formatting turns a query's answer parcel into response text by
// the node's response formats.
//
//   CommandContext context;
//   context.scanner.adoptString(text);        // text outlives the scan
//   context.scanner.gettoken(context.currentToken);
//   ...                                        // header resolved to node
//   if (context.ConvertArguments(query, node) < 2) ... context.arguments ...
//
// Every error is reported into conditions; the texts come from the catalogue.
// ParserClass::Call keeps one context per thread (one more per nested
// RecallCall) and adds the state of the message: its handle and application,
// the path of relative headers, the implicit transaction and the result.
class CommandContext {
public:
  CommandContext();
  CommandContext(const CommandContext&) = delete;
  CommandContext& operator=(const CommandContext&) = delete;

  // Converts the program data that follows a header (the current token) by
  // the command (query 0) or query parameter formats of node. With arguments
  // and a result below 2, item i of arguments holds argument i, the parcel's
  // length is their number and item 0's tag holds the format letters; without
  // arguments the parcel is left alone. On return the current token is the
  // first one after the argument list. 2: the command must not run.
  ExState ConvertArguments(int query, ParseTree* node);

  // Appends the answer parcel of a query as response text by the response
  // formats that ConvertArguments positioned for node: values separated by
  // ",", the answer separated from earlier ones by ";". Item 0's string tag
  // may select each value's alternative by its letter. 0, or 2 on failure
  // with the text appended so far left in response.
  ExState FormatResponse(ParseTree* node, const DataParcel& output, Dstring& response);

  // How the header of the current command is executed.
  enum CallMode { NORMAL_CALL = 0, LIST_CALL = 1, SR_CALL = 2, RC_CALL = 3, VC_CALL = 4 };

  // Starts a program message over text (which outlives the message) below root.
  void Reset(const Dstring& text, ParseTree* root);

  ConditionList conditions;
  ConditionListLoader loader;  // reports into conditions
  ScannerCommand scanner;      // reads no text until it adopts a message
  ScannerBase::Token currentToken = ScannerBase::PROGRAM_MESSAGE_TERMINATOR;
  int callMode = NORMAL_CALL;
  // Item 0 the message's handle name (meaningful once handleSettled is set),
  // then one unsigned value per suffix-taking keyword of the path.
  DataParcel suffixValues;
  int handleSettled = 0;  // set when the message's first header settles its handle
  int tooManyHandles = 0;
  int handleMisuse = 0;
  ParserApplication* messageApplication = nullptr;  // bound at the message's handle
  int transactionOpen = 0;
  int result = 0;  // what the message returns
  int outputEnded = 0;  // set by an indefinite block or arbitrary ASCII answer
  // Display form of the message's handle node once item 0 of suffixValues holds it; kept between
  // messages, so that the next message to the same handle need not build it again.
  Dstring handleName;
  // The node handleName was built from, and ParseTree::Generation then.
  const ParseTree* handleNode = nullptr;
  unsigned long handleGeneration = 0;
  DataParcel answer;  // a query's answer parcel, emptied after its formatting
  DataParcel arguments;
  int argumentCount = 0;
  DataParcel noArguments;  // what a command without arguments gets; emptied before each use
  Dstring formatLetters;
  ParseTree* rootNode = nullptr;
  ParseTree* pathNode = nullptr;  // where a header without a leading ':' is resolved
  // The last keyword of the command before, whose parent becomes pathNode
  // when the next command starts; null when pathNode is current.
  ParseTree* lastNamed = nullptr;
  // The optional root child through which the first keyword was found; null
  // when the message named its handle.
  ParseTree* optionalHandleNode = nullptr;

private:
  ExState ConvertOne(int query);
  ExState ReadToken();
  // Finishes a report with the scanner's column and the 20 bytes before it.
  ExState ReportAtColumn();
  ExState ReportInvalidArgument();
};
