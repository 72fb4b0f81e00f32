// eyeplugnplay.cpp - the eye-opening component's platform calls
#include "irisgauge/qzEYEPlugNPlay.h"

#include "com/comtypes.h"


// Turns the platform's eye-diagram functions into methods on one analyzer session and one
// measurement. Each call pairs the function's name with its pointer from the QzEyeCalls table and
// goes through Traced, directly or by way of the MeasCall and query helpers. The methods that use
// Traced directly hold mutex_ for the whole call. CreateMeasurementHandle fills in measurement_,
// which the other direct calls pass on, so it has to come first.
CqzEYEPlugNPlay::CqzEYEPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzEyeCalls& eye)
    : CqzThresholdScanPlugNPlay(eye, "qx38655_measEyeDiagram", sink, kFailureCode, calls) {}

CqzEYEPlugNPlay::~CqzEYEPlugNPlay() = default;

std::int32_t CqzEYEPlugNPlay::CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                                      double startDelay) {
  // The mutex is recursive, so a thread that already holds it can call further methods here
  // without blocking itself.
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measCreateEyeDiagram_Q", meas_.create, analyzerSession_, generatorSession, delayedSession,
                startDelay, &measurement_);
}

std::int32_t CqzEYEPlugNPlay::SetUsedPorts(const char* ports) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // A null text, or one of only spaces and tabs, never reaches the platform. The answer 1 is
  // positive, so a caller that tests for status < 0 does not take it as an error.
  if (ports == nullptr || std::string(ports).find_first_not_of(" \t") == std::string::npos) return 1;
  return Traced("qx38655_measEyeDiagramUsedPorts", meas_.usedPorts, analyzerSession_, measurement_, ports);
}

std::int32_t CqzEYEPlugNPlay::GetUsedPorts(std::string& ports) {
  return MeasTextQuery("qx38655_measEyeDiagramUsedPorts_Q", meas_.usedPortsQuery, ports);
}

// On entry count says how many points to make room for, and afterwards how many the platform
// delivered; records must have space for that many. The lock also covers columns_, which is reused
// from call to call.
std::int32_t CqzEYEPlugNPlay::GetEyeDiagramData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                                std::int32_t& count, _ViEyeDiagramData* records) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // Without the arrays the platform is not asked at all.
  if (const std::int32_t refused = ReserveColumns(columns_, count, "Out of memory for the eye diagram's points");
      refused < 0)
    return refused;
  // The platform fills six parallel arrays and one of flags, not an array of records.
  const std::int32_t status =
      Traced("qx38655_measEyeDiagramData_Q", meas_.data, analyzerSession_, measurement_, port, terminal, &pending,
             &count, columns_.Column(0), columns_.Column(1), columns_.Column(2), columns_.Column(3), columns_.Column(4),
             columns_.Column(5), columns_.Flags());
  // An error leaves the caller's records untouched, while a positive status still delivers data.
  if (status < 0) return status;
  for (std::int32_t point = 0; point < count; ++point) {
    // Columns are turned into rows here: entry 7 of column 2 ends up in records[7].values[2].
    for (int column = 0; column < 6; ++column) records[point].values[column] = columns_.Value(column, point);
    records[point].extrapolated = columns_.Flag(point);
  }
  return status;
}

std::int32_t CqzEYEPlugNPlay::IsEyeDiagramPossible(std::int32_t port, std::int32_t terminal, bool& possible) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  std::int16_t answer = 0;
  const std::int32_t status =
      Traced("qx38655_measEyeDiagramPossible_Q", meas_.possible, analyzerSession_, measurement_, port, terminal, &answer);
  // The answer is written whatever the status; a failed call that leaves answer alone reports
  // false.
  possible = answer != 0;
  return status;
}

std::int32_t CqzEYEPlugNPlay::SetTimeResolution(double step) {
  return MeasCall("qx38655_measEyeDiagramTimeResolution", meas_.timeResolution, step);
}
std::int32_t CqzEYEPlugNPlay::GetTimeResolution(double& step) {
  return MeasCall("qx38655_measEyeDiagramTimeResolution_Q", meas_.timeResolutionQuery, &step);
}

std::int32_t CqzEYEPlugNPlay::SetTimeResoType(const char* type) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // Blank keywords are refused with 1, as in SetUsedPorts.
  if (type == nullptr || std::string(type).find_first_not_of(" \t") == std::string::npos) return 1;
  return Traced("qx38655_measEyeDiagramTimeResoType", meas_.timeResoType, analyzerSession_, measurement_, type);
}

std::int32_t CqzEYEPlugNPlay::GetTimeResoType(std::string& type) {
  return MeasTextQuery("qx38655_measEyeDiagramTimeResoType_Q", meas_.timeResoTypeQuery, type);
}

std::int32_t CqzEYEPlugNPlay::GetTimeDispAbs(bool& absolute) {
  return MeasFlagQuery("qx38655_measEyeDiagramTimeDispAbs_Q", meas_.timeDispAbsQuery, absolute);
}

std::int32_t CqzEYEPlugNPlay::SetTimeStepFixed(bool fixed) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // The flag travels as a 16-bit integer, so the bool is turned into exactly 1 or 0.
  return Traced("qx38655_measEyeDiagramTimeStepFixed", meas_.timeStepFixed, analyzerSession_, measurement_,
                static_cast<std::int16_t>(fixed ? 1 : 0));
}

std::int32_t CqzEYEPlugNPlay::GetTimeStepFixed(bool& fixed) {
  return MeasFlagQuery("qx38655_measEyeDiagramTimeStepFixed_Q", meas_.timeStepFixedQuery, fixed);
}

