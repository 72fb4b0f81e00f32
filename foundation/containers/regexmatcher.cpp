// regexmatcher.cpp - thread-list simulation of a compiled regular expression
#include "regexmatcher.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "regexprogram.h"

namespace {

struct Thread {
  std::uint32_t pc;
  std::size_t start;  // where this thread's match began
};

class Matcher {
public:
  Matcher(const RegexProgram& program, const char* text, std::size_t length)
      : program_(program), text_(text), length_(length), mark_(program.code.size(), 0) {
    current_.reserve(program.code.size());
    next_.reserve(program.code.size());
    pending_.reserve(program.code.size());
  }

  bool run(std::size_t& matchStart, std::size_t& matchLength) {
    bool found = false;
    for (std::size_t pos = 0;; ++pos) {
      if (!found) {
        // New starts rank below every running thread: the earliest start wins.
        if (current_.empty() && pos > 0) pos = nextCandidate(pos);
        addThread(current_, pos, 0, pos);
      }
      if (current_.empty()) {
        if (found || pos >= length_) break;
        continue;
      }
      for (const Thread& thread : current_) {
        const RegexInstr& in = program_.code[thread.pc];
        if (in.op == RegexOp::match) {
          // Threads behind this one rank lower: drop them.
          found = true;
          matchStart = thread.start;
          matchLength = pos - thread.start;
          break;
        }
        if (pos < length_ && consumes(in, static_cast<unsigned char>(text_[pos]))) {
          addThread(next_, pos + 1, thread.pc + 1, thread.start);
        }
      }
      if (pos >= length_) break;
      std::swap(current_, next_);
      next_.clear();
    }
    return found;
  }

private:
  bool consumes(const RegexInstr& in, unsigned char c) const {
    switch (in.op) {
      case RegexOp::literal: return c == in.ch;
      case RegexOp::any: return true;
      case RegexOp::set: return program_.sets[in.x].test(c);
      default: return false;
    }
  }

  // Adds the thread at pc and everything it reaches without consuming, in
  // priority order, skipping instructions the list already holds. The list
  // for position pos is marked pos + 1.
  void addThread(std::vector<Thread>& list, std::size_t pos, std::uint32_t pc,
                 std::size_t start) {
    const std::size_t mark = pos + 1;
    pending_.push_back(pc);
    while (!pending_.empty()) {
      pc = pending_.back();
      pending_.pop_back();
      if (mark_[pc] == mark) continue;
      mark_[pc] = mark;
      const RegexInstr& in = program_.code[pc];
      switch (in.op) {
        case RegexOp::jump: pending_.push_back(in.x); break;
        case RegexOp::split:
          pending_.push_back(in.y);
          pending_.push_back(in.x);
          break;
        case RegexOp::bol:
          if (pos == 0) pending_.push_back(pc + 1);
          break;
        case RegexOp::eol:
          if (pos == length_) pending_.push_back(pc + 1);
          break;
        default: list.push_back(Thread{pc, start});
      }
    }
  }

  // The first position from pos on where a match can begin, else the end
  // (where an empty match at $ may still hold).
  std::size_t nextCandidate(std::size_t pos) const {
    const RegexByteSet& first = program_.firstBytes;
    if (first.none()) return length_;
    if (program_.onlyFirstByte >= 0) {
      const void* at = std::memchr(text_ + pos, program_.onlyFirstByte, length_ - pos);
      return at == nullptr ? length_ : static_cast<std::size_t>(static_cast<const char*>(at) - text_);
    }
    while (pos < length_ && !first.test(static_cast<unsigned char>(text_[pos]))) ++pos;
    return pos;
  }

  const RegexProgram& program_;
  const char* text_;
  std::size_t length_;
  std::vector<std::size_t> mark_;
  std::vector<Thread> current_;
  std::vector<Thread> next_;
  std::vector<std::uint32_t> pending_;
};

}  // namespace

bool findRegexMatch(const RegexProgram& program, const char* text, std::size_t length,
                    std::size_t& matchStart, std::size_t& matchLength) {
  return Matcher(program, text, length).run(matchStart, matchLength);
}
