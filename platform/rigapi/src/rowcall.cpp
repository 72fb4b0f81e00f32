// rowcall.cpp - running one call row on a session: command, exchange, answer into the outputs
#include "rowcall.h"

#include "apisession.h"
#include "calltable.h"
#include "sessiontable.h"
#include "textout.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace rigapi {

namespace {

bool OutputUsable(Answer answer, const Output& output) {
  switch (answer) {
    case Answer::None:
      return true;
    case Answer::Text:
    case Answer::Unquoted:
      return UsableBuffer(output.size, output.text);
    case Answer::Integer:
      return output.integer != nullptr;
    case Answer::Real:
      return output.real != nullptr;
  }
  return false;
}

std::int32_t StoreAnswer(Answer kind, const std::string& answer, const Output& output) {
  switch (kind) {
    case Answer::None:
      return QX38655_SUCCESS;
    case Answer::Text:
      return CopyText(answer, output.size, output.text);
    case Answer::Unquoted:
      return CopyText(Unquote(answer), output.size, output.text);
    case Answer::Integer: {
      char* end = nullptr;
      errno = 0;
      const long value = std::strtol(answer.c_str(), &end, 10);
      if (answer.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX)
        return QX38655_UNEXPECTED_ANSWER;
      *output.integer = static_cast<std::int32_t>(value);
      return QX38655_SUCCESS;
    }
    case Answer::Real: {
      char* end = nullptr;
      const double value = std::strtod(answer.c_str(), &end);
      if (answer.empty() || *end != '\0') return QX38655_UNEXPECTED_ANSWER;
      *output.real = value;
      return QX38655_SUCCESS;
    }
  }
  return QX38655_UNEXPECTED_ANSWER;
}

}  // namespace

std::int32_t RunRow(std::string_view function, std::int32_t session,
                    std::initializer_list<ArgValue> values, Output output) {
  const CallRow* row = FindRow(function);
  if (row == nullptr) return QX38655_NOT_SUPPORTED;
  if (!OutputUsable(row->answer, output)) return QX38655_INVALID_ARGUMENT;
  if (row->answer == Answer::Text || row->answer == Answer::Unquoted) output.text[0] = '\0';
  return WithSession(session, [&](ApiSession& api) -> std::int32_t {
    if (row->command == nullptr) return QX38655_NOT_SUPPORTED;
    const bool meta = row->scope == Scope::Meta;
    if (!meta && api.Handle().empty()) return QX38655_NO_SYSTEM_SELECTED;
    const std::string& queue = meta ? ApiSession::MetaQueue() : api.Handle();
    std::string message;
    if (!BuildCommand(*row, ":" + queue, values, message)) return QX38655_INVALID_ARGUMENT;
    std::string answer;
    const std::int32_t status = api.Exchange(message, queue, answer);
    if (status != 0) return status;
    return StoreAnswer(row->answer, answer, output);
  });
}

}  // namespace rigapi
