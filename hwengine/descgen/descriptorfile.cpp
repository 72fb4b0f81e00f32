// descriptorfile.cpp - reading the descriptor data file: directives, entries and "like" clauses
#include "descriptorfile.h"

namespace {

constexpr unsigned long kAllBits = 0x3FFFF;
constexpr long kHighestBit = 17;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The part of a clause behind the last " after " outside quotes, or npos.
std::size_t FindAfter(const std::string& text) {
  std::size_t found = std::string::npos;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) quoted = !quoted;
    if (!quoted && text.compare(i, 7, " after ") == 0) found = i;
  }
  return found;
}

}  // namespace

const char* TableKindName(TableKind kind) {
  switch (kind) {
    case TableKind::Module:
      return "module";
    case TableKind::Group:
      return "group";
    case TableKind::FrontEnd:
      return "frontend";
  }
  return "";
}

void DescriptorFile::Read(const std::string& text, const std::set<std::string>& names) {
  *this = DescriptorFile();
  names_ = names;
  ForEachDataLine(text, [this](int line, const std::string& trimmed) { ReadLine(line, trimmed); });
  FinishTable();
  FinishFile();
}

const DescriptorTable* DescriptorFile::Find(TableKind kind, int number) const {
  for (const DescriptorTable& table : tables_)
    if (table.kind == kind && table.number == number)
      return table.sameAs < 0 ? &table : Find(kind, table.sameAs);
  return nullptr;
}

void DescriptorFile::ReadLine(int line, const std::string& text) {
  if (text[0] != '@') return ReadBodyLine(line, text);
  FinishTable();
  skipping_ = false;
  std::vector<std::string> words;
  std::string reason;
  if (!SplitWords(text, words, reason)) return Problem(line, reason);
  ReadDirective(line, words);
}

void DescriptorFile::ReadDirective(int line, const std::vector<std::string>& words) {
  const std::string& directive = words[0];
  if (directive == "@module") return ReadTableDirective(line, TableKind::Module, words);
  if (directive == "@group") return ReadTableDirective(line, TableKind::Group, words);
  if (directive == "@frontend") return ReadTableDirective(line, TableKind::FrontEnd, words);
  long number = 0;
  std::string text;
  if (directive == "@product") {
    if (words.size() != 3 || !UnquoteWord(words[1], text) || !ParseInt(words[2], 1, 15, number))
      return Problem(line, "@product needs a quoted product text and a bit from 1 to 15");
    for (const ProductDirective& product : products_)
      if (product.product == text) return Problem(line, "product \"" + text + "\" is given twice");
    products_.push_back({text, static_cast<int>(number)});
    return;
  }
  if (directive == "@grouptype") {
    if (words.size() < 3 || !ParseInt(words[1], 16, 17, number))
      return Problem(line, "@grouptype needs the bit 16 or 17 and at least one quoted text");
    for (std::size_t i = 2; i < words.size(); ++i) {
      if (!UnquoteWord(words[i], text)) return Problem(line, words[i] + " is not a quoted text");
      for (const GroupTypeDirective& type : groupTypes_)
        if (type.composite == text)
          return Problem(line, "group type \"" + text + "\" is given twice");
      groupTypes_.push_back({text, static_cast<int>(number)});
    }
    return;
  }
  if (directive == "@grouping") {
    GroupingDirective grouping;
    std::size_t i = 1;
    if (words.size() < 2 || words[1] != "groups")
      return Problem(line, "@grouping needs \"groups\" with a number per front end");
    for (++i; i < words.size() && words[i] != "types"; ++i) {
      if (!ParseInt(words[i], 1, 99, number)) return Problem(line, "bad group number " + words[i]);
      grouping.groupNumbers.push_back(static_cast<int>(number));
    }
    for (++i; i < words.size(); ++i) {
      if (!UnquoteWord(words[i], text)) return Problem(line, words[i] + " is not a quoted text");
      grouping.moduleTypes.push_back(text);
    }
    if (grouping.groupNumbers.empty() || grouping.moduleTypes.empty())
      return Problem(line, "@grouping needs group numbers and quoted module types");
    groupings_.push_back(grouping);
    return;
  }
  if (directive == "@unexported") {
    if (words.size() != 2 || !UnquoteWord(words[1], text))
      return Problem(line, "@unexported needs one quoted name");
    names_.insert(text);
    return;
  }
  Problem(line, "unknown directive " + directive);
}

