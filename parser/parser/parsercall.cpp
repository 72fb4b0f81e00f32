// parsercall.cpp - Call and RecallCall: the calling thread's command contexts around one message
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "parser/commandcontext.h"
#include "parser/formatcursors.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"
#include "headercache.h"
#include "programmessage.h"
#include "retirednodes.h"
#include "treelock.h"

namespace {

// The command contexts of the calling thread, one per nesting level: a
// message run from inside an application operation (RecallCall) gets a
// context of its own, so the enclosing message continues unchanged.
struct Level {
  CommandContext context;
  HeaderCache headers;
  MessageReader reader;
  RunningMessage running;
};

struct ThreadContexts {
  std::vector<std::unique_ptr<Level>> levels;
  std::size_t depth = 0;  // levels in use by running messages
};

// A plain pointer needs no guard of its own; the contexts it points to are made on the thread's
// first message and go with the thread.
thread_local ThreadContexts* current = nullptr;

ThreadContexts& Contexts() {
  if (current) return *current;
  thread_local ThreadContexts made;
  current = &made;
  return made;
}

}  // namespace

int ParserClass::Call(int client, const Dstring& message, Dstring& response) {
  return RunMessage(client, 0, message, response);
}

int ParserClass::RecallCall(int client, int flag, const Dstring& message, Dstring& response) {
  return RunMessage(client, flag, message, response);
}

void ParserClass::ThreadIsTerminating() {
  // Contexts of messages still running on this thread stay.
  ThreadContexts& thread = Contexts();
  thread.levels.resize(thread.depth);
}

int ParserClass::RunMessage(int client, int flag, const Dstring& message, Dstring& response) {
  // An empty message has no command: nothing of the trees or the applications to reach.
  if (message.length() == 0) {
    response.reset();
    return 0;
  }
  ThreadContexts& thread = Contexts();
  if (thread.levels.size() == thread.depth) thread.levels.push_back(std::make_unique<Level>());
  // Only a nested message has an enclosing command whose format cursors it must put back; an
  // outermost one leaves them as its last command did, as every command starts its own.
  const bool nested = thread.depth > 0;
  Level& level = *thread.levels[thread.depth++];
  CommandContext& context = level.context;
  const FormatCursors enclosing = nested ? GetFormatCursors() : FormatCursors();
  context.Reset(message, root_);
  int result = 0;
  {
    // Takes the tree lock shared.
    ProgramMessage program(context, level.headers, level.reader, client, flag, response);
    retired_->Enter(level.running);
    result = program.Run();
  }
  std::vector<ParseTree*> freeable;
  retired_->Leave(level.running, freeable);
  if (!freeable.empty()) {
    std::unique_lock<CommandTreeLock> lock(TreeLock());
    for (ParseTree* node : freeable) ParseTree::DeleteNode(node);
  }
  if (nested) SetFormatCursors(enclosing);
  --thread.depth;
  return result;
}
