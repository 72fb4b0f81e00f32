// plugnplaybase.cpp - the platform wrapper's sessions, measurement creation and run control
#include "qzframework/qzPlugNPlayBase.h"

#include "com/comtypes.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/qzPlatformCalls.h"

#include <cmath>
#include <strings.h>

namespace {

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

CqzPlugNPlayBase::CqzPlugNPlayBase(IqzErrorSupport* sink, std::int32_t failureCode, const QzPlatformCalls& calls)
    : sink_(sink),
      calls_(calls),
      handler_(failureCode, sink, this, false),
      answer_(kAnswerSize, '\0'),
      logger_(std::make_unique<CqzLogger>("PlugNPlay")) {}

CqzPlugNPlayBase::~CqzPlugNPlayBase() { CloseAll(); }

void CqzPlugNPlayBase::TraceCalled(const char* name) { logger_->LogFormat(0, "%s called...", name); }

void CqzPlugNPlayBase::TraceReturned(const char* name, std::int32_t value) {
  logger_->LogFormat(0, "%s returned 0x%#08X", name, static_cast<unsigned>(value));
}

std::int32_t CqzPlugNPlayBase::RecordFailure() { return handler_.SetStatus(E_FAIL); }

std::int32_t CqzPlugNPlayBase::RefuseColumns(const char* refusal) { return handler_.SetStatus(E_OUTOFMEMORY, refusal); }

bool CqzPlugNPlayBase::CheckEmptyName(const std::string& text) {
  if (!CheckBlank(text)) return false;
  RecordFailure();
  return true;
}

std::int32_t CqzPlugNPlayBase::OpenSession(const std::string& server, const std::string& port,
                                           std::int32_t& session) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (CheckEmptyName(server) || CheckEmptyName(port)) return E_FAIL;
  const std::int32_t status = Traced("qx38655_init", calls_.init, kResource, 0, 0, &session);
  if (status < 0) return status;
  return Traced("qx38655_connect", calls_.connect, session, server.c_str(), port.c_str());
}

std::int32_t CqzPlugNPlayBase::SelectSystem(const std::string& system, const std::string& kind,
                                            std::int32_t& session) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (CheckEmptyName(system) || CheckEmptyName(kind)) return E_FAIL;
  const std::int32_t status = Traced("qx38655_systemSelect", calls_.systemSelect, session, system.c_str(), kind.c_str());
  if (status < 0) {
    // The status of the selection stays the one returned.
    TraceCalled("qx38655_close");
    TraceReturned("qx38655_close", calls_.close(session));
  }
  return status;
}

std::int32_t CqzPlugNPlayBase::TestConnection(const std::string& server, const std::string& port) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  std::int32_t session = 0;
  const std::int32_t status = OpenSession(server, port, session);
  if (session != 0) {
    TraceCalled("qx38655_close");
    calls_.close(session);
    TraceReturned("qx38655_close", status);
  }
  return status;
}

std::int32_t CqzPlugNPlayBase::CreateMeasurement(const std::string& kind, const std::string& server,
                                                 const std::string& port, const std::string& analyzer,
                                                 const std::string& generator, const std::string& delayed,
                                                 double startDelay) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (CheckEmptyName(kind) || CheckEmptyName(server) || CheckEmptyName(port) || CheckEmptyName(analyzer) ||
      CheckEmptyName(generator))
    return E_FAIL;
  if (!(startDelay >= 0)) return RecordFailure();
  CloseAll();
  std::int32_t status = OpenSession(server, port, analyzerSession_);
  if (status < 0) return status;
  server_ = server;
  port_ = port;
  analyzerSystem_ = analyzer;
  generatorSystem_ = generator;
  delayedSystem_ = CheckBlank(delayed) ? analyzer : delayed;
  startDelay_ = startDelay;
  status = SelectSystem(analyzer, kind, analyzerSession_);
  if (status < 0) {
    // The selection closed the session.
    analyzerSession_ = 0;
    return status;
  }
  generatorSession_ = 0;
  delayedSession_ = 0;
  if (SameName(generator, analyzer)) {
    generatorSession_ = analyzerSession_;
  } else {
    status = Traced("qx38655_measInitSystem2", calls_.measInitSystem2, analyzerSession_, generator.c_str(),
                    &generatorSession_);
    if (status < 0) return status;
  }
  if (SameName(delayedSystem_, analyzer))
    delayedSession_ = analyzerSession_;
  else if (SameName(delayedSystem_, generator))
    delayedSession_ = generatorSession_;
  return CreateMeasurementHandle(generatorSession_, delayedSession_, startDelay);
}

