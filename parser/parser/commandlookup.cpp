// commandlookup.cpp - header text to binding (Compile) and binding back to header text
// (ConstructCommand)
#include <cctype>
#include <mutex>
#include <string>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "handlelookup.h"
#include "nodenotfound.h"
#include "parser/opcodeindex.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"
#include "treelock.h"

namespace {

std::string UpperCase(const char* begin, const char* end) {
  std::string text(begin, end);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A suffix value as the header writes it; other kinds than numbers give 0.
unsigned long SuffixOf(const DataItem& item) {
  unsigned long value = 0;
  if (item.GetValue(value) == 0) return value;
  long signedValue = 0;
  if (item.GetValue(signedValue) == 0) return static_cast<unsigned long>(signedValue);
  return 0;
}

}  // namespace

ExState ParserClass::Compile(int client, const Dstring& header, ParserApplication*& application,
                             int& opcode, int& subcode, int& mask, DataParcel& suffixValues,
                             ConditionList& conditions) {
  std::shared_lock<CommandTreeLock> lock(TreeLock());
  const char* const text = header.c_str();
  const char* at = *text == ':' ? text + 1 : text;
  ParseTree* node = root_;
  for (bool first = true; *at && *at != '?'; first = false) {
    const char* end = at;
    while (*end && *end != ':' && *end != '?') ++end;
    const std::string keyword = UpperCase(at, end);
    ParseTree* optionalChild = nullptr;
    ParseTree* found = first ? FindNamedHandle(node, std::string(at, end).c_str(), client) : nullptr;
    if (!found) found = node->FindChild(keyword.c_str(), suffixValues, optionalChild);
    if (!found) return ReportNodeNotFound(conditions, header, keyword.c_str());
    if (first) {
      // The first keyword settles the handle, as in command execution.
      ParserApplication* handleApplication = nullptr;
      int handleCode = 0;
      int owner = 0;
      (optionalChild ? optionalChild : found)
          ->GetBinding(0, handleApplication, handleCode, handleCode, owner);
      if (owner != 0 && owner != client) {
        ConditionListLoader loader(conditions);
        loader.ConditionToken("PARSER_HANDLE_MISUSE");
        loader.ConditionArgument(static_cast<unsigned long>(end - text));
        loader.ConditionArgument(header);
        loader.ConditionDone();
        return 2;
      }
    }
    node = found;
    at = *end == ':' ? end + 1 : end;
  }
  int foundOpcode = 0;
  int foundSubcode = 0;
  int foundMask = 0;
  ParseTree* endNode = nullptr;
  application = node->FindFunction(*at == '?', foundOpcode, foundSubcode, foundMask, endNode);
  if (application) {
    opcode = foundOpcode;
    subcode = foundSubcode;
    mask = foundMask;
  }
  return 0;
}

Dstring ParserClass::ConstructCommand(const Dstring& handle, int opcode, int subcode,
                                      const DataParcel& suffixValues, int query) {
  std::shared_lock<CommandTreeLock> lock(TreeLock());
  ConditionList discarded;
  ParseTree* handleNode = nullptr;
  if (FindRefNode(handle.c_str(), root_, handleNode, discarded) >= 2) return Dstring();
  ParserApplication* application = nullptr;
  int handleCode = 0;
  int owner = 0;
  handleNode->GetBinding(query, application, handleCode, handleCode, owner);
  const ParseTree* node = FindOpcodeNode(query ? 1 : 0, application, opcode, subcode);
  if (!node) return Dstring();

  // From the bound node up to the handle level (an alias handle's commands
  // hang below the handle it aliases), the last suffix value belonging to
  // the deepest suffix-taking keyword.
  std::vector<std::string> pieces;
  long remaining = static_cast<long>(suffixValues.length());
  for (; node != handleNode && node->ParentNode() && node->ParentNode()->ParentNode();
       node = node->ParentNode()) {
    if (!node->TakesSuffix() && node->IsOptional()) continue;
    std::string piece = ":";
    piece += node->Mnemonic().ShortForm();
    // A keyword without a given value is written bare, which reads as 1.
    if (node->TakesSuffix() && --remaining >= 0)
      piece += std::to_string(SuffixOf(suffixValues[static_cast<unsigned long>(remaining)]));
    pieces.push_back(piece);
  }
  std::string text;
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) text += *piece;
  // The query form is written as a query is sent.
  if (query) text += '?';
  return Dstring(text.c_str());
}
