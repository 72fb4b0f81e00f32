// plugnplaytexts.cpp - the platform wrapper's failure texts, list answers, server discovery and
// stored connection values
#include "qzframework/qzPlugNPlayBase.h"

#include "com/comtypes.h"
#include "qzframework/qzPlatformCalls.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::int32_t kInstrumentError = static_cast<std::int32_t>(0xBFFC0D07u);
constexpr int kMaxQueueReads = 10;
constexpr std::int32_t kDiscoveryTimeout = 20;  // in 100 ms

}  // namespace

bool CqzPlugNPlayBase::GetErrorText(std::int32_t status, std::string& text) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  text.clear();
  if (status == handler_.GetStatus())
    text = handler_.GetText();
  else if (status == kInstrumentError)
    DrainInstrumentErrors(text);
  else if (status != 0)
    AppendStatusMessage(status, text);
  return true;
}

void CqzPlugNPlayBase::DrainInstrumentErrors(std::string& text) {
  std::int32_t code = 1;
  for (int read = 0; read < kMaxQueueReads && code != 0; ++read) {
    TraceCalled("qx38655_error_query");
    answer_[0] = '\0';
    const std::int32_t status = calls_.errorQuery(analyzerSession_, &code, kAnswerSize, AnswerBuffer());
    TraceReturned("qx38655_error_query", code);
    if (status != 0) {
      AppendStatusMessage(status, text);
      text += ".\n";
      return;
    }
    if (code == 0) return;
    // A queue that keeps giving the same entry is read once.
    if (!text.empty() && text.find(Answer()) != std::string::npos) return;
    text += Answer() + ".\n";
  }
}

void CqzPlugNPlayBase::AppendStatusMessage(std::int32_t status, std::string& text) {
  TraceCalled("qx38655_error_message");
  answer_[0] = '\0';
  calls_.errorMessage(0, status, kAnswerSize, AnswerBuffer());
  TraceReturned("qx38655_error_message", status);
  text += Answer();
}

std::size_t CqzPlugNPlayBase::SplitQuotedList(const std::string& answer, NameList& list) {
  if (answer.find('"') == std::string::npos) return 0;
  std::size_t at = 0;
  while (at <= answer.size()) {
    const std::size_t comma = std::min(answer.find(',', at), answer.size());
    const std::string field = answer.substr(at, comma - at);
    at = comma + 1;
    if (field.empty()) continue;
    const std::size_t open = field.find('"');
    const std::size_t close = open == std::string::npos ? open : field.find('"', open + 1);
    list.push_back(close == std::string::npos ? field : field.substr(open + 1, close - open - 1));
  }
  return list.size();
}

void CqzPlugNPlayBase::GetLastStatus(std::int32_t& status, std::string& text, bool fromStatus) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (fromStatus) {
    GetErrorText(status, text);
    return;
  }
  status = handler_.GetStatus();
  text = handler_.GetText();
}

void CqzPlugNPlayBase::SetMessageService(MessageService service) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  messages_ = std::move(service);
}

std::int32_t CqzPlugNPlayBase::GetServerList(NameList& list, const std::string& kind) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  std::int32_t session = 0;
  const std::int32_t opened = OpenTemporaryForDiscovery(session);
  if (opened < 0) return opened;
  std::string hosts(5000, '\0');
  const std::int32_t status = calls_.serverList(session, kind.c_str(), kDiscoveryTimeout,
                                                static_cast<std::int32_t>(hosts.size()), hosts.data());
  const std::size_t before = list.size();
  if (status >= 0) {
    const std::string answer = hosts.c_str();
    for (std::size_t at = 0; at < answer.size();) {
      const std::size_t comma = std::min(answer.find(',', at), answer.size());
      if (comma > at) list.push_back(answer.substr(at, comma - at));
      at = comma + 1;
    }
  }
  if (list.size() == before) list.push_back("LOCALHOST");
  CloseDiscovery(session, status);
  return status;
}

std::int32_t CqzPlugNPlayBase::GetServerFlag(const std::string& entry, const std::string& kind, bool& flag) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  std::int32_t session = 0;
  const std::int32_t opened = OpenTemporaryForDiscovery(session);
  if (opened < 0) return opened;
  std::int16_t answer = 0;
  const std::int32_t status = calls_.serverFlag(session, entry.c_str(), kind.c_str(), kDiscoveryTimeout, &answer);
  if (status >= 0) flag = answer != 0;
  CloseDiscovery(session, status);
  return status;
}

// Discovery bypasses the status handler: a failed start is shown where the owner allows it, and
// is the last error in any case. A start with a warning (a positive status) opened its session.
std::int32_t CqzPlugNPlayBase::OpenTemporaryForDiscovery(std::int32_t& session) {
  const std::int32_t status = calls_.init(kResource, 0, 0, &session);
  if (status >= 0) return status;
  static const char kFailed[] = "Failed to initialize qx38655 firmware server";
  if (messages_)
    messages_(kFailed);
  else if (sink_ != nullptr)
    sink_->SetLastError(status, kFailed);
  return status;
}

void CqzPlugNPlayBase::CloseDiscovery(std::int32_t session, std::int32_t status) {
  TraceCalled("qx38655_close");
  calls_.close(session);
  TraceReturned("qx38655_close", status);
}

std::string CqzPlugNPlayBase::GetServer() const { return server_; }
std::string CqzPlugNPlayBase::GetServerPort() const { return port_; }
std::string CqzPlugNPlayBase::GetAnalyzerSystem() const { return analyzerSystem_; }
std::string CqzPlugNPlayBase::GetGeneratorSystem() const { return generatorSystem_; }
std::string CqzPlugNPlayBase::GetDelayedSystem() const { return delayedSystem_; }

void CqzPlugNPlayBase::SetServer(const std::string& server) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  CheckEmptyName(server);
  server_ = server;
}

void CqzPlugNPlayBase::SetServerPort(const std::string& port) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (!CheckEmptyName(port)) {
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(port.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || number < 1 || number > 65000) RecordFailure();
  }
  port_ = port;
}

void CqzPlugNPlayBase::SetAnalyzerSystem(const std::string& system) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  CheckEmptyName(system);
  analyzerSystem_ = system;
}

void CqzPlugNPlayBase::SetGeneratorSystem(const std::string& system) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  CheckEmptyName(system);
  generatorSystem_ = system;
}

void CqzPlugNPlayBase::SetDelayedSystemName(const std::string& system) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  CheckEmptyName(system);
  delayedSystem_ = system;
}

void CqzPlugNPlayBase::SetStartDelay(double delay) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (!(delay >= 0)) RecordFailure();
  startDelay_ = delay;
}
