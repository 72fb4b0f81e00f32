// header_fuzz.cpp - libFuzzer target: header keywords and program data against a command tree
#include <cstddef>
#include <cstdint>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "parser/commandcontext.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"

namespace {

using P = ParserClass;

// A handle with nodes for every kind of parameter, an optional branch and
// more than ten children, so that both searches run.
ParseTree* BuildTree() {
  ParseTree* root = new ParseTree();
  ParseTree* handle = new ParseTree(root, "FUZZ", 1, 0);
  ParseTree* node = new ParseTree(handle, "NUMBer", 0, 1);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_INT32, nullptr);
  node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_CHARACTER, P::DT_UINT32, "MINimum MAXimum");
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_FLOAT, nullptr);
  node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_OPTIONAL, 0, nullptr);
  node->AddInputFormat(P::QUERY_PARAMETER, P::IN_DECIMAL, P::DT_UINT32, nullptr);
  node->AddInputFormat(P::QUERY_ALTERNATIVE, P::IN_NON_DECIMAL, P::DT_UINT32, nullptr);
  node = new ParseTree(handle, "DATA", 0, 0);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_STRING, P::DT_STRING, nullptr);
  node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_BLOCK, P::DT_BINARY, nullptr);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_EXPRESSION, P::DT_EXPRESSION, nullptr);
  node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_CHARACTER, P::DT_STRING, nullptr);
  node->AddInputFormat(P::QUERY_PARAMETER, P::IN_DECIMAL, P::DT_DOUBLE, nullptr);
  ParseTree* source = new ParseTree(handle, "SOURce", 1, 1);
  node = new ParseTree(source, "VOLTage", 0, 1);
  node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_DOUBLE, nullptr);
  static const char* fillers[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH", "III"};
  for (const char* filler : fillers) new ParseTree(source, filler, 0, 0);
  return root;
}

}  // namespace

// The first header keyword is searched from the root, the next ones below
// the node found; the data after the header is converted by that node's
// formats (query when the header ends in '?').
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ParseTree* const root = BuildTree();
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data), static_cast<unsigned long>(size));
  CommandContext context;
  context.scanner.adoptString(text);
  DataParcel suffixes;
  ParseTree* node = root;
  ParseTree* optional = nullptr;
  ExState state = context.scanner.gettoken(context.currentToken);
  while (state < 2 && node && (context.currentToken == ScannerBase::PROGRAM_MNEMONIC ||
                               context.currentToken == ScannerBase::ASTERISK_PROGRAM_MNEMONIC)) {
    node = node->FindChild(context.scanner.getMnemonic(), suffixes, optional);
    state = context.scanner.gettoken(context.currentToken);
    if (state < 2 && context.currentToken == ScannerBase::COLON)
      state = context.scanner.gettoken(context.currentToken);
  }
  if (state >= 2 || !node) return 0;
  int query = 0;
  if (context.currentToken == ScannerBase::QUESTION) {
    query = 1;
    if (context.scanner.gettoken(context.currentToken) >= 2) return 0;
  }
  context.ConvertArguments(query, node);
  return 0;
}
