// opcodeindex.h - reverse lookup from an application's op code to the node that binds it
#pragma once

#include "containers/rwcollectable.h"

class ParseTree;
class ParserApplication;

// An entry of an op-code index: ordered by op code, sub code and then
// application address; equal when application, op code and sub code are.
// The node is not compared.
class OpcodeTree : public RWCollectable {
public:
  OpcodeTree(ParserApplication* application, int opCode, int subCode, ParseTree* node)
      : application_(application), opCode_(opCode), subCode_(subCode), node_(node) {}

  int compareTo(const RWCollectable* other) const override;
  bool isEqual(const RWCollectable* other) const override;

  ParseTree* Node() const { return node_; }

private:
  ParserApplication* application_;
  int opCode_;
  int subCode_;
  ParseTree* node_;
};

// The process-wide command-binding (query 0) and query-binding indexes.
// Adding keeps an equal entry that is already there, so the first node bound
// stays the one found; removing takes out an entry only when it is node's.
void AddOpcodeEntry(int query, ParserApplication* application, int opCode, int subCode,
                    ParseTree* node);
void RemoveOpcodeEntry(int query, ParserApplication* application, int opCode, int subCode,
                       const ParseTree* node);
// The node bound to {application, op code, sub code}, or null.
ParseTree* FindOpcodeNode(int query, ParserApplication* application, int opCode, int subCode);
