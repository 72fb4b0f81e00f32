// dutplugnplay.cpp - the output timing component's platform calls
#include "skewgauge/qzDUTPlugNPlay.h"

#include "com/comtypes.h"
#include "skewgauge/qzDUTOutTimData.h"

CqzDUTPlugNPlay::CqzDUTPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzDutCalls& dut)
    : CqzPlugNPlayBase(sink, kFailureCode, calls), dut_(dut) {}

CqzDUTPlugNPlay::~CqzDUTPlugNPlay() = default;

std::int32_t CqzDUTPlugNPlay::CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                                      double startDelay) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measCreateOutputTiming_Q", dut_.create, analyzerSession_, generatorSession, delayedSession,
                startDelay, &measurement_);
}

std::int32_t CqzDUTPlugNPlay::MeasGo() {
  const std::int32_t status = CqzPlugNPlayBase::MeasGo();
  handler_.HandleStatus(status);
  return handler_.GetStatus();
}

std::int32_t CqzDUTPlugNPlay::SetUsedPorts(const char* ports) {
  if (ports == nullptr || CheckEmptyName(ports)) return S_FALSE;
  return MeasCall("qx38655_measOutputTimingUsedPorts", dut_.usedPorts, ports);
}

std::int32_t CqzDUTPlugNPlay::GetUsedPorts(std::string& ports) {
  return MeasTextQuery("qx38655_measOutputTimingUsedPorts_Q", dut_.usedPortsQuery, ports);
}

std::int32_t CqzDUTPlugNPlay::GetData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                      std::int32_t& count, _ViOutTimData* records) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // Without the columns the platform is not asked at all.
  if (count < 0 || count > kMaxRecords || !columns_.Reserve(static_cast<std::uint32_t>(count)))
    return handler_.SetStatus(E_OUTOFMEMORY, "Out of memory for the output timing records");
  const std::int32_t status =
      MeasCall("qx38655_measOutputTimingData_Q", dut_.data, port, terminal, &pending, &count, columns_.Column(0),
               columns_.Column(1), columns_.Column(2), columns_.Column(3), columns_.Column(4), columns_.Flags());
  if (status < 0) return status;
  for (std::int32_t k = 0; k < count; ++k)
    records[k] = {columns_.Value(0, k), columns_.Value(1, k), columns_.Value(2, k),
                  columns_.Value(3, k), columns_.Value(4, k), columns_.Flag(k) ? 1 : 0, 0};
  return status;
}

std::int32_t CqzDUTPlugNPlay::SetMaxCompBits(double bits) {
  return MeasCall("qx38655_measOutputTimingMaxCompBits", dut_.maxCompBits, bits);
}
std::int32_t CqzDUTPlugNPlay::GetMaxCompBits(double& bits) {
  return MeasCall("qx38655_measOutputTimingMaxCompBits_Q", dut_.maxCompBitsQuery, &bits);
}
std::int32_t CqzDUTPlugNPlay::SetMaxError(double errors) {
  return MeasCall("qx38655_measOutputTimingMaxError", dut_.maxError, errors);
}
std::int32_t CqzDUTPlugNPlay::GetMaxError(double& errors) {
  return MeasCall("qx38655_measOutputTimingMaxError_Q", dut_.maxErrorQuery, &errors);
}
std::int32_t CqzDUTPlugNPlay::SetResolution(double step) {
  return MeasCall("qx38655_measOutputTimingResolution", dut_.resolution, step);
}
std::int32_t CqzDUTPlugNPlay::GetResolution(double& step) {
  return MeasCall("qx38655_measOutputTimingResolution_Q", dut_.resolutionQuery, &step);
}

std::int32_t CqzDUTPlugNPlay::SetResolutionType(const char* type) {
  if (type == nullptr || CheckEmptyName(type)) return E_FAIL;
  return MeasCall("qx38655_measOutputTimingResolutionType", dut_.resolutionType, type);
}

std::int32_t CqzDUTPlugNPlay::GetResolutionType(std::string& type) {
  return MeasTextQuery("qx38655_measOutputTimingResoType_Q", dut_.resolutionTypeQuery, type);
}

std::int32_t CqzDUTPlugNPlay::GetDisplayedAbs(bool& absolute) {
  return MeasFlagQuery("qx38655_measOutputTimingDisplayedAbs_Q", dut_.displayedAbsQuery, absolute);
}

std::int32_t CqzDUTPlugNPlay::SetStepFixed(bool fixed) {
  return MeasCall("qx38655_measOutputTimingStepFixed", dut_.stepFixed, static_cast<std::int16_t>(fixed ? 1 : 0));
}
std::int32_t CqzDUTPlugNPlay::GetStepFixed(bool& fixed) {
  return MeasFlagQuery("qx38655_measOutputTimingStepFixed_Q", dut_.stepFixedQuery, fixed);
}

std::int32_t CqzDUTPlugNPlay::SetMaxErrorMode(bool enabled) {
  return MeasCall("qx38655_measOutputTimingMaxErrorMode", dut_.maxErrorMode, enabled ? "ENAB" : "DIS");
}

std::int32_t CqzDUTPlugNPlay::GetMaxErrorMode(bool& enabled) {
  std::string mode;
  const std::int32_t status = MeasTextQuery("qx38655_measOutputTimingMaxErrorMode_Q", dut_.maxErrorModeQuery, mode);
  enabled = mode != "DIS";
  return status;
}
