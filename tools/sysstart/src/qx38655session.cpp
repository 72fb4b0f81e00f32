// qx38655session.cpp - the start utility's platform session and the texts of its failures
#include "sysstart/qx38655session.h"

#include <cstdio>

#include "rigapi/qx38655.h"

namespace {

constexpr std::int32_t kTextSize = 5000;

std::string Line(std::int32_t status, const char* text, const char* function, const char* end) {
  char line[kTextSize + 128];
  std::snprintf(line, sizeof line, "Error %#010x (%s) in function %s()%s", unsigned(status), text, function, end);
  return line;
}

std::string StatusText(std::int32_t status) {
  std::string text(kTextSize, '\0');
  qx38655_error_message(0, status, kTextSize, text.data());
  return text.c_str();
}

// One line per entry of the error queue up to the code 0; a query that fails ends the lines with
// its own failure, as a connection that is gone would give it for ever.
std::string QueueText(std::int32_t session, const char* function) {
  std::string message;
  std::string text(kTextSize, '\0');
  for (;;) {
    std::int32_t code = 0;
    const std::int32_t status = qx38655_error_query(session, &code, kTextSize, text.data());
    if (status != 0) return message + Line(status, StatusText(status).c_str(), "qx38655_error_query", "\n");
    if (code == 0) return message;
    message += Line(QX38655_INSTRUMENT_ERROR, text.c_str(), function, "\n");
  }
}

std::string Compose(std::int32_t session, const char* function, std::int32_t status) {
  if (status == QX38655_INSTRUMENT_ERROR) return QueueText(session, function);
  return Line(status, StatusText(status).c_str(), function, "");
}

}  // namespace

CQX38655Error::CQX38655Error(std::int32_t session, const char* function, std::int32_t status)
    : std::runtime_error(Compose(session, function, status)) {}

CQX38655Session::CQX38655Session(const std::string& resource) {
  Check(qx38655_init(resource.c_str(), 1, 1, &session_), "qx38655_init");
}

CQX38655Session::~CQX38655Session() {
  if (session_ != 0) qx38655_close(session_);
}

void CQX38655Session::Check(std::int32_t status, const char* function) const {
  if (status != 0) throw CQX38655Error(session_, function, status);
}

const std::vector<std::string>& CQX38655Session::SystemNames() {
  if (!systems_.empty()) return systems_;
  std::string answer(kTextSize, '\0');
  Check(qx38655_systemList_Q(session_, kTextSize, answer.data()), "qx38655_system_list_Q");
  std::string piece;
  for (const char* c = answer.c_str();; ++c) {
    if (*c != '"' && *c != ',' && *c != '\0') {
      piece += *c;
      continue;
    }
    if (!piece.empty()) systems_.push_back(piece);
    piece.clear();
    if (*c == '\0') return systems_;
  }
}

void CQX38655Session::Select(const std::string& system) {
  Check(qx38655_systemSelect(session_, system.c_str(), "KESS"), "qx38655_systemSelect");
}
void CQX38655Session::Start() { Check(qx38655_systemStart(session_), "qx38655_systemStart"); }
void CQX38655Session::Stop() { Check(qx38655_systemStop(session_), "qx38655_systemStop"); }
void CQX38655Session::Switch(const char* state) { Check(qx38655_systemSwitch(session_, state), "qx38655_systemSwitch"); }
void CQX38655Session::SequenceForce() { Check(qx38655_sequenceForce(session_), "qx38655_sequenceForce"); }

CQX38655RemoteSession::CQX38655RemoteSession(const std::string& resource, const std::string& host,
                                             const std::string& port)
    : CQX38655Session(resource) {
  Check(qx38655_connect(Handle(), host.c_str(), port.c_str()), "qx38655_connect");
}
