// qzSPECJITPlugNPlay.h - the spectral-jitter component's platform wrapper: the spectral-jitter
// calls on the analyzer session and the measurement handle, each traced and checked like the
// base's; failures become 0xE0110001 with the platform's text as the model's last error
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzPlatformCalls.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "wobblegauge/qzSJCalls.h"

// The measurement manager's record type: the spectrum arrives as plain powers, so no operation
// reads such records.
struct _ViSpectralJitterData {
  float power;
};

class CqzSPECJITPlugNPlay : public CqzPlugNPlayBase {
 public:
  // Acquisition depths: the enumeration value n stands for 16384 x 2^n bits, n from 0 to 11.
  static constexpr std::int32_t kSmallestDepth = 16384;
  static constexpr std::int32_t kLargestDepthValue = 11;

  explicit CqzSPECJITPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls = RigapiCalls(),
                               const QzSJCalls& sj = RigapiSJCalls());
  ~CqzSPECJITPlugNPlay() override;

  std::int32_t CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                       double startDelay) override;
  // A missing or blank text returns 1 without a call.
  std::int32_t SetUsedPorts(const char* ports) override;
  // Emptied on failure.
  std::int32_t GetUsedPorts(std::string& ports) override;
  std::int32_t SetSamplePointOffset(double offset);
  // Preset 0.0.
  std::int32_t GetSamplePointOffset(double& offset);
  std::int32_t SetAcquisitionDepth(std::int32_t depth);
  // Another number of bits than 16384 x 2^n reads as 0.
  std::int32_t GetAcquisitionDepth(std::int32_t& depth);
  // Unchanged on failure.
  std::int32_t GetFFTWindowList(std::string& windows);
  std::int32_t SetFFTWindow(const char* window);
  // Emptied on failure.
  std::int32_t GetFFTWindow(std::string& window);
  // Preset 10.0 Hz.
  std::int32_t GetFrequencyResolution(std::int32_t port, std::int32_t terminal, double& hertz);
  // Untraced: called block after block.
  std::int32_t GetValues(std::int32_t port, std::int32_t terminal, std::int32_t first, std::int32_t count,
                         float* powers);
  // count in: room; out: delivered.
  std::int32_t GetDominantFrequencies(std::int32_t port, std::int32_t terminal, std::int32_t& count,
                                      double* frequencies, double* powers);
  // Preset 0.0 each, handed out in single precision.
  std::int32_t GetMinimumPower(std::int32_t port, std::int32_t terminal, float& power);
  std::int32_t GetMaximumPower(std::int32_t port, std::int32_t terminal, float& power);
  std::int32_t GetTotalPower(std::int32_t port, std::int32_t terminal, float& power);
  // Values the terminal holds (index 0 included); preset 0, untraced like the block reads.
  std::int32_t GetDataCount(std::int32_t port, std::int32_t terminal, std::int32_t& count);
  // Preset 0.125.
  std::int32_t GetBER(std::int32_t port, std::int32_t terminal, double& ratio);

  static constexpr std::int32_t DepthBits(std::int32_t depth) { return kSmallestDepth << depth; }
  static std::int32_t DepthValue(std::int32_t bits);

 private:
  std::int32_t TextQuery(const char* name, QzSJCalls::GetText query, std::string& text, bool emptyOnFailure);
  std::int32_t TerminalQuery(const char* name, QzSJCalls::TerminalReal query, std::int32_t port,
                             std::int32_t terminal, double& value);
  std::int32_t PowerQuery(const char* name, QzSJCalls::TerminalReal query, std::int32_t port, std::int32_t terminal,
                          float& power);

  const QzSJCalls& sj_;
};
