// programmessage.h - runs one program message against the command tree for ParserClass::Call
#pragma once

#include <shared_mutex>

#include "basetypes/exstate.h"
#include "treelock.h"

class CommandContext;
class Dstring;
class HeaderCache;
class ParserApplication;
class ParseTree;

// One program message on one command context: headers are resolved from the
// handle nodes down, parameters converted, set commands gathered in the
// implicit transaction, queries answered into the response, and the errors
// handed to an application at the end. The tree lock is held shared while
// the tree is read and let go while an application runs, so that the
// application may register or remove handles; it is taken again only when
// the next header is resolved (a query's answer is formatted without it), so
// that a message of one command takes it once. Hidden in the library, which alone runs
// messages, so that the calls between its parts bind there directly.
class [[gnu::visibility("hidden")]] ProgramMessage {
public:
  // reader is the context's own hold on the tree lock.
  ProgramMessage(CommandContext& context, HeaderCache& headers, MessageReader& reader, int client,
                 int flag, Dstring& response);
  ProgramMessage(const ProgramMessage&) = delete;
  ProgramMessage& operator=(const ProgramMessage&) = delete;

  // Runs the message the context was reset for; returns its result code.
  int Run();

private:
  // What the keywords of one header reached.
  struct Header {
    ParseTree* named = nullptr;   // the last node the header named
    bool reachedCommand = false;  // false while only a handle was named
    bool query = false;
  };

  // The steps of a command, each called from one place, go inline into Run: a short message
  // would otherwise spend a good part of its time entering and leaving them.
  [[gnu::always_inline]] inline ExState Command();
  ExState ReadCallMode();
  [[gnu::always_inline]] inline ExState ResolveKeywords(ParseTree* start, Header& header);
  // generation: ParseTree::Generation() as ResolveKeywords read it.
  [[gnu::always_inline]] inline ExState SettleHandle(ParseTree* handleNode,
                                                     unsigned long generation);
  [[gnu::always_inline]] inline ExState Execute(const Header& header);
  // The SR, RC and VC calls and their answers, out of Execute's way, which runs every command.
  [[gnu::noinline]] void CallOtherMode(ParserApplication& application, int opCode, int subCode);
  void CompleteTransaction();
  [[gnu::always_inline]] inline void EndMessage(ExState state);
  // Runs an application operation with the tree lock let go and merges its
  // number into the result.
  template <class Operation>
  void Outside(Operation operation);
  // Takes the tree lock again if an application operation let it go.
  void Inside();

  ExState Next();
  ExState ReportUnexpectedToken();
  // Finish the condition whose token the caller started: the keyword just
  // read (ReportAtKeyword only), the column and the text before it.
  ExState ReportAtKeyword();
  ExState ReportAtColumn();

  CommandContext& context_;
  HeaderCache& headers_;
  const int client_;
  const int flag_;
  Dstring& response_;
  std::shared_lock<MessageReader> lock_;
};
