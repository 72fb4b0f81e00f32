// regexcompiler.cpp - parses a regular-expression pattern and emits its program
#include "regexcompiler.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "regexprogram.h"

namespace {

using Fault = RWCRegexp::Fault;

// Groups may nest at most this deep, which also bounds the recursion of the
// parser and of the emitter.
constexpr int kMaxGroups = 9;

struct Node {
  enum class Kind { empty, literal, any, set, bol, eol, concat, alternate, star, plus, optional };
  Kind kind = Kind::empty;
  unsigned char ch = 0;
  std::uint32_t set = 0;
  bool hasWidth = false;  // every match consumes at least one character
  std::vector<Node> children;
};

bool isRepeat(char c) { return c == '*' || c == '+' || c == '?'; }

Node leaf(Node::Kind kind, bool hasWidth) {
  Node node;
  node.kind = kind;
  node.hasWidth = hasWidth;
  return node;
}

// Recursive descent over the pattern: expression = branch { '|' branch },
// branch = { term }, term = atom [ '*' | '+' | '?' ].
class Parser {
public:
  Parser(const char* pattern, std::vector<RegexByteSet>& sets) : p_(pattern), sets_(sets) {}

  Fault parseAlternation(bool inGroup, Node& out) {
    std::vector<Node> branches(1);
    Fault fault = parseBranch(branches.back());
    while (fault == Fault::none && *p_ == '|') {
      ++p_;
      branches.emplace_back();
      fault = spend(2);  // split and jump
      if (fault == Fault::none) fault = parseBranch(branches.back());
    }
    if (fault != Fault::none) return fault;
    // A branch stops only at the end, '|' or ')'.
    if (inGroup ? *p_ != ')' : *p_ != '\0') return Fault::unmatchedParen;
    if (inGroup) ++p_;
    if (branches.size() == 1) {
      out = std::move(branches.front());
      return Fault::none;
    }
    out = leaf(Node::Kind::alternate, true);
    for (const Node& branch : branches) out.hasWidth = out.hasWidth && branch.hasWidth;
    out.children = std::move(branches);
    return Fault::none;
  }

private:
  Fault parseBranch(Node& out) {
    std::vector<Node> terms;
    while (*p_ != '\0' && *p_ != '|' && *p_ != ')') {
      terms.emplace_back();
      if (const Fault fault = parseTerm(terms.back()); fault != Fault::none) return fault;
    }
    if (terms.size() == 1) {
      out = std::move(terms.front());
      return Fault::none;
    }
    out = leaf(terms.empty() ? Node::Kind::empty : Node::Kind::concat, false);
    for (const Node& term : terms) out.hasWidth = out.hasWidth || term.hasWidth;
    out.children = std::move(terms);
    return Fault::none;
  }

  Fault parseTerm(Node& out) {
    Node atom;
    if (const Fault fault = parseAtom(atom); fault != Fault::none) return fault;
    const char op = *p_;
    if (!isRepeat(op)) {
      out = std::move(atom);
      return Fault::none;
    }
    // A loop over something that can match nothing could spin forever.
    if (!atom.hasWidth && op != '?') return Fault::emptyOperand;
    ++p_;
    if (isRepeat(*p_)) return Fault::nestedRepeat;
    if (const Fault fault = spend(op == '*' ? 2 : 1); fault != Fault::none) return fault;
    const Node::Kind kind =
        op == '*' ? Node::Kind::star : op == '+' ? Node::Kind::plus : Node::Kind::optional;
    out = leaf(kind, op == '+');
    out.children.push_back(std::move(atom));
    return Fault::none;
  }

  Fault parseAtom(Node& out) {
    const char c = *p_++;
    if (c != '(') {
      if (const Fault fault = spend(1); fault != Fault::none) return fault;
    }
    switch (c) {
      case '^': out = leaf(Node::Kind::bol, false); return Fault::none;
      case '$': out = leaf(Node::Kind::eol, false); return Fault::none;
      case '.': out = leaf(Node::Kind::any, true); return Fault::none;
      case '[': return parseRange(out);
      case '(':
        if (groups_ >= kMaxGroups) return Fault::tooManyGroups;
        ++groups_;
        return parseAlternation(true, out);
      case '?':
      case '+':
      case '*': return Fault::followsNothing;
      case '\\':
        if (*p_ == '\0') return Fault::trailingBackslash;
        out = literal(*p_++);
        return Fault::none;
      default: out = literal(c); return Fault::none;
    }
  }

  // After '['. A leading ^ negates; a ] or - right at the start is listed; a
  // - before the closing ] is listed; x-y lists x to y.
  Fault parseRange(Node& out) {
    RegexByteSet members;
    const bool negate = *p_ == '^';
    if (negate) ++p_;
    if (*p_ == ']' || *p_ == '-') members.set(static_cast<unsigned char>(*p_++));
    while (*p_ != '\0' && *p_ != ']') {
      if (*p_ != '-') {
        members.set(static_cast<unsigned char>(*p_++));
        continue;
      }
      ++p_;
      if (*p_ == ']' || *p_ == '\0') {
        members.set('-');
        continue;
      }
      const unsigned low = static_cast<unsigned char>(p_[-2]);
      const unsigned high = static_cast<unsigned char>(*p_++);
      if (low > high) return Fault::invalidRange;
      for (unsigned member = low; member <= high; ++member) members.set(member);
    }
    if (*p_ != ']') return Fault::unmatchedBracket;
    ++p_;
    if (negate) members.flip();
    out = leaf(Node::Kind::set, true);
    out.set = static_cast<std::uint32_t>(sets_.size());
    sets_.push_back(members);
    return Fault::none;
  }

