// commandlanguage.cpp - parses command-language files into the tree model.
#include "commandlanguage.h"

#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace treegen {

namespace {

// Counts the whole definition, short form and rest together, after brackets, <n> and asterisk are
// removed. The message in CheckDefinition spells the number out, so change both together.
constexpr std::size_t kMaxKeywordLength = 12;

// Thrown by the helpers with a reason only. ParseCommandLanguage catches it and adds the file name
// and line, so helpers need not know their place unless they store it in a node.
struct Failure {
  std::string reason;
};

std::string Trim(const std::string& s) {
  // Carriage return counts as blank, so files with CRLF line ends read the same. Text that is all
  // blank gives an empty string.
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits at sep outside parentheses.
std::vector<std::string> SplitTop(const std::string& s, char sep) {
  std::vector<std::string> parts;
  int depth = 0;
  std::string cur;
  for (char c : s) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == sep && depth == 0) {
      parts.push_back(Trim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last part is added even when empty, so the result has at least one entry: "" gives one
  // empty part and "a," gives "a" and "". Callers depend on this to report empty keywords,
  // parameters and alternatives.
  parts.push_back(Trim(cur));
  return parts;
}

int ParseNumber(const std::string& text, const char* what) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: the error code catches text without a number and values too large for
  // int, while the end pointer catches trailing characters, as in "12x". A negative number passes
  // here and gets its own message below.
  if (ec != std::errc() || end != text.data() + text.size())
    throw Failure{std::string("bad ") + what + " '" + text + "'"};
  if (value < 0) throw Failure{std::string(what) + " must not be negative"};
  return value;
}

// A keyword definition: a short form of upper-case letters, digits and underscores, then
// an optional lower-case rest.
void CheckDefinition(const std::string& def) {
  if (def.empty()) throw Failure{"empty keyword"};
  if (def.size() > kMaxKeywordLength)
    throw Failure{"keyword '" + def + "' is longer than 12 characters"};
  std::size_t i = 0;
  // For "SYSTem" this stops at index 4, after SYST. The casts keep characters with negative values
  // out of the character tests, where they would be undefined.
  while (i < def.size() && (std::isupper(static_cast<unsigned char>(def[i])) ||
                            std::isdigit(static_cast<unsigned char>(def[i])) || def[i] == '_'))
    ++i;
  if (i == 0) throw Failure{"keyword '" + def + "' has no upper-case short form"};
  // Once the short form has ended, another upper-case letter is a fault: "SYSTem" passes, "SYStEm"
  // does not. Digits and underscores may stand in either part.
  for (; i < def.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(def[i]);
    if (!std::islower(c) && !std::isdigit(c) && c != '_')
      throw Failure{"keyword '" + def + "' mixes cases after its short form"};
  }
}

void CheckWords(const std::string& words) {
  std::istringstream in(words);
  std::string word;
  bool any = false;
  // Enumeration words obey the same spelling and length rules as header keywords.
  while (in >> word) {
    CheckDefinition(word);
    any = true;
  }
  if (!any) throw Failure{"empty word list"};
}

// The codes are separate from those of the answer formats: 2 is str here but nr3 there. Only char
// is 3 in both tables, and both alternative parsers test for that 3 before accepting words.
const std::map<std::string, int> kInputFormats = {
    {"omit", 0}, {"num", 1}, {"str", 2}, {"char", 3}, {"block", 4}, {"nondec", 5}, {"expr", 6}};
const std::map<std::string, int> kDataTypes = {{"int", 1},    {"uint", 2},   {"float", 3},
                                               {"double", 4}, {"string", 5}, {"block", 6},
                                               {"expr", 7}};
const std::map<std::string, int> kOutputFormats = {
    {"nr1", 1},  {"nr3", 2},    {"char", 3},   {"defblock", 4}, {"indefblock", 5},
    {"text", 6}, {"quoted", 7}, {"unchanged", 8}, {"hex", 9}};
// The mark before an answer's repeated values; it has no value of its own.
constexpr int kRepeatFormat = 10;

// "name" or "name(words)" -> name and optional words.
std::pair<std::string, std::optional<std::string>> SplitWords(const std::string& spec) {
  std::size_t open = spec.find('(');
  if (open == std::string::npos) return {spec, std::nullopt};
  if (spec.back() != ')') throw Failure{"missing ')' in '" + spec + "'"};
  // In "char:uint(FALSe TRUE)" the parenthesis opens at 9 and the size is 21, so ten characters
  // from index 10 are taken: the text between the parentheses.
  std::string words = Trim(spec.substr(open + 1, spec.size() - open - 2));
  CheckWords(words);
  return {Trim(spec.substr(0, open)), words};
}

Format ParseInputAlternative(const std::string& spec, int parameterType) {
  Format f;
  f.parameterType = parameterType;
  if (spec == "omit") {
    f.format = 0;
    f.dataType = 2;  // the same kind as a list head: never converted
    return f;
  }
  auto [head, words] = SplitWords(spec);
  // The colon is sought after the word list has been cut off, so only FORMAT:TYPE is examined.
  std::size_t colon = head.find(':');
  if (colon == std::string::npos)
    throw Failure{"parameter '" + spec + "' needs FORMAT:TYPE"};
  auto fmt = kInputFormats.find(head.substr(0, colon));
  auto type = kDataTypes.find(head.substr(colon + 1));
  // Plain "omit" has already returned above, so code 0 here means omit was given a type, as in
  // "omit:int", which is refused.
  if (fmt == kInputFormats.end() || fmt->second == 0)
    throw Failure{"unknown input format in '" + spec + "'"};
  if (type == kDataTypes.end()) throw Failure{"unknown data type in '" + spec + "'"};
  if (words && fmt->second != 3) throw Failure{"only char formats take words: '" + spec + "'"};
  f.format = fmt->second;
  f.dataType = type->second;
  f.words = words;
  return f;
}

Format ParseOutputAlternative(const std::string& spec, int parameterType) {
  auto [head, words] = SplitWords(spec);
  auto fmt = kOutputFormats.find(head);
  if (fmt == kOutputFormats.end()) throw Failure{"unknown answer format '" + spec + "'"};
  if (words && fmt->second != 3) throw Failure{"only char answers take words: '" + spec + "'"};
  // An answer has no data type, so dataType keeps its default 0.
  Format f;
  f.parameterType = parameterType;
  f.format = fmt->second;
  f.words = words;
  return f;
}

// Declared ahead because ParseRepeat and ParseList call each other. The default for inRepeat may
// stand only here, not at the definition as well.
std::vector<Format> ParseList(const std::string& text, bool output, bool query,
                              bool inRepeat = false);

// "repeat(VALUE, ...)": a repeat mark, then the values it repeats.
std::vector<Format> ParseRepeat(const std::string& param, bool last, bool inRepeat) {
  if (inRepeat) throw Failure{"repeat(...) inside repeat(...)"};
  // The result holds a mark for where the repeat begins but none for where it ends, so a value
  // after it could not be told from a repeated one.
  if (!last) throw Failure{"repeat(...) must be the last answer value"};
  // The closing parenthesis alone is not enough: "repeat(nr1)|char(ON)" also ends in one, and only
  // the split at '|' reveals the second alternative.
  if (param.back() != ')' || SplitTop(param, '|').size() != 1)
    throw Failure{"repeat(...) takes no alternatives: '" + param + "'"};
  // 7 is the length of "repeat(" and 8 adds the closing parenthesis. "repeat(nr1,nr3)" has 15
  // characters, so 7 are taken from index 7: "nr1,nr3".
  const std::string inner = Trim(param.substr(7, param.size() - 8));
  if (inner.empty()) throw Failure{"repeat(...) needs at least one value"};
  // The mark has parameter type 2, like a first alternative. "repeat(nr1,nr3)" therefore yields
  // the format codes 10, 1, 2, each with type 2.
  std::vector<Format> formats{Format{2, kRepeatFormat, 0, std::nullopt}};
  for (Format& f : ParseList(inner, true, true, true)) formats.push_back(std::move(f));
  return formats;
}

bool IsRepeat(const std::string& param) { return param.rfind("repeat(", 0) == 0; }

// Parameters: the first alternative of each opens the next parameter (0 set, 2 query), the
// others are its alternatives (1 set, 3 query). Answers likewise with 2 and 3.
std::vector<Format> ParseList(const std::string& text, bool output, bool query, bool inRepeat) {
  std::vector<Format> formats;
  // SplitTop would return one empty part for empty text, and a binding without parameters would
  // then fail as an empty parameter.
  if (text.empty()) return formats;
  const std::vector<std::string> params = SplitTop(text, ',');
  for (std::size_t i = 0; i < params.size(); ++i) {
    const std::string& param = params[i];
    if (param.empty()) throw Failure{"empty parameter in list"};
    if (output && IsRepeat(param)) {
      for (Format& f : ParseRepeat(param, i + 1 == params.size(), inRepeat))
        formats.push_back(std::move(f));
      continue;
    }
    bool first = true;
    for (const std::string& alt : SplitTop(param, '|')) {
      if (alt.empty()) throw Failure{"empty alternative in '" + param + "'"};
      // For "num:int|omit, str:string" a set command gets the types 0, 1, 0 and a query gets 2, 3,
      // 2.
      int type = (output || query) ? (first ? 2 : 3) : (first ? 0 : 1);
      formats.push_back(output ? ParseOutputAlternative(alt, type)
                               : ParseInputAlternative(alt, type));
      first = false;
    }
  }
  return formats;
}

Node* FindOrAddChild(Node& parent, const std::string& def, bool optional, bool suffix, int line) {
  Node probe;
  probe.definition = def;
  std::string longForm = probe.LongForm();
  for (auto& child : parent.children) {
    // Siblings are matched by their upper-case spelling, so "VOLTage" and "VOLTAGe" meet here.
    // Their differing short forms then make a conflict instead of a second node.
    if (child->LongForm() != longForm) continue;
    if (child->definition != def || child->optional != optional || child->suffix != suffix)
      throw Failure{"keyword '" + def + "' conflicts with its definition at line " +
                    std::to_string(child->line)};
    // Reusing the node lets several lines share a header path, and its line stays that of the
    // first definition.
    return child.get();
  }
  auto node = std::make_unique<Node>();
  node->definition = def;
  node->optional = optional;
  node->suffix = suffix;
  node->line = line;
  parent.children.push_back(std::move(node));
  // The parent owns the node. The pointer stays valid when children grows, because the vector
  // moves the owning pointers and not the nodes.
  return parent.children.back().get();
}

Node* AddHeader(Node& root, std::string header, int line) {
  // Without this a leading colon would split off an empty first keyword, which CheckDefinition
  // refuses. Only one is dropped, so "::IDN" still fails.
  if (!header.empty() && header.front() == ':') header.erase(0, 1);
  Node* node = &root;
  for (std::string kw : SplitTop(header, ':')) {
    bool optional = false, suffix = false;
    // Brackets come off before the suffix, so "[KEYword<n>]" is both optional and suffixed. In
    // "[KEYword]<n>" the brackets are not recognised and CheckDefinition refuses the keyword.
    if (kw.size() >= 2 && kw.front() == '[' && kw.back() == ']') {
      optional = true;
      kw = kw.substr(1, kw.size() - 2);
    }
    if (kw.size() > 3 && kw.compare(kw.size() - 3, 3, "<n>") == 0) {
      suffix = true;
      kw.resize(kw.size() - 3);
    }
    if (!kw.empty() && kw.front() == '*') kw.erase(0, 1);  // common commands carry no asterisk
    CheckDefinition(kw);
    node = FindOrAddChild(*node, kw, optional, suffix, line);
  }
  return node;
}

std::string Substitute(const std::string& line, const std::map<std::string, std::string>& macros) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '$') {
      out += line[i];
      continue;
    }
    std::size_t j = i + 1;
    // The name is the longest run of letters, digits and underscores, so "$AB" looks up AB even if
    // only A is defined. A lone '$' gives an empty name, which no define can create.
    while (j < line.size() && (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_'))
      ++j;
    std::string name = line.substr(i + 1, j - i - 1);
    auto it = macros.find(name);
    if (it == macros.end()) throw Failure{"unknown name '$" + name + "'"};
    out += it->second;
    // The loop adds one, so the next character read is the one right after the name. The inserted
    // text is not scanned again; define has already expanded it.
    i = j - 1;
  }
  return out;
}

std::string StripComment(const std::string& line) {
  int depth = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '(') ++depth;
    if (line[i] == ')') --depth;
    // A '#' inside parentheses does not start a comment. The depth starts at zero for each
    // physical line, since continued lines are joined only afterwards.
    if (line[i] == '#' && depth == 0) return line.substr(0, i);
  }
  return line;
}

