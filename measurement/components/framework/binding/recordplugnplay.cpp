// recordplugnplay.cpp - creation, start, used ports and record columns of a record measurement
#include "qzframework/qzRecordPlugNPlay.h"

#include "com/comtypes.h"

CqzRecordPlugNPlay::CqzRecordPlugNPlay(IqzErrorSupport* sink, std::int32_t failureCode, const QzPlatformCalls& calls,
                                       const QzRecordMeasCalls& measurement, const char* recordsText)
    : CqzPlugNPlayBase(sink, failureCode, calls), measurementCalls_(measurement), recordsText_(recordsText) {}

std::int32_t CqzRecordPlugNPlay::CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                                         double startDelay) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced(measurementCalls_.createName, measurementCalls_.create, analyzerSession_, generatorSession,
                delayedSession, startDelay, &measurement_);
}

std::int32_t CqzRecordPlugNPlay::MeasGo() {
  const std::int32_t status = CqzPlugNPlayBase::MeasGo();
  handler_.HandleStatus(status);
  return handler_.GetStatus();
}

std::int32_t CqzRecordPlugNPlay::SetUsedPorts(const char* ports) {
  if (ports == nullptr || CheckEmptyName(ports)) return S_FALSE;
  return MeasCall(measurementCalls_.usedPortsName, measurementCalls_.usedPorts, ports);
}

std::int32_t CqzRecordPlugNPlay::GetUsedPorts(std::string& ports) {
  return MeasTextQuery(measurementCalls_.usedPortsQueryName, measurementCalls_.usedPortsQuery, ports);
}

std::int32_t CqzRecordPlugNPlay::FetchColumns(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                              std::int32_t& count) {
  // Without the columns the platform is not asked at all.
  if (const std::int32_t refused = ReserveColumns(columns_, count, recordsText_); refused < 0) return refused;
  return MeasCall(measurementCalls_.dataName, measurementCalls_.data, port, terminal, &pending, &count,
                  columns_.Column(0), columns_.Column(1), columns_.Column(2), columns_.Column(3), columns_.Column(4),
                  columns_.Flags());
}
