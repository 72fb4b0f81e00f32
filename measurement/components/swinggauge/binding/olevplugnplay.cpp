// olevplugnplay.cpp - the output level component's platform calls
#include "swinggauge/qzOLEVPlugNPlay.h"

#include "com/comtypes.h"

CqzOLEVPlugNPlay::CqzOLEVPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzOlevCalls& olev)
    : CqzPlugNPlayBase(sink, kFailureCode, calls), olev_(olev) {}

CqzOLEVPlugNPlay::~CqzOLEVPlugNPlay() = default;

std::int32_t CqzOLEVPlugNPlay::CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                                       double startDelay) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measCreateOutputLevel_Q", olev_.create, analyzerSession_, generatorSession, delayedSession,
                startDelay, &measurement_);
}

std::int32_t CqzOLEVPlugNPlay::MeasGo() {
  const std::int32_t status = CqzPlugNPlayBase::MeasGo();
  handler_.HandleStatus(status);
  return handler_.GetStatus();
}

std::int32_t CqzOLEVPlugNPlay::SetUsedPorts(const char* ports) {
  if (ports == nullptr || CheckEmptyName(ports)) return S_FALSE;
  return MeasCall("qx38655_measOutputLevelUsedPorts", olev_.usedPorts, ports);
}

std::int32_t CqzOLEVPlugNPlay::GetUsedPorts(std::string& ports) {
  return MeasTextQuery("qx38655_measOutputLevelUsedPorts_Q", olev_.usedPortsQuery, ports);
}

std::int32_t CqzOLEVPlugNPlay::GetOutputLevelData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                                  std::int32_t& count, _ViOutputLevelData* records) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // Without the columns the platform is not asked at all.
  if (count < 0 || count > kMaxRecords || !columns_.Reserve(static_cast<std::uint32_t>(count)))
    return handler_.SetStatus(E_OUTOFMEMORY, "Out of memory for the output level records");
  const std::int32_t status =
      MeasCall("qx38655_measOutputLevelData_Q", olev_.data, port, terminal, &pending, &count, columns_.Column(0),
               columns_.Column(1), columns_.Column(2), columns_.Column(3), columns_.Column(4), columns_.Flags());
  if (status < 0) return status;
  for (std::int32_t k = 0; k < count; ++k)
    records[k] = {columns_.Value(0, k), columns_.Value(1, k), columns_.Value(2, k),
                  columns_.Value(3, k), columns_.Value(4, k), std::uint8_t(columns_.Flag(k) ? 1 : 0)};
  return status;
}

std::int32_t CqzOLEVPlugNPlay::SetMaxCompBits(double bits) {
  return MeasCall("qx38655_measOutputLevelMaxCompBits", olev_.maxCompBits, bits);
}
std::int32_t CqzOLEVPlugNPlay::GetMaxCompBits(double& bits) {
  return MeasCall("qx38655_measOutputLevelMaxCompBits_Q", olev_.maxCompBitsQuery, &bits);
}
std::int32_t CqzOLEVPlugNPlay::SetMaxError(double errors) {
  return MeasCall("qx38655_measOutputLevelMaxError", olev_.maxError, errors);
}
std::int32_t CqzOLEVPlugNPlay::GetMaxError(double& errors) {
  return MeasCall("qx38655_measOutputLevelMaxError_Q", olev_.maxErrorQuery, &errors);
}

std::int32_t CqzOLEVPlugNPlay::SetMaxErrorMode(bool enabled) {
  return MeasCall("qx38655_measOutputLevelMaxErrorMode", olev_.maxErrorMode, enabled ? "ENAB" : "DIS");
}

std::int32_t CqzOLEVPlugNPlay::GetMaxErrorMode(bool& enabled) {
  std::string mode;
  const std::int32_t status = MeasTextQuery("qx38655_measOutputLevelMaxErrorMode_Q", olev_.maxErrorModeQuery, mode);
  enabled = mode != "DIS";
  return status;
}

std::int32_t CqzOLEVPlugNPlay::SetThrStepFixed(bool fixed) {
  return MeasCall("qx38655_measOutputLevelThrStepFixed", olev_.thrStepFixed, static_cast<std::int16_t>(fixed ? 1 : 0));
}
std::int32_t CqzOLEVPlugNPlay::GetThrStepFixed(bool& fixed) {
  return MeasFlagQuery("qx38655_measOutputLevelThrStepFixed_Q", olev_.thrStepFixedQuery, fixed);
}
std::int32_t CqzOLEVPlugNPlay::SetThrResolution(double step) {
  return MeasCall("qx38655_measOutputLevelThrResolution", olev_.thrResolution, step);
}
std::int32_t CqzOLEVPlugNPlay::GetThrResolution(double& step) {
  return MeasCall("qx38655_measOutputLevelThrResolution_Q", olev_.thrResolutionQuery, &step);
}
std::int32_t CqzOLEVPlugNPlay::SetThrRangeHigh(double high) {
  return MeasCall("qx38655_measOutputLevelThrRangeHigh", olev_.thrRangeHigh, high);
}
std::int32_t CqzOLEVPlugNPlay::GetThrRangeHigh(double& high) {
  return MeasCall("qx38655_measOutputLevelThrRangeHigh_Q", olev_.thrRangeHighQuery, &high);
}
std::int32_t CqzOLEVPlugNPlay::SetThrRangeLow(double low) {
  return MeasCall("qx38655_measOutputLevelThrRangeLow", olev_.thrRangeLow, low);
}
std::int32_t CqzOLEVPlugNPlay::GetThrRangeLow(double& low) {
  return MeasCall("qx38655_measOutputLevelThrRangeLow_Q", olev_.thrRangeLowQuery, &low);
}