void ParseBinding(const std::string& text, Node& root, int line) {
  std::string left = text, answer;
  std::size_t arrow = text.find("->");
  if (arrow != std::string::npos) {
    left = Trim(text.substr(0, arrow));
    answer = Trim(text.substr(arrow + 2));
  }
  std::istringstream in(left);
  std::string header, op, sub;
  if (!(in >> header >> op >> sub)) throw Failure{"expected HEADER OP SUB"};
  std::string rest;
  std::getline(in, rest);
  rest = Trim(rest);

  Binding b;
  // The extraction above guarantees a non-empty header, so back() is valid. A header of just "?"
  // becomes empty here and is refused later as an empty keyword.
  b.function = (header.back() == '?') ? 1 : 0;
  if (b.function == 1) header.pop_back();
  b.opCode = ParseNumber(op, "op code");
  b.subCode = ParseNumber(sub, "sub code");
  // The mask is recognised only directly after the sub code; further on it would be read as a
  // parameter. With "mask=5 num:int" the blank is at 6, so "5" is the mask and "num:int" remains.
  if (rest.rfind("mask=", 0) == 0) {
    std::size_t end = rest.find_first_of(" \t");
    b.mask = ParseNumber(rest.substr(5, end == std::string::npos ? end : end - 5), "mask");
    rest = end == std::string::npos ? "" : Trim(rest.substr(end));
  }
  if (b.function == 0 && !answer.empty()) throw Failure{"a set command has no answer"};
  b.inputs = ParseList(rest, false, b.function == 1);
  b.outputs = ParseList(answer, true, true);

  // The tree is touched only after codes, mask and both lists have parsed, so a fault in those
  // adds no nodes.
  Node* node = AddHeader(root, header, line);
  // A node holds at most one set and one query. Equal headers lead to the same node, so a repeat
  // is found however far apart the lines are.
  for (const Binding& other : node->bindings)
    if (other.function == b.function)
      throw Failure{std::string("header '") + header + "' already has a " +
                    (b.function ? "query" : "set") + " binding"};
  node->bindings.push_back(std::move(b));
}