  // Counts the instructions the emitter will make, so that an oversized
  // pattern is refused before its tree is built.
  Fault spend(unsigned instructions) {
    size_ += instructions;
    return size_ > kRegexProgramLimit ? Fault::tooBig : Fault::none;
  }

  static Node literal(char c) {
    Node node = leaf(Node::Kind::literal, true);
    node.ch = static_cast<unsigned char>(c);
    return node;
  }

  const char* p_;
  std::vector<RegexByteSet>& sets_;
  int groups_ = 0;
  unsigned size_ = 1;  // the final match
};

// Emits the instructions of a node; split prefers its x target, which makes
// repetitions greedy and earlier branches win.
class Emitter {
public:
  explicit Emitter(std::vector<RegexInstr>& code) : code_(code) {}

  void emit(const Node& node) {
    switch (node.kind) {
      case Node::Kind::empty: break;
      case Node::Kind::literal: add(RegexOp::literal, node.ch); break;
      case Node::Kind::any: add(RegexOp::any); break;
      case Node::Kind::set: add(RegexOp::set, 0, node.set); break;
      case Node::Kind::bol: add(RegexOp::bol); break;
      case Node::Kind::eol: add(RegexOp::eol); break;
      case Node::Kind::concat:
        for (const Node& child : node.children) emit(child);
        break;
      case Node::Kind::alternate: emitAlternation(node.children); break;
      case Node::Kind::star: {
        const std::uint32_t loop = add(RegexOp::split, 0, here() + 1);
        emit(node.children.front());
        add(RegexOp::jump, 0, loop);
        code_[loop].y = here();
        break;
      }
      case Node::Kind::plus: {
        const std::uint32_t body = here();
        emit(node.children.front());
        add(RegexOp::split, 0, body, here() + 1);
        break;
      }
      case Node::Kind::optional: {
        const std::uint32_t fork = add(RegexOp::split, 0, here() + 1);
        emit(node.children.front());
        code_[fork].y = here();
        break;
      }
    }
  }

  std::uint32_t add(RegexOp op, unsigned char ch = 0, std::uint32_t x = 0, std::uint32_t y = 0) {
    code_.push_back(RegexInstr{op, ch, x, y});
    return here() - 1;
  }

private:
  std::uint32_t here() const { return static_cast<std::uint32_t>(code_.size()); }

  void emitAlternation(const std::vector<Node>& branches) {
    std::vector<std::uint32_t> exits;
    for (std::size_t i = 0; i + 1 < branches.size(); ++i) {
      const std::uint32_t fork = add(RegexOp::split, 0, here() + 1);
      emit(branches[i]);
      exits.push_back(add(RegexOp::jump));
      code_[fork].y = here();
    }
    emit(branches.back());
    for (const std::uint32_t exit : exits) code_[exit].x = here();
  }

  std::vector<RegexInstr>& code_;
};

// The characters that can begin a match where ^ does not hold.
RegexByteSet firstBytesOf(const RegexProgram& program) {
  RegexByteSet first;
  std::vector<bool> seen(program.code.size(), false);
  std::vector<std::uint32_t> pending{0};
  while (!pending.empty()) {
    const std::uint32_t pc = pending.back();
    pending.pop_back();
    if (seen[pc]) continue;
    seen[pc] = true;
    const RegexInstr& in = program.code[pc];
    switch (in.op) {
      case RegexOp::literal: first.set(in.ch); break;
      case RegexOp::any: first.set(); break;
      case RegexOp::set: first |= program.sets[in.x]; break;
      case RegexOp::split:
        pending.push_back(in.x);
        pending.push_back(in.y);
        break;
      case RegexOp::jump: pending.push_back(in.x); break;
      // $ holds only at the end, where the search always tries.
      case RegexOp::eol:
      case RegexOp::bol:
      case RegexOp::match: break;
    }
  }
  return first;
}

}  // namespace

RWCRegexp::Fault compileRegex(const char* pattern, RegexProgram& program) {
  if (pattern == nullptr) return Fault::nullPattern;
  program.code.clear();
  program.sets.clear();
  Node root;
  Parser parser(pattern, program.sets);
  if (const Fault fault = parser.parseAlternation(false, root); fault != Fault::none) return fault;
  Emitter emitter(program.code);
  emitter.emit(root);
  emitter.add(RegexOp::match);
  program.firstBytes = firstBytesOf(program);
  program.onlyFirstByte = -1;
  if (program.firstBytes.count() == 1) {
    for (int c = 0; c < 256; ++c) {
      if (program.firstBytes.test(static_cast<std::size_t>(c))) program.onlyFirstByte = c;
    }
  }
  return Fault::none;
}
