// qzDUTMeasMgr.h - the output timing component's measurement manager: delay steps fetched in
// blocks of 200, given out as a points-by-values array of variants or one at a time, and the
// jitter points of a terminal likewise
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "com/variant.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasMgrServices.h"
#include "skewgauge/qzDUTDataPoint.h"
#include "skewgauge/qzDUTJitterDataPoint.h"
#include "skewgauge/qzDUTOutTimData.h"
#include "skewgauge/qzDUTPlugNPlay.h"

// Besides the base's needs, Model gives GetDUTAttributes() (GetContext(): timing unit, unit
// interval, relative delays); a Terminal gives GetAnalysis() (Points(), JitterPoints()) and
// GetReferenceDelay(). Delays are given out in the context's unit, less the terminal's reference
// delay while delays are shown relative.
template <class Model, class Terminal>
class CqzDUTMeasMgr_t : public CqzMeasMgrBase_t<Model, Terminal, CqzDUTPlugNPlay, _ViOutTimData, 200> {
  using Base = CqzMeasMgrBase_t<Model, Terminal, CqzDUTPlugNPlay, _ViOutTimData, 200>;

 public:
  using Base::Base;

  // Points first .. first + count - 1 (count < 0: up to the last) as a count x 6 array: delay,
  // compared bits, erroneous bits, erroneous zeros, erroneous ones (VT_R8), extrapolated (VT_BOOL).
  std::int32_t GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                           std::int32_t& returned, VARIANT* data) override {
    return TerminalMeasData(
        *this, this->model_, portId, terminalId, first, count, kArrayFailure,
        [&](const Terminal& terminal, const QzMeasDataRange& range) {
          const Delays delays = DelaysOf(terminal);
          return FillMeasDataArray<5, true>(range, returned, data,
                                            [&](std::int32_t row, double* values, bool& extrapolated) {
                                              PointValues(terminal.GetAnalysis().Points()[std::size_t(row)], delays,
                                                          values, extrapolated);
                                            });
        });
  }

  // The jitter points likewise as a count x 5 array: delay, the three BER slopes (VT_R8) and
  // extrapolated (VT_BOOL).
  std::int32_t GetJitterMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                 std::int32_t count, std::int32_t& returned, VARIANT* data) {
    const Terminal* terminal = this->model_.GetDataMgr().GetTerminal(portId, terminalId);
    if (terminal == nullptr) return this->ReportUnknown(portId, terminalId);
    const std::vector<CqzDUTJitterDataPoint>& jitter = terminal->GetAnalysis().JitterPoints();
    const Delays delays = DelaysOf(*terminal);
    return FillRows<4>(QzMeasDataRange(std::int32_t(jitter.size()), first, count), returned, data,
                       [&](std::int32_t row, double* values, bool& extrapolated) {
                         JitterValues(jitter[std::size_t(row)], delays, values, extrapolated);
                       });
  }

  // One point; E_FAIL with the model's error for an unknown terminal or index, the outputs left.
  std::int32_t GetDUTDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, double& delay,
                               double& compared, double& errors, double& errorZeros, double& errorOnes,
                               bool& extrapolated) {
    const Terminal* terminal = Find(portId, terminalId);
    if (terminal == nullptr || !InRange(index, terminal->GetAnalysis().Points().size())) return E_FAIL;
    double values[5];
    PointValues(terminal->GetAnalysis().Points()[std::size_t(index)], DelaysOf(*terminal), values, extrapolated);
    delay = values[0];
    compared = values[1];
    errors = values[2];
    errorZeros = values[3];
    errorOnes = values[4];
    return 0;
  }

  // One jitter point; failures as GetDUTDataPoint.
  std::int32_t GetJitterDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, double& delay,
                                  double& slope, double& slopeZeros, double& slopeOnes, bool& extrapolated) {
    const Terminal* terminal = Find(portId, terminalId);
    if (terminal == nullptr || !InRange(index, terminal->GetAnalysis().JitterPoints().size())) return E_FAIL;
    double values[4];
    JitterValues(terminal->GetAnalysis().JitterPoints()[std::size_t(index)], DelaysOf(*terminal), values,
                 extrapolated);
    delay = values[0];
    slope = values[1];
    slopeZeros = values[2];
    slopeOnes = values[3];
    return 0;
  }


 private:
  static constexpr const char* kArrayFailure =
      "CqzDUTMeasMgr::GetMeasData function failed.\nUnable to store data in SafeArray";

  // The rows of numbers and the extrapolated flag; an array that cannot be had becomes the
  // model's last error.
  template <int Numbers, class Fill>
  std::int32_t FillRows(const QzMeasDataRange& range, std::int32_t& returned, VARIANT* data, Fill fill) {
    const HRESULT result = FillMeasDataArray<Numbers, true>(range, returned, data, fill);
    if (result == E_OUTOFMEMORY) this->model_.SetLastError(E_OUTOFMEMORY, kArrayFailure);
    return result;
  }

  struct Delays {
    double divisor = 1.0;
    double offset = 0;
    double Of(double delay) const { return (delay - offset) / divisor; }
  };

  Delays DelaysOf(const Terminal& terminal) const {
    const auto& context = this->model_.GetDUTAttributes().GetContext();
    Delays delays;
    if (context.timingUnit == 0) delays.divisor = context.unitInterval;
    if (context.IsRelative()) delays.offset = terminal.GetReferenceDelay();
    return delays;
  }

  static void PointValues(const CqzDUTDataPoint& point, const Delays& delays, double* values, bool& extrapolated) {
    values[0] = delays.Of(point.delay);
    values[1] = point.comparedBits;
    for (int k = 0; k < 3; ++k) values[2 + k] = point.errors[k];
    extrapolated = point.extrapolated;
  }

  static void JitterValues(const CqzDUTJitterDataPoint& point, const Delays& delays, double* values,
                           bool& extrapolated) {
    values[0] = delays.Of(point.GetDelay());
    for (int k = 0; k < 3; ++k) values[1 + k] = point.GetSlope(k);
    extrapolated = point.IsExtrapolated();
  }

  const Terminal* Find(std::int16_t portId, std::int16_t terminalId) {
    const Terminal* terminal = this->model_.GetDataMgr().GetTerminal(portId, terminalId);
    if (terminal == nullptr) {
      char text[120];
      std::snprintf(text, sizeof text, "GetDerivedDataPoint() - failed.\nInvalid terminal: PortId = %d  TermId = %d",
                    portId, terminalId);
      this->model_.SetLastError(E_FAIL, text);
    }
    return terminal;
  }

  bool InRange(std::int32_t index, std::size_t size) {
    if (index >= 0 && std::size_t(index) < size) return true;
    this->model_.SetLastError(E_FAIL, "GetDerivedDataPoint() - failed.\nInvalid data index: = " + std::to_string(index));
    return false;
  }
};

class CqzDUTMeasModel;
class CqzDUTDataTerminal;
// The output timing model's measurement manager.
using CqzDUTMeasMgr = CqzDUTMeasMgr_t<CqzDUTMeasModel, CqzDUTDataTerminal>;
