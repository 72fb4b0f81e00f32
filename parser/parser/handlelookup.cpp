// handlelookup.cpp - the rules by which a name finds a handle node below the root
#include "handlelookup.h"

#include <cstring>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "parser/parsetree.h"

namespace {

bool SameUpperCase(const char* name, const char* typed) {
  for (; *name && *typed; ++name, ++typed)
    if (*name != (*typed >= 'a' && *typed <= 'z' ? *typed - 'a' + 'A' : *typed)) return false;
  return *name == *typed;
}

bool NamedExactly(const ParseTree* node, const char* name) {
  return std::strcmp(node->Mnemonic().DisplayForm(), name) == 0;
}

int OwnerOf(const ParseTree* node) {
  ParserApplication* application = nullptr;
  int opCode = 0;
  int subCode = 0;
  int owner = 0;
  node->GetBinding(0, application, opCode, subCode, owner);
  return owner;
}

}  // namespace

ParseTree* FindNamedHandle(ParseTree* root, const char* typed, int client) {
  ParseTree* usable = nullptr;
  for (ParseTree* node = root->FirstChildNode(); node; node = node->NextNode()) {
    if (!SameUpperCase(node->Mnemonic().Name(), typed)) continue;
    if (NamedExactly(node, typed)) return node;
    const int owner = OwnerOf(node);
    if (!usable && (owner == 0 || owner == client)) usable = node;
  }
  return usable;
}

ParseTree* FindRegisteredHandle(ParseTree* root, const Dstring& handle) {
  for (ParseTree* node = root->FirstChildNode(); node; node = node->NextNode())
    if (NamedExactly(node, handle.c_str())) return node;
  DataParcel discarded;
  ParseTree* optionalChild = nullptr;
  ParseTree* found = root->FindChild(handle.c_str(), discarded, optionalChild);
  const bool otherCase = found && found->ParentNode() == root &&
                         SameUpperCase(found->Mnemonic().Name(), handle.c_str());
  return otherCase ? nullptr : found;
}