void DescriptorFile::ReadTableDirective(int line, TableKind kind,
                                        const std::vector<std::string>& words) {
  // A directive that fails takes its body with it, without further problems.
  skipping_ = true;
  DescriptorTable table;
  table.kind = kind;
  table.line = line;
  long number = 0;
  const long first = kind == TableKind::FrontEnd ? 1 : 0;
  if (words.size() < 2 || !ParseInt(words[1], first, 999, number))
    return Problem(line, words[0] + " needs a table number from " + std::to_string(first));
  table.number = static_cast<int>(number);
  const std::string name = std::string(TableKindName(kind)) + " table " + words[1];
  for (const DescriptorTable& other : tables_)
    if (other.kind == kind && other.number == table.number)
      return Problem(line, name + " is already defined on line " + std::to_string(other.line));
  bool required = false, anyOf = false;
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string& word = words[i];
    std::string text;
    if (UnquoteWord(word, text) && table.title.empty() && i == 2) {
      (kind == TableKind::FrontEnd ? table.key : table.title) = text;
    } else if ((word == "rows" || word == "same") && i + 1 < words.size()) {
      if (!ParseInt(words[++i], 0, 9999, number)) return Problem(line, "bad number " + words[i]);
      (word == "rows" ? table.statedRows : table.sameAs) = static_cast<int>(number);
    } else if ((word == "requires" || word == "anyof") && kind != TableKind::FrontEnd) {
      unsigned long& mask = word == "requires" ? table.required : table.anyOf;
      (word == "requires" ? required : anyOf) = true;
      if (i + 1 < words.size() && words[i + 1] == (word == "requires" ? "none" : "all")) {
        mask = word == "requires" ? 0 : kAllBits;
        ++i;
        continue;
      }
      for (; i + 1 < words.size() && ParseInt(words[i + 1], 1, kHighestBit, number); ++i)
        mask |= 1ul << number;
      if (mask == 0) return Problem(line, word + " needs bits from 1 to 17, \"none\" or \"all\"");
    } else if (word == "connectors" && kind == TableKind::FrontEnd) {
      for (; i + 1 < words.size() && UnquoteWord(words[i + 1], text); ++i)
        table.connectors.push_back(text);
    } else {
      return Problem(line, "unexpected \"" + word + "\" in the directive of " + name);
    }
  }
  if (kind == TableKind::FrontEnd && (table.key.empty() || table.connectors.empty()))
    return Problem(line, name + " needs its quoted table key and its connectors");
  if (kind != TableKind::FrontEnd && (!required || !anyOf))
    return Problem(line, name + " needs its registry masks (requires, anyof)");
  if ((table.sameAs < 0) == (table.statedRows < 0))
    return Problem(line, name + " needs either its row count (rows) or the table it shares (same)");
  if (table.sameAs >= 0) {
    const DescriptorTable* shared = Find(kind, table.sameAs);
    if (shared == nullptr || shared->number != table.sameAs)
      return Problem(line, name + " shares an undefined table or one that is itself shared");
    table.title = shared->title;
    tables_.push_back(table);
    skipping_ = false;
    return;
  }
  current_ = table;
  reading_ = true;
  skipping_ = false;
  tableProblems_ = problems_.size();
}

void DescriptorFile::ReadBodyLine(int line, const std::string& text) {
  if (skipping_) return;
  if (!reading_) return Problem(line, "an entry outside a table");
  const bool first = !hasBody_;
  hasBody_ = true;
  if (StartsWith(text, "like ")) {
    if (!first) return Problem(line, "\"like\" must be the first line of a table");
    return ReadLike(line, text.substr(5));
  }
  for (const char* clause : {"without ", "with ", "set "})
    if (StartsWith(text, clause)) {
      if (!like_)
        return Problem(line, std::string("\"") + clause + "\" needs a \"like\" line before it");
      return ReadClause(line, Trim(clause), Trim(text.substr(std::string(clause).size())));
    }
  if (like_) return Problem(line, "a table written \"like\" another takes only clauses");
  DescriptorEntry entry;
  std::vector<std::string> keys;
  std::string reason;
  if (!ParseEntry(text, entry, keys, reason)) return Problem(line, reason);
  entry.line = line;
  current_.entries.push_back(entry);
}

void DescriptorFile::ReadLike(int line, const std::string& rest) {
  std::vector<std::string> words;
  std::string reason;
  long number = 0;
  if (!SplitWords(rest, words, reason) || words.size() != 2 ||
      words[0] != TableKindName(current_.kind) || !ParseInt(words[1], 0, 999, number))
    return Problem(line, std::string("\"like\" needs \"") + TableKindName(current_.kind) +
                             "\" and the number of an earlier table");
  const DescriptorTable* base = Find(current_.kind, static_cast<int>(number));
  if (base == nullptr) return Problem(line, "there is no earlier " + rest + " table");
  like_ = true;
  baseName_ = std::string(TableKindName(base->kind)) + " table " + std::to_string(base->number);
  baseEntries_ = base->entries;
  removed_.assign(baseEntries_.size(), false);
  after_.assign(baseEntries_.size(), {});
}

