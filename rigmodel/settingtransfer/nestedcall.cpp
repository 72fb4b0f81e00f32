// nestedcall.cpp - nested calls of the meta application on an instrument handle
#include "nestedcall.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"
#include "rigmodel/clientlock.h"
#include "rigmodel/errorqueue.h"

// Runs one command for a client through the parser and hands back its state, its answer and the
// conditions it raised. RunCommand takes the same path and drops the answer.
int NestedCall(int client, const std::string& command, std::string& answer, ParserClass& parser,
               ParserApplication& application, ConditionList& conditions) {
  ConditionList* queued = application.ClientErrors(client);
  const unsigned long first = queued != nullptr ? queued->length() : 0;
  Dstring response;
  int state;
  {
    // The scope ends with this block, so waiting is refused for the nested call alone.
    ClientLock::NoWaitScope noWait;
    state = parser.RecallCall(client, kMetaCallerTag, Dstring(command.c_str()), response);
  }
  answer.assign(response.c_str(), response.length());
  if (queued != nullptr) {
    // Entries below first were queued before this call and stay. Each removal moves the next entry
    // to first, so the index stands still: with first 2 and length 4, two entries move in their
    // order.
    while (queued->length() > first) {
      conditions.append((*queued)[first]);
      queued->remove(first);
    }
  }
  if (state < 0) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("MEAS_ACCESS_ERROR");
    loader.ConditionArgument(GetErrorText(state));
    loader.ConditionDone();
  }
  return state;
}

int RunCommand(int client, const std::string& command, ParserClass& parser, ParserApplication& application,
               ConditionList& conditions) {
  std::string discarded;
  return NestedCall(client, command, discarded, parser, application, conditions);
}
