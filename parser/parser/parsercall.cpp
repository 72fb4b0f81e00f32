// parsercall.cpp - Call and RecallCall: the calling thread's command contexts around one message
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "parser/commandcontext.h"
#include "parser/formatcursors.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"
#include "programmessage.h"
#include "retirednodes.h"
#include "treelock.h"

namespace {

// The command contexts of the calling thread, one per nesting level: a
// message run from inside an application operation (RecallCall) gets a
// context of its own, so the enclosing message continues unchanged.
struct ThreadContexts {
  std::vector<std::unique_ptr<CommandContext>> levels;
  std::size_t depth = 0;  // levels in use by running messages
};

thread_local ThreadContexts contexts;

}  // namespace

int ParserClass::Call(int client, const Dstring& message, Dstring& response) {
  return RunMessage(client, 0, message, response);
}

int ParserClass::RecallCall(int client, int flag, const Dstring& message, Dstring& response) {
  return RunMessage(client, flag, message, response);
}

void ParserClass::ThreadIsTerminating() {
  // Contexts of messages still running on this thread stay.
  contexts.levels.resize(contexts.depth);
}

int ParserClass::RunMessage(int client, int flag, const Dstring& message, Dstring& response) {
  ThreadContexts& thread = contexts;
  if (thread.levels.size() == thread.depth)
    thread.levels.push_back(std::make_unique<CommandContext>());
  CommandContext& context = *thread.levels[thread.depth++];
  const FormatCursors enclosing = GetFormatCursors();
  const std::uint64_t ticket = retired_->Enter();
  context.Reset(message, root_);
  int result = 0;
  {
    ProgramMessage program(context, client, flag, response);
    result = program.Run();
  }
  std::vector<ParseTree*> freeable;
  retired_->Leave(ticket, freeable);
  if (!freeable.empty()) {
    std::unique_lock<std::shared_mutex> lock(TreeLock());
    for (ParseTree* node : freeable) ParseTree::DeleteNode(node);
  }
  SetFormatCursors(enclosing);
  --thread.depth;
  return result;
}