void DescriptorFile::ReadClause(int line, const std::string& clause, const std::string& rest) {
  if (clause == "set") {
    DescriptorEntry changes;
    std::vector<std::string> keys;
    std::string reason;
    if (!ParseEntry(rest, changes, keys, reason)) return Problem(line, reason);
    if (keys.empty()) return Problem(line, "\"set\" needs at least one key=value");
    const int index = FindBaseEntry(line, changes.Notation());
    if (index >= 0) baseEntries_[index].TakeExtras(changes, keys);
    return;
  }
  if (clause == "without") {
    std::vector<DescriptorEntry> entries;
    if (!ParseEntries(line, rest, entries)) return;
    for (const DescriptorEntry& entry : entries) {
      const int index = FindBaseEntry(line, entry.Notation());
      if (index < 0) continue;
      if (removed_[index]) return Problem(line, entry.Notation() + " is left out twice");
      removed_[index] = true;
    }
    return;
  }
  const std::string atStart = " at start";
  std::vector<DescriptorEntry> entries;
  if (rest.size() > atStart.size() &&
      rest.compare(rest.size() - atStart.size(), atStart.size(), atStart) == 0) {
    if (ParseEntries(line, rest.substr(0, rest.size() - atStart.size()), entries))
      atStart_.insert(atStart_.end(), entries.begin(), entries.end());
    return;
  }
  const std::size_t after = FindAfter(rest);
  if (after == std::string::npos)
    return Problem(line, "\"with\" needs \"after ENTRY\" or \"at start\" at its end");
  if (!ParseEntries(line, rest.substr(0, after), entries)) return;
  const int index = FindBaseEntry(line, Trim(rest.substr(after + 7)));
  if (index >= 0) after_[index].insert(after_[index].end(), entries.begin(), entries.end());
}

int DescriptorFile::FindBaseEntry(int line, const std::string& notation) {
  DescriptorEntry wanted;
  std::vector<std::string> keys;
  std::string reason;
  if (!ParseEntry(notation, wanted, keys, reason)) return Problem(line, reason), -1;
  const std::string text = wanted.Notation();
  int found = -1, count = 0;
  for (std::size_t i = 0; i < baseEntries_.size(); ++i)
    if (baseEntries_[i].Notation() == text) found = static_cast<int>(i), ++count;
  if (count == 1) return found;
  Problem(line, count == 0 ? text + " is not an entry of " + baseName_
                           : text + " occurs " + std::to_string(count) + " times in " + baseName_);
  return -1;
}

bool DescriptorFile::ParseEntries(int line, const std::string& list,
                                  std::vector<DescriptorEntry>& entries) {
  for (const std::string& part : SplitOutside(list, ',')) {
    DescriptorEntry entry;
    std::vector<std::string> keys;
    std::string reason;
    if (!ParseEntry(part, entry, keys, reason)) return Problem(line, reason), false;
    entry.line = line;
    entries.push_back(entry);
  }
  return true;
}

void DescriptorFile::FinishTable() {
  if (!reading_) return;
  reading_ = false;
  DescriptorTable table = current_;
  if (like_) {
    table.entries = atStart_;
    for (std::size_t i = 0; i < baseEntries_.size(); ++i) {
      if (!removed_[i]) table.entries.push_back(baseEntries_[i]);
      table.entries.insert(table.entries.end(), after_[i].begin(), after_[i].end());
    }
  }
  const std::string name =
      std::string(TableKindName(table.kind)) + " table " + std::to_string(table.number);
  if (problems_.size() == tableProblems_ &&
      static_cast<int>(table.entries.size()) != table.statedRows)
    Problem(table.line, name + " has " + std::to_string(table.entries.size()) + " rows, " +
                            std::to_string(table.statedRows) + " stated");
  CheckNames(table);
  hasBody_ = like_ = false;
  baseEntries_.clear();
  removed_.clear();
  atStart_.clear();
  after_.clear();
  tables_.push_back(table);
}

// Pin ranges are not held to the front end's connectors: two rows of "R23IO_stim" name pins
// 1 to 2 of its single pin, and instantiation keeps every row within its front end.
void DescriptorFile::CheckNames(const DescriptorTable& table) {
  for (const DescriptorEntry& entry : table.entries) {
    if (names_.count(entry.name) == 0)
      Problem(entry.line, "\"" + entry.name + "\" is no exported property name");
    if (table.kind != TableKind::FrontEnd && entry.firstPin != 0)
      Problem(entry.line, entry.name + ": only front-end rows name pins");
  }
}

void DescriptorFile::FinishFile() {
  // The registries and the front-end list are numbered without gaps.
  for (TableKind kind : {TableKind::Module, TableKind::Group, TableKind::FrontEnd}) {
    int count = 0;
    for (const DescriptorTable& table : tables_) count += table.kind == kind;
    const int first = kind == TableKind::FrontEnd ? 1 : 0;
    for (int number = first; number < first + count; ++number)
      if (Find(kind, number) == nullptr)
        Problem(0, std::string(TableKindName(kind)) + " table " + std::to_string(number) +
                       " is missing: tables are numbered without gaps");
  }
  if (tables_.empty() && problems_.empty()) Problem(0, "no tables");
}

void DescriptorFile::Problem(int line, const std::string& reason) {
  problems_.push_back({line, reason});
}
