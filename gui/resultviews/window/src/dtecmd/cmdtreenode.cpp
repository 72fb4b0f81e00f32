// cmdtreenode.cpp - the node texts of the list query: names, flags, arguments and labels
#include "resultwin/cmdtreenode.h"

#include <cctype>

CmdArg::CmdArg(const std::string& text, std::size_t& pos, bool isInput) : input(isInput) {
  if (pos >= text.size()) return;
  type = text[pos++];
  optional = type == 'O';
  if (type == 'C' && pos < text.size() && text[pos] == '(') {
    while (pos < text.size()) {
      ++pos;  // the "(" or the ","
      std::string choice;
      while (pos < text.size() && text[pos] != ',' && text[pos] != ')') choice += text[pos++];
      if (!choice.empty()) choices.push_back(choice);
      if (pos < text.size() && text[pos] == ')') {
        ++pos;
        break;
      }
    }
  }
  if (pos < text.size() && text[pos] == '|') {
    ++pos;
    next = std::make_unique<CmdArg>(text, pos, input);
    optional = next->optional;
  }
}

std::string CmdArg::GetDescription() const {
  switch (type) {
    case '.': return "Default";
    case '1': return "NR1";
    case '3': return "NR3";
    case 'A': return "ArbAscii";
    case 'B': return "Block";
    case 'C': {
      if (choices.empty()) return "CharacterData";
      std::string joined;
      for (const std::string& choice : choices) joined += (joined.empty() ? "" : " | ") + choice;
      return joined;
    }
    case 'D': return input ? "NonDecimal" : "Definite";
    case 'E': return "(Expression)";
    case 'I': return "Indefinite";
    case 'N': return "NRf";
    case 'Q': return "Quoted";
    case 'S': return "\"String\"";
    case 'U': return "Unquoted";
    case 'X': return "HexString";
    default: return "";
  }
}

std::string CmdArg::GetWrappedDescription() const {
  std::string text = GetDescription();
  for (const CmdArg* alt = next.get(); alt != nullptr && alt->type != 'O'; alt = alt->next.get())
    text += " | " + alt->GetDescription();
  return (optional ? "[" : "<") + text + (optional ? "]" : ">");
}

namespace {

void ParseArguments(const std::string& text, std::size_t pos, CmdTreeNode& node) {
  bool input = true;
  while (pos < text.size()) {
    if (text[pos] == '-') {
      input = false;
      ++pos;
    } else if (text[pos] == ',') {
      ++pos;
    } else {
      (input ? node.inputs : node.responses).push_back(std::make_unique<CmdArg>(text, pos, input));
    }
  }
}

}  // namespace

void ParseNodeStr(const std::string& text, CmdTreeNode& node) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '[' || c == ']') {
      node.optional = true;
    } else if (c == '?') {
      node.query = true;
    } else if (c == '(') {
      node.suffix = true;
      return;
    } else if (c == ' ') {
      ParseArguments(text, i + 1, node);
      return;
    } else {
      node.displayForm += c;
      node.longForm += char(std::toupper(static_cast<unsigned char>(c)));
      if (std::isupper(static_cast<unsigned char>(c))) node.shortForm += c;
    }
  }
}

std::string JoinedDescriptions(const std::vector<std::unique_ptr<CmdArg>>& args) {
  std::string text;
  for (const auto& arg : args) {
    if (!text.empty()) text += ',';
    text += arg->GetWrappedDescription();
  }
  return text;
}

std::string NodeLabel(const CmdTreeNode& node) {
  std::string label = node.displayForm;
  if (node.suffix) label += "(*)";
  if (node.optional) label = "[" + label + "]";
  if (node.query) label += "?";
  if (!node.inputs.empty()) label += " " + JoinedDescriptions(node.inputs);
  if (!node.responses.empty()) label += "  -->  " + JoinedDescriptions(node.responses);
  return label;
}
