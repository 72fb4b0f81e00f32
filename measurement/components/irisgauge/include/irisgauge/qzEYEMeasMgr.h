// qzEYEMeasMgr.h - the eye-opening component's measurement manager: eye points fetched in blocks
// of 200 and given out as a points-by-values array of variants or one point at a time
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "com/comtypes.h"
#include "com/variant.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzframework/qzConversionContext.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasMgrServices.h"
#include "winlite/types.h"

// Besides the base's needs, Model gives GetConversionContext() (the display's timing unit and
// relative delays), GetMeasPeriod(), GetThresholdUnit() (2 for dBm), ShowMessage(text, caption,
// type, default answer) and GetSetup() (ReadMeasurementType(), SyncInvolved(bool)); a Terminal gives
// GetPoint(index) (its _ViEyeDiagramData record at an index below GetPointCount()) and
// GetOptimalSampleDelay(). The component instantiates it with its model and terminal classes.
template <class Model, class Terminal>
class CqzEYEMeasMgr_t : public CqzMeasMgrBase_t<Model, Terminal, CqzEYEPlugNPlay, _ViEyeDiagramData, 200> {
  using Base = CqzMeasMgrBase_t<Model, Terminal, CqzEYEPlugNPlay, _ViEyeDiagramData, 200>;

 public:
  static constexpr int kValues = 7;

  using Base::Base;

  // Points first .. first + count - 1 (count < 0: up to the last) as a count x 7 array: delay,
  // threshold, compared bits, erroneous bits, erroneous zeros, erroneous ones (VT_R8) and the
  // extrapolated flag (VT_BOOL).
  std::int32_t GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                           std::int32_t& returned, VARIANT* data) override {
    return TerminalMeasData(
        *this, this->model_, portId, terminalId, first, count, SafeArrayFailure("CqzEYEMeasMgr"),
        [&](const Terminal& terminal, const QzMeasDataRange& range) {
          const Display display = DisplayOf(terminal);
          // Each point is read where the terminal holds it: no copy of all points per fetch.
          return FillMeasDataArray<kValues - 1, true>(
              range, returned, data, [&](std::int32_t index, double* values, bool& extrapolated) {
                display.Fill(terminal.GetPoint(std::size_t(index)), values, extrapolated);
              });
        });
  }

  std::int32_t GetEYEDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, double& delay,
                               double& threshold, double& compared, double& errors, double& errorZeros,
                               double& errorOnes, bool& extrapolated) {
    const Terminal* terminal = this->model_.GetDataMgr().GetTerminal(portId, terminalId);
    if (terminal == nullptr) {
      this->model_.SetLastError(E_FAIL, "GetEYEDataPoint() - failed.\nInvalid terminal: PortId = " +
                                            std::to_string(portId) + "  TermId = " + std::to_string(terminalId));
      return E_FAIL;
    }
    if (index < 0 || index >= terminal->GetPointCount()) {
      this->model_.SetLastError(E_FAIL, "GetEYEDataPoint() - failed.\nInvalid data index: = " + std::to_string(index));
      return E_FAIL;
    }
    double values[kValues];
    DisplayOf(*terminal).Fill(terminal->GetPoint(static_cast<std::size_t>(index)), values, extrapolated);
    delay = values[0];
    threshold = values[1];
    compared = values[2];
    errors = values[3];
    errorZeros = values[4];
    errorOnes = values[5];
    return 0;
  }


 private:
  // How the points are shown: delays in unit intervals or seconds, relative to the optimal
  // sample delay or not, thresholds in dBm or as stored.
  struct Display {
    double delayScale = 1.0;
    double delayOffset = 0;
    bool dbm = false;

    void Fill(const _ViEyeDiagramData& point, double* values, bool& extrapolated) const {
      values[0] = (point.values[0] - delayOffset) / delayScale;
      const double threshold = point.values[1];
      values[1] = !dbm ? threshold : threshold > 0 ? 10 * std::log10(threshold * 1000) : -90.0;
      for (int value = 2; value < 6; ++value) values[value] = point.values[value];
      extrapolated = point.extrapolated;
    }
  };

  Display DisplayOf(const Terminal& terminal) const {
    Display display;
    const CqzConversionContext& context = this->model_.GetConversionContext();
    if (context.unitType == 0) display.delayScale = this->model_.GetMeasPeriod();
    if (context.IsRelativeDelay()) display.delayOffset = terminal.GetOptimalSampleDelay();
    display.dbm = this->model_.GetThresholdUnit() == 2;
    return display;
  }
};