// A named root: the op code and the header prefix of the lines that name it.
struct Root {
  int opCode = 0;
  std::string header;
};

// "root NAME OP HEADER"
void ParseRoot(const std::string& line, std::map<std::string, Root>& roots) {
  // Skips the five characters of "root ", which the caller has already matched.
  std::istringstream in(line.substr(5));
  std::string name, op, header, extra;
  if (!(in >> name >> op >> header) || (in >> extra)) throw Failure{"expected root NAME OP HEADER"};
  if (roots.count(name)) throw Failure{"repeated root '" + name + "'"};
  // The header is stored unchecked. A misspelt keyword in it is reported only at a line that uses
  // the root.
  roots[name] = Root{ParseNumber(op, "op code"), header};
}

// "{NAME ...} HEADER[?] SUB ...": one binding below each named root, with the root's op code.
void ParseRootedBindings(const std::string& line, const std::map<std::string, Root>& roots,
                         Node& tree, int lineNo) {
  std::size_t close = line.find('}');
  if (close == std::string::npos) throw Failure{"missing '}' after the root names"};
  std::istringstream names(line.substr(1, close - 1));
  std::istringstream rest(line.substr(close + 1));
  std::string header, tail;
  if (!(rest >> header)) throw Failure{"expected HEADER after the root names"};
  std::getline(rest, tail);
  std::string name;
  bool any = false;
  while (names >> name) {
    auto root = roots.find(name);
    if (root == roots.end()) throw Failure{"unknown root '" + name + "'"};
    // The appended header may be written with or without a leading colon; either way exactly one
    // is placed between it and the root's header.
    const std::string separator = header.front() == ':' ? "" : ":";
    // For root DP with op code 1, "OUTPut:[STATe]? 28" becomes "SGENeral:PDATa<n>:OUTPut:[STATe]?
    // 1 28". The tail still begins with the blank that ended the header, so the op code needs no
    // separator after it.
    ParseBinding(root->second.header + separator + header + " " +
                     std::to_string(root->second.opCode) + tail,
                 tree, lineNo);
    any = true;
  }
  if (!any) throw Failure{"empty root list"};
}

}  // namespace

