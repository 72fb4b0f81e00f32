// qzEYEPlugNPlay.h - the eye-opening component's platform wrapper: the eye-diagram calls
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "irisgauge/qzEyeCalls.h"
#include "qzframework/qzCriteriaPlugNPlay.h"
#include "qzframework/qzFetchColumns.h"
#include "qzframework/qzPlatformCalls.h"
#include "qzframework/qzPlugNPlayBase.h"

// One point of an eye diagram: its six values in the platform's order and whether it was
// extrapolated.
struct _ViEyeDiagramData {
  double values[6];
  bool extrapolated;
};

// The eye-diagram platform calls, on the analyzer session and the measurement handle, each
// traced and checked like the base's; failures become 0xE0110001.
class CqzEYEPlugNPlay : public CqzThresholdScanPlugNPlay<CqzCriteriaPlugNPlay<CqzPlugNPlayBase, QzEyeCalls>> {
 public:
  // The most points one fetch takes; a larger request is refused as out of memory.
  static constexpr std::int32_t kMaxPoints = kMaxRecords;

  explicit CqzEYEPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls = RigapiCalls(),
                           const QzEyeCalls& eye = RigapiEyeCalls());
  ~CqzEYEPlugNPlay() override;

  std::int32_t CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                       double startDelay) override;
  // "ELEC", "OPT" or "ALL"; a missing or blank text returns 1 without a call.
  std::int32_t SetUsedPorts(const char* ports) override;
  std::int32_t GetUsedPorts(std::string& ports) override;
  // Up to count points of the terminal into records (which must hold count); count becomes the
  // number delivered and pending tells whether more wait.
  std::int32_t GetEyeDiagramData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                 std::int32_t& count, _ViEyeDiagramData* records);
  // The measurement managers' name of the data query.
  std::int32_t FetchData(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count,
                         _ViEyeDiagramData* records) {
    return GetEyeDiagramData(port, terminal, pending, count, records);
  }
  std::int32_t IsEyeDiagramPossible(std::int32_t port, std::int32_t terminal, bool& possible);
  // The error limit under the names the eye-opening setup calls.
  std::int32_t SetMaxErrorLimit(double errors) { return SetMaxError(errors); }
  std::int32_t GetMaxErrorLimit(double& errors) { return GetMaxError(errors); }
  // "ENAB" only for exactly 1, else "DIS".
  std::int32_t SetMaxErrorMode(int mode) { return CqzCriteriaPlugNPlay::SetMaxErrorMode(mode == 1); }
  std::int32_t SetTimeResolution(double step);
  std::int32_t GetTimeResolution(double& step);
  std::int32_t SetTimeResoType(const char* type);
  std::int32_t GetTimeResoType(std::string& type);
  std::int32_t GetTimeDispAbs(bool& absolute);
  std::int32_t SetTimeStepFixed(bool fixed);
  std::int32_t GetTimeStepFixed(bool& fixed);

  // How many points the column arrays hold now.
  std::uint32_t Capacity() const { return columns_.Capacity(); }

 private:
  CqzFetchColumns<6> columns_;
};
