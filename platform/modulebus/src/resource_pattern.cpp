// resource_pattern.cpp - matching instrument resource names against search patterns
#include "resource_pattern.h"

#include <cctype>
#include <cstddef>
#include <vector>

namespace modulebus {
namespace {

struct Element {
  enum Kind { Any, Literal, Class } kind = Literal;
  char literal = 0;
  std::string members;  // class members, ranges expanded
  bool negated = false;
  unsigned minimum = 1;  // repeat bounds: 1..1 plain, 0..many "*", 1..many "+"
  bool many = false;
};

char Fold(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool ElementMatches(const Element& e, char c) {
  switch (e.kind) {
    case Element::Any:
      return true;
    case Element::Literal:
      return Fold(e.literal) == Fold(c);
    case Element::Class: {
      bool in = e.members.find(Fold(c)) != std::string::npos;
      return in != e.negated;
    }
  }
  return false;
}

std::vector<Element> Parse(const std::string& pattern) {
  std::vector<Element> elements;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if ((c == '*' || c == '+') && !elements.empty() && !elements.back().many) {
      elements.back().many = true;
      elements.back().minimum = c == '*' ? 0 : 1;
      continue;
    }
    Element e;
    if (c == '?') {
      e.kind = Element::Any;
    } else if (c == '[' && pattern.find(']', i + 1) != std::string::npos) {
      e.kind = Element::Class;
      std::size_t end = pattern.find(']', i + 1);
      std::size_t j = i + 1;
      if (j < end && pattern[j] == '^') {
        e.negated = true;
        ++j;
      }
      for (; j < end; ++j) {
        if (j + 2 < end && pattern[j + 1] == '-') {
          for (int m = static_cast<unsigned char>(pattern[j]);
               m <= static_cast<unsigned char>(pattern[j + 2]); ++m)
            e.members += Fold(static_cast<char>(m));
          j += 2;
        } else {
          e.members += Fold(pattern[j]);
        }
      }
      i = end;
    } else {
      e.literal = c;
    }
    elements.push_back(e);
  }
  return elements;
}

bool MatchFrom(const std::vector<Element>& elements, std::size_t e, const std::string& name,
               std::size_t n) {
  if (e == elements.size()) return n == name.size();
  const Element& element = elements[e];
  if (!element.many) {
    return n < name.size() && ElementMatches(element, name[n]) &&
           MatchFrom(elements, e + 1, name, n + 1);
  }
  std::size_t taken = 0;
  while (n + taken < name.size() && ElementMatches(element, name[n + taken]))
    ++taken;
  for (std::size_t k = taken + 1; k-- > element.minimum;) {
    if (MatchFrom(elements, e + 1, name, n + k)) return true;
  }
  return false;
}

}  // namespace

bool MatchesResourcePattern(const std::string& pattern, const std::string& name) {
  return MatchFrom(Parse(pattern), 0, name, 0);
}

}  // namespace modulebus
