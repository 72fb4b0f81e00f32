// cmdtreenode.h - one node of the server's command tree as the list query describes it: its
// short, long and shown names, its flags and its arguments, and the texts the browser shows
#pragma once

#include <memory>
#include <string>
#include <vector>

// One argument or response value of a command and its alternatives ("N|O": a number or
// nothing).
struct CmdArg {
  // Reads one argument at pos (its type letter, choices and alternatives) and moves pos on.
  CmdArg(const std::string& text, std::size_t& pos, bool input);
  // The plain text of the type letter ("NRf", the choices joined by " | ", ...).
  std::string GetDescription() const;
  // The plain text with its alternatives, in "[...]" when optional, else in "<...>".
  std::string GetWrappedDescription() const;

  bool input = true;
  char type = 0;
  bool optional = false;
  std::unique_ptr<CmdArg> next;
  std::vector<std::string> choices;
};

struct CmdTreeNode {
  std::string shortForm;
  std::string longForm;
  std::string displayForm;
  bool noChildren = false;
  bool query = false;
  bool fetched = false;
  bool optional = false;
  bool suffix = false;
  std::vector<std::unique_ptr<CmdArg>> inputs;
  std::vector<std::unique_ptr<CmdArg>> responses;
};

// Fills the node from a node text of the list query ("[SOURce] N|O,C(ON,OFF)-1").
void ParseNodeStr(const std::string& text, CmdTreeNode& node);
// The tree view's label: "[SOURce] [NRf],<ON | OFF>  -->  <NR1>".
std::string NodeLabel(const CmdTreeNode& node);
// The wrapped descriptions of the arguments joined by ",".
std::string JoinedDescriptions(const std::vector<std::unique_ptr<CmdArg>>& args);
