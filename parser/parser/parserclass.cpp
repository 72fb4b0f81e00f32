// parserclass.cpp - the parser's tree: reference paths, tree building and removal
#include "parser/parserclass.h"

#include <cstring>
#include <mutex>
#include <string>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "nodenotfound.h"
#include "parser/parsetree.h"
#include "retirednodes.h"
#include "treelock.h"

namespace {

ExState ReportNoReferenceNode(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("PARSER_NO_REF_NODE");
  loader.ConditionDone();
  return 2;
}

}  // namespace

ParserClass::ParserClass() : retired_(new RetiredNodes) {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  root_ = new ParseTree();
}

ParserClass::~ParserClass() {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  ParseTree::DeleteNode(root_);
  for (ParseTree* node : retired_->TakeAll()) ParseTree::DeleteNode(node);
  delete retired_;
}

ExState ParserClass::FindRefNode(const char* path, ParseTree* start, ParseTree*& out,
                                 ConditionList& conditions) const {
  const char* rest = path ? path : "";
  if (*rest == ':' || *rest == '\0') {
    out = root_;
    if (*rest == ':') ++rest;
  } else if (!start) {
    return ReportNoReferenceNode(conditions);
  } else if (std::strcmp(rest, "..") == 0) {
    out = start->ParentNode();
    rest += 2;
  } else {
    out = start;
  }
  DataParcel discarded;
  while (*rest) {
    const char* end = std::strchr(rest, ':');
    const std::string keyword = end ? std::string(rest, end) : std::string(rest);
    ParseTree* optionalChild = nullptr;
    ParseTree* child = out->FindChild(keyword.c_str(), discarded, optionalChild);
    if (!child) return ReportNodeNotFound(conditions, Dstring(path), keyword.c_str());
    out = child;
    rest = end ? end + 1 : rest + keyword.size();
  }
  if (out) return 0;
  // ".." applied to the root.
  return ReportNodeNotFound(conditions, Dstring(path), "");
}

void ParserClass::RemoveNode(ParseTree* node) {
  ParseTree::Retire(node);
  if (!retired_->Keep(node)) ParseTree::DeleteNode(node);
}

ExState ParserClass::SetRefNode(const char* path, ConditionList& conditions) {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  ParseTree* found = nullptr;
  const ExState state = FindRefNode(path, refNode_, found, conditions);
  if (state < 2) refNode_ = found;
  return state;
}

ExState ParserClass::AddNode(const char* mnemonic, int optional, int suffix,
                             ConditionList& conditions) {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  if (!refNode_) return ReportNoReferenceNode(conditions);
  new ParseTree(refNode_, mnemonic, optional, suffix);
  return 0;
}

ExState ParserClass::SetFunction(FunctionType type, ParserApplication* application, int opcode,
                                 int subcode, int mask, ConditionList& conditions) {
  if (opcode < 0 || subcode < 0) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("PARSER_INVALID_OPCOD");
    loader.ConditionArgument(opcode);
    loader.ConditionArgument(subcode);
    loader.ConditionDone();
    return 2;
  }
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  if (!refNode_) return ReportNoReferenceNode(conditions);
  refNode_->Bind(type != COMMAND_FUNCTION, application, opcode, subcode, mask);
  return 0;
}

ExState ParserClass::AddInputFormat(ParameterType type, InFormat format, const char* mnemonics,
                                    DataType dataType, ConditionList& conditions) {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  if (!refNode_) return ReportNoReferenceNode(conditions);
  if (refNode_->AddInputFormat(type, format, dataType, mnemonics)) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("PARSER_INVALID_PARAMETER_TYPE");
  loader.ConditionArgument(static_cast<int>(type));
  loader.ConditionDone();
  return 2;
}

ExState ParserClass::AddOutputFormat(ParameterType type, OutFormat format, const char* mnemonics,
                                     ConditionList& conditions) {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  if (!refNode_) return ReportNoReferenceNode(conditions);
  refNode_->AddOutputFormat(type, format, mnemonics);
  return 0;
}

ExState ParserClass::RemoveLanguageTree(const char* path, ConditionList& conditions) {
  std::unique_lock<CommandTreeLock> lock(TreeLock());
  ParseTree* found = nullptr;
  const ExState state = FindRefNode(path, refNode_, found, conditions);
  refNode_ = nullptr;
  if (state >= 2) return state;
  if (found != root_) {
    RemoveNode(found);
    return state;
  }
  // The parser keeps its root; everything below it goes.
  while (ParseTree* child = root_->FirstChildNode()) RemoveNode(child);
  return state;
}

int ParserClass::Exists(const char* path) {
  std::shared_lock<CommandTreeLock> lock(TreeLock());
  ConditionList discarded;
  ParseTree* found = nullptr;
  return FindRefNode(path, refNode_, found, discarded) < 2 && found ? 1 : 0;
}
