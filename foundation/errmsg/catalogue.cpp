// catalogue.cpp - reads and checks the message catalogue files (*.msg)
#include "catalogue.h"

#include "basetypes/messagefileformat.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits off the next whitespace-separated field of line starting at pos.
std::string NextField(const std::string& line, std::size_t& pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && !IsBlank(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

std::string RestOfLine(const std::string& line, std::size_t pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  std::size_t end = line.size();
  while (end > pos && IsBlank(line[end - 1])) --end;
  return line.substr(pos, end - pos);
}

// A decimal number without sign that fits a long.
bool ParseNumber(const std::string& text, long& value) {
  if (text.empty() || text.size() > 18) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  value = std::strtol(text.c_str(), nullptr, 10);
  return true;
}

bool IsTokenName(const std::string& token) {
  if (token.empty() || !std::isalpha(static_cast<unsigned char>(token[0]))) return false;
  for (char c : token)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

int LevelOf(const std::string& word) {
  for (int level = 0; level < 4; ++level)
    if (word == messagefile::kLevelWords[level]) return level;
  return -1;
}

// Every argument 1..args must have exactly one slot, and no slot may name an
// argument beyond args: the loader joins one part per argument, so a missing or
// repeated slot would garble the message. Empty when the template is sound.
std::string CheckSlots(const std::string& text, int args) {
  int count[10] = {};
  int highest = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '@' || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) continue;
    const int digit = text[i + 1] - '0';
    if (digit == 0) return "slot @0 names no argument";
    ++count[digit];
    if (digit > highest) highest = digit;
    ++i;
  }
  std::ostringstream reason;
  if (highest != args) {
    reason << "ARGS is " << args << " but the highest slot is ";
    if (highest == 0)
      reason << "missing";
    else
      reason << "@" << highest;
    return reason.str();
  }
  for (int digit = 1; digit <= args; ++digit) {
    if (count[digit] == 0) reason << "argument " << digit << " has no slot @" << digit;
    if (count[digit] > 1) reason << "slot @" << digit << " appears more than once";
    if (count[digit] != 1) return reason.str();
  }
  return {};
}

std::string BadCharacter(const std::string& line) {
  for (char c : line) {
    if (c == '\r') return "carriage return in line";
    if (static_cast<unsigned char>(c) < 32 && c != '\t') return "control character in line";
  }
  return {};
}

}  // namespace

std::string FormatProblem(const CatalogueProblem& problem) {
  std::ostringstream text;
  text << problem.file;
  if (problem.line > 0) text << ":" << problem.line;
  text << ": " << problem.reason;
  return text.str();
}

void Catalogue::Problem(const std::string& file, int line, const std::string& reason) {
  problems_.push_back({file, line, reason});
}

void Catalogue::AddFile(const std::string& file, const std::string& text) {
  std::istringstream input(text);
  std::string line;
  int number = 0;
  bool haveBlock = false;
  Block block;
  while (std::getline(input, line)) {
    ++number;
    if (const std::string bad = BadCharacter(line); !bad.empty()) {
      Problem(file, number, bad);
      continue;
    }
    const std::string content = RestOfLine(line, 0);
    if (content.empty() || content[0] == '#') continue;
    const bool isBlockLine = content.rfind("@block", 0) == 0;
    if (!haveBlock) {
      if (!isBlockLine) {
        Problem(file, number, "the file must begin with \"@block FIRST LAST\"");
        return;
      }
      if (!ParseBlock(file, number, content, block)) return;
      blocks_.push_back(block);
      haveBlock = true;
    } else if (isBlockLine) {
      Problem(file, number, "second @block line");
    } else {
      CatalogueEntry entry;
      entry.file = file;
      entry.line = number;
      if (const std::string reason = ParseEntry(content, block, entry); !reason.empty())
        Problem(file, number, reason);
      else
        AddEntry(std::move(entry));
    }
  }
  if (!haveBlock) Problem(file, 0, "no \"@block FIRST LAST\" line");
}

std::string Catalogue::ParseEntry(const std::string& content, const Block& block,
                                  CatalogueEntry& entry) {
  std::size_t pos = 0;
  entry.token = NextField(content, pos);
  const std::string args = NextField(content, pos);
  const std::string id = NextField(content, pos);
  const std::string level = NextField(content, pos);
  entry.text = RestOfLine(content, pos);
  if (entry.text.empty()) return "expected TOKEN ARGS ID LEVEL template";
  if (!IsTokenName(entry.token))
    return "token \"" + entry.token +
           "\" must be letters, digits and underscores, starting with a letter";
  if (entry.token.size() > messagefile::kTextLineSize - 2) return "token longer than 2046 characters";
  long value = 0;
  if (!ParseNumber(args, value) || value > messagefile::kMaxSlots)
    return "ARGS \"" + args + "\" is not a number from 0 to 9";
  entry.args = static_cast<int>(value);
  if (!ParseNumber(id, entry.id)) return "ID \"" + id + "\" is not a number";
  if (entry.id < block.first || entry.id > block.last)
    return "id " + id + " is outside the block " + std::to_string(block.first) + "-" +
           std::to_string(block.last);
  entry.level = LevelOf(level);
  if (entry.level < 0) return "level \"" + level + "\" is not NOTE, WARNING, ERROR or FATAL";
  if (entry.text.size() > messagefile::kTextLineSize - 2) return "template longer than 2046 characters";
  return CheckSlots(entry.text, entry.args);
}

bool Catalogue::ParseBlock(const std::string& file, int line, const std::string& text, Block& block) {
  std::size_t pos = 0;
  NextField(text, pos);  // "@block"
  const std::string first = NextField(text, pos);
  const std::string last = NextField(text, pos);
  if (!RestOfLine(text, pos).empty() || !ParseNumber(first, block.first) ||
      !ParseNumber(last, block.last) || block.first == 0 || block.first > block.last) {
    Problem(file, line, "expected \"@block FIRST LAST\" with 0 < FIRST <= LAST");
    return false;
  }
  block.file = file;
  for (const Block& other : blocks_) {
    if (block.first <= other.last && other.first <= block.last) {
      Problem(file, line, "block " + first + "-" + last + " overlaps the block " +
                              std::to_string(other.first) + "-" + std::to_string(other.last) +
                              " of " + other.file);
      return false;
    }
  }
  return true;
}

void Catalogue::AddEntry(CatalogueEntry entry) {
  if (const auto known = byToken_.find(entry.token); known != byToken_.end()) {
    const CatalogueEntry& first = entries_[known->second];
    Problem(entry.file, entry.line, "token " + entry.token + " is already defined at " +
                                        first.file + ":" + std::to_string(first.line));
    return;
  }
  if (const auto known = byId_.find(entry.id); known != byId_.end()) {
    const CatalogueEntry& first = entries_[known->second];
    Problem(entry.file, entry.line, "id " + std::to_string(entry.id) + " is already used by " +
                                        first.token + " at " + first.file + ":" +
                                        std::to_string(first.line));
    return;
  }
  byToken_[entry.token] = entries_.size();
  byId_[entry.id] = entries_.size();
  entries_.push_back(std::move(entry));
}
