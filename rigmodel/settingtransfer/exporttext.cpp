// exporttext.cpp - the texts of the setting export: answer lists, pin ids, templates, the command list
#include <cstdlib>
#include <cstring>

#include "settingexport.h"

// Converts the texts that the setting export works with, without any state of its own. Answer
// lists, quoted answers, pin ids and optical templates are taken apart here, and
// ExportToCommandList turns a finished script into a single command list. An empty text splits
// into no entries, while "a,,b" gives three and "a," gives two, the last one empty.
std::vector<std::string> SplitCommaList(const std::string& text) {
  std::vector<std::string> entries;
  if (text.empty()) return entries;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    entries.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return entries;
    start = comma + 1;
  }
}

std::string StripQuotes(const std::string& text) {
  std::string bare;
  for (char c : text) {
    if (c != '"') bare += c;
  }
  return bare;
}

void SplitPinId(const std::string& pin, int& group, int& module, int& connector) {
  // "0102003" gives 1, 2 and 3; an id of another length leaves the three values as the caller set
  // them.
  if (pin.size() != 7) return;
  group = std::atoi(pin.substr(0, 2).c_str());
  module = std::atoi(pin.substr(2, 2).c_str());
  connector = std::atoi(pin.substr(4, 3).c_str());
}

std::string ExpandOpticalTemplate(const std::string& suffix, const std::string& method, int star) {
  const std::size_t at = suffix.find('*');
  std::string expanded = suffix.substr(0, at);
  std::vector<std::string> tokens;
  std::string token;
  for (char c : method + "_") {
    if (c == '_' || c == '\n') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  // star counts the tokens from 0. With "AVG_ERAT" and 1, ":SIG:POW:*" becomes ":SIG:ERAT"; a star
  // out of range yields just the part before the asterisk.
  if (star < 0 || star >= static_cast<int>(tokens.size())) return expanded;
  if (tokens[star] == "ERAT") {
    const std::size_t power = expanded.find(":POW:");
    if (power != std::string::npos) expanded.erase(power + 1);
  }
  return expanded + tokens[star];
}

void ExportToCommandList(const std::string& script, std::string& list) {
  list = "(";
  bool first = true;
  bool open = false;
  std::size_t i = 0;
  const std::size_t n = script.size();
  while (i < n) {
    while (i < n && (script[i] == ' ' || script[i] == '\t')) ++i;
    if (i >= n) break;
    if (script[i] == '\n') {
      ++i;
      continue;
    }
    const std::size_t lineEnd = script.find('\n', i) == std::string::npos ? n : script.find('\n', i);
    if (script.compare(i, 2, "//") == 0) {
      i = lineEnd;
      continue;
    }
    if (!open) {
      list += first ? "(\"" : ",(\"";
      first = false;
      open = true;
    }
    std::string item;
    while (i < lineEnd) {
      if (script[i] == '/' && (i + 1 == n || script[i + 1] == '/')) break;
      // Entries stand in double quotes, so those inside a command become single quotes.
      item += script[i] == '"' ? '\'' : script[i];
      ++i;
    }
    list += item;
    i = lineEnd;
    // A line that ends in ; keeps its entry open for the next one: "a;" and "b" become ("a;b").
    // Blanks behind the ; do not count.
    std::size_t last = item.find_last_not_of(" \t");
    if (last == std::string::npos || item[last] != ';') {
      list += "\")";
      open = false;
    }
  }
  list += ")";
}