bool CqzPlugNPlayBase::CheckBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

void CqzPlugNPlayBase::CloseAll() {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (analyzerSession_ != 0) {
    if (measurement_ != 0) Traced("qx38655_measClose", calls_.measClose, analyzerSession_, measurement_);
    Traced("qx38655_close", calls_.close, analyzerSession_);
    if (generatorSession_ != 0 && generatorSession_ != analyzerSession_)
      Traced("qx38655_close", calls_.close, generatorSession_);
  }
  analyzerSession_ = 0;
  generatorSession_ = 0;
}

std::int32_t CqzPlugNPlayBase::RecreateMeasurementHandle() {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return CreateMeasurementHandle(generatorSession_, delayedSession_, startDelay_);
}

std::int32_t CqzPlugNPlayBase::SetDelayedSystem(const std::string& system, double startDelay) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (!(startDelay >= 0)) RecordFailure();
  if (system == delayedSystem_ && startDelay == startDelay_) return 1;
  if (SameName(system, analyzerSystem_)) {
    if (analyzerSession_ == generatorSession_) return 1;
    delayedSession_ = analyzerSession_;
  } else if (SameName(system, generatorSystem_)) {
    if (analyzerSession_ == generatorSession_) return 1;
    delayedSession_ = generatorSession_;
  } else {
    return E_INVALIDARG;
  }
  const std::int32_t status = Traced("qx38655_measDelayedSystem", calls_.measDelayedSystem, analyzerSession_,
                                     measurement_, delayedSession_, startDelay);
  if (status < 0) return status;
  delayedSystem_ = system;
  startDelay_ = startDelay;
  return handler_.GetStatus();
}

std::int32_t CqzPlugNPlayBase::MeasGo() {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measGo", calls_.measGo, analyzerSession_, measurement_);
}

std::int32_t CqzPlugNPlayBase::MeasPrepare() {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measPrepare", calls_.measPrepare, analyzerSession_, measurement_);
}

std::int32_t CqzPlugNPlayBase::MeasAbort() {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measAbort", calls_.measAbort, analyzerSession_, measurement_);
}

std::int32_t CqzPlugNPlayBase::MeasClose() {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  handler_.SetStatus(0);
  if (analyzerSession_ == 0 && measurement_ == 0) return 0;
  return Traced("qx38655_measClose", calls_.measClose, analyzerSession_, measurement_);
}

std::int32_t CqzPlugNPlayBase::GetMeasState(std::string& state) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  answer_[0] = '\0';
  handler_.HandleStatus(calls_.measState(analyzerSession_, measurement_, kAnswerSize, AnswerBuffer()));
  state = Answer();
  return handler_.GetStatus();
}

std::int32_t CqzPlugNPlayBase::GetMeasProgress(double& progress) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  handler_.SetStatus(0);
  double value = 0;
  if (handler_.HandleStatus(calls_.measResolutionPair(analyzerSession_, measurement_, &value)) >= 0)
    progress = value;
  return handler_.GetStatus();
}

std::int32_t CqzPlugNPlayBase::GetMeasPeriod(double& period) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measPeriod_Q", calls_.measPeriod, analyzerSession_, measurement_, &period);
}

std::int32_t CqzPlugNPlayBase::GetMeasResolution(std::int32_t quantity, double& value) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  double read = 0;
  const std::int32_t status = Traced("qx38655_measResolution_Q", calls_.measResolution, analyzerSession_, quantity, &read);
  if (status >= 0) value = read;
  return status;
}
