// rowcall.cpp - running one call row on a session: command, exchange, answer into the outputs
#include "rowcall.h"

#include "apisession.h"
#include "calltable.h"
#include "sessiontable.h"
#include "textout.h"

#include "numbertext.h"

#include <cstdint>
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
    case Answer::Flag:
      return output.flag != nullptr;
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
    case Answer::Integer:
      return ParseNumber(answer, *output.integer) ? QX38655_SUCCESS : QX38655_UNEXPECTED_ANSWER;
    case Answer::Real:
      return ParseNumber(answer, *output.real) ? QX38655_SUCCESS : QX38655_UNEXPECTED_ANSWER;
    case Answer::Flag:
      return ParseNumber(answer, *output.flag) ? QX38655_SUCCESS : QX38655_UNEXPECTED_ANSWER;
  }
  return QX38655_UNEXPECTED_ANSWER;
}

// The prefix of the row's command and the queue that holds why it was refused.
const std::string* QueueOf(Scope scope, const ApiSession& api) {
  switch (scope) {
    case Scope::Meta:
      return &ApiSession::MetaQueue();
    case Scope::System:
      return api.Handle().empty() ? nullptr : &api.Handle();
    case Scope::Meas:
      return &ApiSession::MeasQueue();
  }
  return nullptr;
}

}  // namespace

std::int32_t RunRow(std::string_view function, std::int32_t session,
                    std::initializer_list<ArgValue> values, Output output) {
  const CallRow* row = FindRow(function);
  if (row == nullptr) return QX38655_NOT_SUPPORTED;
  if (!OutputUsable(row->answer, output)) return QX38655_INVALID_ARGUMENT;
  if (row->answer == Answer::Text || row->answer == Answer::Unquoted) output.text[0] = '\0';
  std::string answer;
  const std::int32_t status = RunRowAnswer(function, session, values, answer);
  if (status != 0) return status;
  return StoreAnswer(row->answer, answer, output);
}

std::int32_t RunRowAnswer(std::string_view function, std::int32_t session,
                          std::initializer_list<ArgValue> values, std::string& answer) {
  const CallRow* row = FindRow(function);
  if (row == nullptr) return QX38655_NOT_SUPPORTED;
  return WithSession(session, [&](ApiSession& api) -> std::int32_t {
    if (row->command == nullptr) return QX38655_NOT_SUPPORTED;
    const std::string* queue = QueueOf(row->scope, api);
    if (queue == nullptr) return QX38655_NO_SYSTEM_SELECTED;
    std::string message;
    if (!BuildCommand(*row, ":" + *queue, values, message)) return QX38655_INVALID_ARGUMENT;
    return api.Exchange(message, *queue, answer);
  });
}

}  // namespace rigapi
