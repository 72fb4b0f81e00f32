// treelistings.cpp - command trees as text: diagnostic lines, command lines and the list call mode
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "basetypes/dstringlist.h"
#include "parser/formatlist.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"
#include "treelock.h"

namespace {

// One binding of a node; application null when the node has none.
struct Binding {
  Binding(const ParseTree* node, int query) {
    node->GetBinding(query, application, opCode, subCode, mask);
  }
  ParserApplication* application = nullptr;
  int opCode = 0;
  int subCode = 0;
  int mask = 0;
};

// "[", the display form, "(*)" for a suffix, "]": the name of a node in
// listings, the brackets marking an optional keyword.
Dstring NodeName(const ParseTree* node) {
  Dstring name;
  if (node->IsOptional()) name += '[';
  name += node->Mnemonic().DisplayForm();
  if (node->TakesSuffix()) name += "(*)";
  if (node->IsOptional()) name += ']';
  return name;
}

// " PARAMS" and, for a query, " -RESPONSE" or "-RESPONSE" right after the
// parameters: the format summaries that follow a name in listings.
Dstring Summaries(const InputFormat* parameters, const OutputFormat* response) {
  Dstring text;
  if (parameters) {
    text += ' ';
    text += FormatSummary(parameters);
  }
  if (response) {
    if (!parameters) text += ' ';
    text += '-';
    text += FormatSummary(response);
  }
  return text;
}

Dstring BindingText(const Binding& binding) {
  Dstring text;
  text.sprintf(" <%08lx, %d, %d>",
               static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(binding.application)),
               binding.opCode, binding.subCode);
  return text;
}

void ListNode(const ParseTree* node, int depth, const Dstring& prefix, DstringList& lines) {
  if (depth <= 0) return;
  const Dstring name = prefix + NodeName(node);
  const Binding command(node, 0);
  const Binding query(node, 1);
  if (command.application)
    lines.append(name + BindingText(command) + Summaries(node->CommandParameters(), nullptr));
  if (query.application)
    lines.append(name + "?" + BindingText(query) +
                 Summaries(node->QueryParameters(), node->ResponseFormats()));
  if (!command.application && !query.application && !node->FirstChildNode() && node->ParentNode())
    lines.append(name + " <NO FUNCTION>");
  const Dstring childPrefix = name + ":";
  for (const ParseTree* child = node->FirstChildNode(); child; child = child->NextNode())
    ListNode(child, depth - 1, childPrefix, lines);
}

struct CommandLineOptions {
  ParserClass::ShowHandleNode show;
  int hideMask;
  int markMask;
};

void ListCommandLines(const ParseTree* node, const CommandLineOptions& options,
                      const Dstring& prefix, Dstring& text) {
  Dstring line = prefix;
  const bool handleLevel = !node->ParentNode() || !node->ParentNode()->ParentNode();
  const bool shown = !handleLevel || options.show == ParserClass::SHOW_HANDLE_NODES ||
                     (options.show == ParserClass::SHOW_NAMED_HANDLE_NODES && !node->IsOptional());
  if (shown) {
    const Binding command(node, 0);
    const Binding query(node, 1);
    const bool commandHidden = command.application && (command.mask & options.hideMask);
    const bool queryHidden = query.application && (query.mask & options.hideMask);
    // A node with a hidden binding is left out, its name too.
    if (!commandHidden && !queryHidden) {
      const bool marked = (command.application && (command.mask & options.markMask)) ||
                          (query.application && (query.mask & options.markMask));
      if (node->IsOptional()) line += '[';
      if (marked) line += '*';
      line += node->Mnemonic().DisplayForm();
      if (node->TakesSuffix()) line += "{?:?}";
      if (node->IsOptional()) line += ']';
      if (command.application && query.application) {
        text += line + "\n";
      } else if (command.application) {
        text += line + "/nquery/\n";
      } else if (query.application) {
        text += line + "?/qonly/\n";
      }
    }
  }
  const Dstring childPrefix = line + ":";
  for (const ParseTree* child = node->FirstChildNode(); child; child = child->NextNode())
    ListCommandLines(child, options, childPrefix, text);
}

}  // namespace

ExState ParserClass::ListTree(const char* path, int depth, DstringList& lines,
                              ConditionList& conditions) {
  std::shared_lock<CommandTreeLock> lock(TreeLock());
  ParseTree* node = nullptr;
  const ExState state = FindRefNode(path, refNode_, node, conditions);
  if (state >= 2) return state;
  lines.remove();
  ListNode(node, depth, Dstring(), lines);
  return state;
}

ExState ParserClass::ListTreeZarv(const char* path, ShowHandleNode show, int hideMask, int markMask,
                                  Dstring& text, ConditionList& conditions) {
  std::shared_lock<CommandTreeLock> lock(TreeLock());
  ParseTree* node = nullptr;
  const ExState state = FindRefNode(path, refNode_, node, conditions);
  if (state >= 2) return state;
  text = "";
  ListCommandLines(node, {show, hideMask, markMask}, Dstring(), text);
  return state;
}

void ParserClass::ListChildren(const ParseTree* node, Dstring& response) {
  response += '"';
  bool first = true;
  const auto entry = [&](const Dstring& name, const Dstring& tail) {
    if (!first) response += ',';
    first = false;
    response += '\'';
    response += name;
    response += tail;
    response += '\'';
  };
  for (const ParseTree* child = node->FirstChildNode(); child; child = child->NextNode()) {
    const Dstring name = NodeName(child);
    const Binding command(child, 0);
    const Binding query(child, 1);
    if (command.application) entry(name, Summaries(child->CommandParameters(), nullptr));
    if (query.application)
      entry(name + "?", Summaries(child->QueryParameters(), child->ResponseFormats()));
    if (!command.application && !query.application) entry(name, Dstring());
  }
  response += '"';
}
