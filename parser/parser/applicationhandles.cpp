// applicationhandles.cpp - registering, aliasing and removing application handles; dead clients
#include <cstring>
#include <mutex>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "handlelookup.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"
#include "treelock.h"

namespace {

// Handle bindings carry op code and sub code -1, so they never enter the
// op-code indexes, and the owning client in the mask.
constexpr int kHandleCode = -1;

// Finishes the condition the caller started with the handle's name.
ExState ReportName(ConditionListLoader& loader, const Dstring& name) {
  loader.ConditionArgument(name);
  loader.ConditionDone();
  return 2;
}

// A handle must not read as a call-mode keyword or end in a digit, which
// would be taken for a numeric suffix: 0, or PARSER_INVALID_HANDLE and 2.
ExState ValidateHandleName(const Dstring& handle, ConditionList& conditions) {
  static const char* const reserved[] = {"L", "LIST", "VC", "RC", "SR"};
  const unsigned long length = handle.length();
  bool valid = length > 0 && (handle[length - 1] < '0' || handle[length - 1] > '9');
  for (const char* word : reserved) valid = valid && std::strcmp(handle.c_str(), word) != 0;
  if (valid) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("PARSER_INVALID_HANDLE");
  return ReportName(loader, handle);
}

void BindHandle(ParseTree* node, ParserApplication* application, int client) {
  node->Bind(0, application, kHandleCode, kHandleCode, client);
  node->Bind(1, application, kHandleCode, kHandleCode, client);
}

ParserApplication* HandleApplication(const ParseTree* node, int& owner) {
  ParserApplication* application = nullptr;
  int opCode = 0;
  int subCode = 0;
  node->GetBinding(0, application, opCode, subCode, owner);
  return application;
}

}  // namespace

ExState ParserClass::RegisterApplicationHandle(int client, const Dstring& handle,
                                               ParserApplication* application, int flag,
                                               ConditionList& conditions) {
  if (ValidateHandleName(handle, conditions) >= 2) return 2;
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  if (FindRegisteredHandle(root_, handle)) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("PARSER_HANDLE_EXISTS");
    return ReportName(loader, handle);
  }
  BindHandle(new ParseTree(root_, handle.c_str(), flag, 0), application, client);
  return 0;
}

ExState ParserClass::RegisterAlterApplicationHandle(int client, const Dstring& existing,
                                                    const Dstring& alias,
                                                    ConditionList& conditions) {
  if (ValidateHandleName(alias, conditions) >= 2) return 2;
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  ParseTree* aliased = FindRegisteredHandle(root_, existing);
  if (!aliased) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("PARSER_HANDLE_NOT_FOUND");
    return ReportName(loader, existing);
  }
  if (FindRegisteredHandle(root_, alias)) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("PARSER_HANDLE_EXISTS");
    return ReportName(loader, alias);
  }
  int owner = 0;
  ParserApplication* application = HandleApplication(aliased, owner);
  BindHandle(ParseTree::NewAlias(aliased, alias.c_str()), application, client);
  return 0;
}

ExState ParserClass::UnregisterApplicationHandle(int /*client: applications decide*/,
                                                 const Dstring& handle, ConditionList& conditions) {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  ParseTree* node = FindRegisteredHandle(root_, handle);
  if (!node) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("PARSER_HANDLE_NOT_FOUND");
    return ReportName(loader, handle);
  }
  RemoveNode(node);
  refNode_ = nullptr;
  return 0;
}

void ParserClass::ClientDied(int client) {
  // The first three shared handles name the applications that hear of every
  // handle of the client; the tree is read under the lock and the
  // applications are called without it, since they unregister handles.
  ParserApplication* shared[3] = {nullptr, nullptr, nullptr};
  Dstring secondSharedName;
  {
    std::shared_lock<CommandTreeLock> lock(TreeLock());
    int found = 0;
    for (ParseTree* node = root_->FirstChildNode(); node && found < 3; node = node->NextNode()) {
      int owner = 0;
      ParserApplication* application = HandleApplication(node, owner);
      if (owner != 0) continue;
      if (found == 1) secondSharedName = node->Mnemonic().DisplayForm();
      shared[found++] = application;
    }
    if (found < 3) {
      shared[2] = shared[1];
      shared[1] = nullptr;
      secondSharedName = "";
    }
  }
  const auto notify = [&](ParserApplication* own, const Dstring& name) {
    if (shared[2]) shared[2]->ClientDied(client, name);
    if (own) own->ClientDied(client, name);
    if (shared[0]) shared[0]->ClientDied(client, name);
  };

  // Each handle is announced once, even when its application keeps it.
  std::vector<Dstring> announced;
  for (bool firstWalk = true;; firstWalk = false) {
    ParserApplication* application = nullptr;
    Dstring name;
    {
      std::shared_lock<CommandTreeLock> lock(TreeLock());
      ParseTree* node = root_->FirstChildNode();
      if (!firstWalk && node) node = node->NextNode();
      for (; node; node = node->NextNode()) {
        int owner = 0;
        ParserApplication* candidate = HandleApplication(node, owner);
        const Dstring candidateName(node->Mnemonic().DisplayForm());
        if (owner != client) continue;
        bool seen = false;
        for (const Dstring& done : announced) seen = seen || done == candidateName;
        if (seen) continue;
        application = candidate;
        name = candidateName;
        break;
      }
    }
    if (name.length() == 0) break;
    announced.push_back(name);
    notify(application, name);
  }
  if (announced.empty() && shared[1]) notify(shared[1], secondSharedName);
}
