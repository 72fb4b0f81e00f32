// sjplugnplay.cpp - the spectral-jitter component's platform calls
#include "wobblegauge/qzSPECJITPlugNPlay.h"

CqzSPECJITPlugNPlay::CqzSPECJITPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzSJCalls& sj)
    : CqzPlugNPlayBase(sink, kFailureCode, calls), sj_(sj) {}

CqzSPECJITPlugNPlay::~CqzSPECJITPlugNPlay() = default;

std::int32_t CqzSPECJITPlugNPlay::DepthValue(std::int32_t bits) {
  for (std::int32_t depth = 0; depth <= kLargestDepthValue; ++depth)
    if (DepthBits(depth) == bits) return depth;
  return 0;
}

std::int32_t CqzSPECJITPlugNPlay::CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                                          double startDelay) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measCreateSpectralJitter_Q", sj_.create, analyzerSession_, generatorSession, delayedSession,
                startDelay, &measurement_);
}

std::int32_t CqzSPECJITPlugNPlay::SetUsedPorts(const char* ports) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (ports == nullptr || std::string(ports).find_first_not_of(" \t") == std::string::npos) return 1;
  return Traced("qx38655_measSJUsedPorts", sj_.usedPorts, analyzerSession_, measurement_, ports);
}

std::int32_t CqzSPECJITPlugNPlay::GetUsedPorts(std::string& ports) {
  return TextQuery("qx38655_measSJUsedPorts_Q", sj_.usedPortsQuery, ports, true);
}

std::int32_t CqzSPECJITPlugNPlay::SetSamplePointOffset(double offset) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  TraceCalled("qx38655_measSJDelayOffset");
  const std::int32_t status = sj_.delayOffset(analyzerSession_, measurement_, offset);
  handler_.HandleStatus(status);
  TraceReturned("qx38655_MeasSJDelayOffset", status);
  return handler_.GetStatus();
}

std::int32_t CqzSPECJITPlugNPlay::GetSamplePointOffset(double& offset) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  offset = 0.0;
  return Traced("qx38655_measSJDelayOffset_Q", sj_.delayOffsetQuery, analyzerSession_, measurement_, &offset);
}

std::int32_t CqzSPECJITPlugNPlay::SetAcquisitionDepth(std::int32_t depth) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measSJAcquisitionDepth", sj_.acquisitionDepth, analyzerSession_, measurement_,
                DepthBits(depth));
}

std::int32_t CqzSPECJITPlugNPlay::GetAcquisitionDepth(std::int32_t& depth) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  std::int32_t bits = kSmallestDepth;
  const std::int32_t status =
      Traced("qx38655_measSJAcquisitionDepth_Q", sj_.acquisitionDepthQuery, analyzerSession_, measurement_, &bits);
  depth = DepthValue(bits);
  return status;
}

std::int32_t CqzSPECJITPlugNPlay::GetFFTWindowList(std::string& windows) {
  return TextQuery("qx38655_measSJFFTWindowList_Q", sj_.fftWindowListQuery, windows, false);
}

std::int32_t CqzSPECJITPlugNPlay::SetFFTWindow(const char* window) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measSJFFTWindow", sj_.fftWindow, analyzerSession_, measurement_, window);
}

std::int32_t CqzSPECJITPlugNPlay::GetFFTWindow(std::string& window) {
  return TextQuery("qx38655_measSJFFTWindow_Q", sj_.fftWindowQuery, window, true);
}

std::int32_t CqzSPECJITPlugNPlay::GetFrequencyResolution(std::int32_t port, std::int32_t terminal, double& hertz) {
  hertz = 10.0;
  return TerminalQuery("qx38655_measSJFrequencyResolution_Q", sj_.frequencyResolutionQuery, port, terminal, hertz);
}

std::int32_t CqzSPECJITPlugNPlay::GetValues(std::int32_t port, std::int32_t terminal, std::int32_t first,
                                            std::int32_t count, float* powers) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  handler_.HandleStatus(sj_.valueQuery(analyzerSession_, measurement_, port, terminal, first, count, powers));
  return handler_.GetStatus();
}

std::int32_t CqzSPECJITPlugNPlay::GetDataCount(std::int32_t port, std::int32_t terminal, std::int32_t& count) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  count = 0;
  handler_.HandleStatus(sj_.dataCountQuery(analyzerSession_, measurement_, "DATA", port, terminal, &count));
  return handler_.GetStatus();
}

std::int32_t CqzSPECJITPlugNPlay::GetDominantFrequencies(std::int32_t port, std::int32_t terminal,
                                                         std::int32_t& count, double* frequencies, double* powers) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced("qx38655_measSJDominantFrequencies_Q", sj_.dominantFrequenciesQuery, analyzerSession_, measurement_,
                port, terminal, &count, frequencies, powers);
}

std::int32_t CqzSPECJITPlugNPlay::GetMinimumPower(std::int32_t port, std::int32_t terminal, float& power) {
  return PowerQuery("qx38655_measSJMinimumPower_Q", sj_.minimumPowerQuery, port, terminal, power);
}

std::int32_t CqzSPECJITPlugNPlay::GetMaximumPower(std::int32_t port, std::int32_t terminal, float& power) {
  return PowerQuery("qx38655_measSJMaximumPower_Q", sj_.maximumPowerQuery, port, terminal, power);
}

std::int32_t CqzSPECJITPlugNPlay::GetTotalPower(std::int32_t port, std::int32_t terminal, float& power) {
  return PowerQuery("qx38655_measSJTotalPower_Q", sj_.totalPowerQuery, port, terminal, power);
}

std::int32_t CqzSPECJITPlugNPlay::GetBER(std::int32_t port, std::int32_t terminal, double& ratio) {
  ratio = 0.125;
  return TerminalQuery("qx38655_measSJBER_Q", sj_.berQuery, port, terminal, ratio);
}

std::int32_t CqzSPECJITPlugNPlay::TextQuery(const char* name, QzSJCalls::GetText query, std::string& text,
                                            bool emptyOnFailure) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  AnswerBuffer()[0] = '\0';
  const std::int32_t status = Traced(name, query, analyzerSession_, measurement_, kAnswerSize, AnswerBuffer());
  if (status >= 0)
    text = Answer();
  else if (emptyOnFailure)
    text.clear();
  return status;
}

std::int32_t CqzSPECJITPlugNPlay::TerminalQuery(const char* name, QzSJCalls::TerminalReal query, std::int32_t port,
                                                std::int32_t terminal, double& value) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  return Traced(name, query, analyzerSession_, measurement_, port, terminal, &value);
}

std::int32_t CqzSPECJITPlugNPlay::PowerQuery(const char* name, QzSJCalls::TerminalReal query, std::int32_t port,
                                             std::int32_t terminal, float& power) {
  double value = 0.0;
  const std::int32_t status = TerminalQuery(name, query, port, terminal, value);
  power = static_cast<float>(value);
  return status;
}
