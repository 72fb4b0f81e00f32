// commandtext.cpp - the program message of a call row, with its arguments checked and put in
#include "commandtext.h"

#include "calltable.h"
#include "numbertext.h"

#include <cctype>
#include <cstring>

namespace rigapi {

namespace {

bool HasControl(const char* text) {
  for (const char* c = text; *c != '\0'; ++c)
    if (static_cast<unsigned char>(*c) < 0x20 && *c != '\t') return true;
  return false;
}

bool IsWord(const char* text) {
  if (*text == '\0') return false;
  for (const char* c = text; *c != '\0'; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_') return false;
  return true;
}

// Parentheses balanced outside quotes, quotes closed, no unit separator outside quotes.
bool IsExpression(const char* text) {
  int depth = 0;
  bool quoted = false;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '"') quoted = !quoted;
    if (quoted) continue;
    if (*c == ';') return false;
    if (*c == '(') ++depth;
    if (*c == ')' && --depth < 0) return false;
  }
  return !quoted && depth == 0 && *text != '\0';
}

bool AppendArgument(Arg kind, const ArgValue& value, std::string& out) {
  const bool textual = kind != Arg::Integer && kind != Arg::Real;
  if (textual && (value.text == nullptr || HasControl(value.text))) return false;
  switch (kind) {
    case Arg::Text:
      if (std::strchr(value.text, '"') != nullptr) return false;
      out.append("\"").append(value.text).append("\"");
      return true;
    case Arg::Word:
      if (!IsWord(value.text)) return false;
      out.append(value.text);
      return true;
    case Arg::Group:
      if (std::strcmp(value.text, "DATA") != 0) return false;
      out.append("PDAT");
      return true;
    case Arg::Integer:
      out.append(std::to_string(value.integer));
      return true;
    case Arg::Real:
      return AppendNumber(value.real, out);
    case Arg::Expression:
      if (!IsExpression(value.text)) return false;
      out.append(value.text);
      return true;
    case Arg::Query:
      if (*value.text == '\0') return false;
      if (*value.text != ':') out.push_back(':');
      out.append(value.text);
      return true;
  }
  return false;
}

}  // namespace

bool BuildCommand(const CallRow& row, const std::string& prefix, std::initializer_list<ArgValue> values,
                  std::string& message) {
  if (values.size() != row.argCount) return false;
  message.clear();
  message.append(prefix);
  for (const char* c = row.command; *c != '\0'; ++c) {
    if (*c == ';') {
      message.append(";").append(prefix);
    } else if (c[0] == '{' && std::isdigit(static_cast<unsigned char>(c[1])) && c[2] == '}') {
      const std::size_t index = static_cast<std::size_t>(c[1] - '0');
      if (index >= values.size()) return false;
      if (!AppendArgument(row.args[index], values.begin()[index], message)) return false;
      c += 2;
    } else {
      message.push_back(*c);
    }
  }
  // Arguments the command does not carry are still checked.
  for (std::size_t index = 0; index < values.size(); ++index) {
    std::string checked;
    if (!AppendArgument(row.args[index], values.begin()[index], checked)) return false;
  }
  return true;
}

}  // namespace rigapi