std::string Node::ShortForm() const {
  // Digits and underscores do not end the short form: "SYSTem" gives SYST, while "CH1" is returned
  // whole.
  std::size_t i = 0;
  while (i < definition.size() && !std::islower(static_cast<unsigned char>(definition[i]))) ++i;
  return definition.substr(0, i);
}

std::string Node::LongForm() const {
  std::string s = definition;
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string LanguageError::Text() const {
  return file + ":" + std::to_string(line) + ": " + reason;
}

bool ParseCommandLanguage(const std::string& fileName, const std::string& text,
                          CommandLanguage& language, LanguageError& error) {
  std::map<std::string, std::string> macros;
  std::map<std::string, Root> roots;
  std::istringstream in(text);
  std::string raw, pending;
  int lineNo = 0, startLine = 0;
  try {
    while (std::getline(in, raw)) {
      ++lineNo;
      // Comments go before the backslash is looked for, so a line may continue with a comment
      // after its '\', and a backslash inside a comment has no effect.
      std::string line = Trim(StripComment(raw));
      // Held at the first line of a continued group, so faults and new nodes refer to where the
      // statement begins.
      if (pending.empty()) startLine = lineNo;
      if (!line.empty() && line.back() == '\\') {
        // The added blank keeps words on both sides of the break apart. It also makes pending
        // non-empty for a line holding only '\', so the continuation is not lost.
        pending += line.substr(0, line.size() - 1) + " ";
        continue;
      }
      line = Trim(pending + line);
      pending.clear();
      if (line.empty()) continue;
      // Handled before the general substitution so that the name being defined is taken literally.
      if (line.rfind("define ", 0) == 0) {
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) throw Failure{"define needs '='"};
        std::string name = Trim(line.substr(7, eq - 7));
        if (name.empty() || macros.count(name)) throw Failure{"bad or repeated define '" + name + "'"};
        // The value is expanded at once with the names known so far. A define can therefore use
        // earlier ones only, and one that refers to itself fails as unknown.
        macros[name] = Substitute(Trim(line.substr(eq + 1)), macros);
        continue;
      }
      // Expansion comes before the kind of line is decided, so a name may also supply a leading
      // "root " or a root list.
      line = Substitute(line, macros);
      if (line.rfind("root ", 0) == 0) {
        ParseRoot(line, roots);
      } else if (line.front() == '{') {
        ParseRootedBindings(line, roots, language.root, startLine);
      } else {
        ParseBinding(line, language.root, startLine);
      }
    }
    // A last line ending in '\' leaves its text waiting here; without this test that statement
    // would be dropped silently.
    if (!pending.empty()) throw Failure{"file ends inside a continued line"};
  } catch (const Failure& f) {
    error = LanguageError{fileName, startLine ? startLine : lineNo, f.reason};
    // Bindings from earlier lines remain in language, so after false the caller holds a partly
    // filled tree.
    return false;
  }
  return true;
}

}  // namespace treegen
