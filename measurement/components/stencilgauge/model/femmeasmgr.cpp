// femmeasmgr.cpp - the fast eye-mask measurement manager: the port-list check and the stored
// points of a terminal, singly and as an array
#include "stencilgauge/qzFEMMeasMgr.h"

#include <string>

#include "qzframework/qzMeasMgrServices.h"
#include "qzframework/qzUnits.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

// Both readers find a terminal's stored points and hand them out in the units on display, so the
// same point gives other numbers after the settings change. Delays are divided by DelayScale and
// thresholds go through ShownThreshold; the stored points are not altered. GetMeasData fills rows
// of an array and GetFEMDataPoint returns one point through its references. The column count must
// match the positions 0 to 9 that each row fills.
constexpr int kArrayColumns = 10;

}  // namespace

// A divisor for delays in seconds: with a unit interval of 100 ps, a delay of 50 ps is returned as
// 0.5. For display in seconds it is 1.0 and changes nothing.
double CqzFEMMeasMgr::DelayScale() {
  CqzFEMMeasModelAttributes& attributes = model_.GetAttributes();
  return attributes.GetConversionContext().Value().timingUnits == UnitInterval ? attributes.GetUnitInterval() : 1.0;
}

// Only dBm needs converting, so 0.001 W becomes 0 dBm; thresholds in volts or watts pass through
// unchanged.
double CqzFEMMeasMgr::ShownThreshold(double threshold) {
  return model_.GetAttributes().GetThresholdUnits().Value() == dBm ? WattsToDbm(threshold, -90) : threshold;
}

std::int32_t CqzFEMMeasMgr::GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                        std::int32_t count, std::int32_t& returned, VARIANT* data) {
  return TerminalMeasData(
      *this, model_, portId, terminalId, first, count, SafeArrayFailure("CqzFEMMeasMgr"),
      [&](const CqzFEMDataTerminal& terminal, const QzMeasDataRange& range) {
        // Read once before the rows, so that one array uses a single delay scale throughout.
        const double scale = DelayScale();
        return FillMeasDataRows(range, kArrayColumns, returned, data, [&](std::int32_t index, auto at) {
          const CqzFEMDataPoint& point = terminal.GetPoints()[std::size_t(index)];
          // The record is built only for its input type, which goes out in the platform's
          // numbering: a held 1 is returned as 2.
          const _ViFastEyeMaskData record = point.ToRecord();
          PutMeasNumber(at(0), point.GetRelativeDelay() / scale);
          PutMeasNumber(at(1), ShownThreshold(point.GetThreshold()));
          PutMeasNumber(at(2), point.GetComparedBits());
          // Columns 3, 4 and 5 take the errors in the order all, zeros, ones.
          for (int kind = 0; kind < 3; ++kind) PutMeasNumber(at(3 + kind), point.GetErrors(kind));
          PutMeasFlag(at(6), point.IsExtrapolated());
          PutMeasNumber(at(7), point.GetRelativeDelay() / scale);
          PutMeasNumber(at(8), ShownThreshold(point.GetEnteredThreshold()));
          PutMeasNumber(at(9), double(record.thresholdInputType));
        });
      });
}

// A missing terminal or a bad index leaves its text with the model and returns E_FAIL before any
// output is written.
HRESULT CqzFEMMeasMgr::GetFEMDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                       double& delay, double& threshold, double& compared, double& errors,
                                       double& errorZeros, double& errorOnes, std::uint8_t& extrapolated) {
  const CqzFEMDataTerminal* terminal = model_.GetDataMgr().GetTerminal(portId, terminalId);
  if (terminal == nullptr) {
    model_.SetLastError(E_FAIL, "GetFEMDataPoint() - failed.\nInvalid terminal: PortId = " + std::to_string(portId) +
                                    "  TermId = " + std::to_string(terminalId));
    return E_FAIL;
  }
  const std::vector<CqzFEMDataPoint>& points = terminal->GetPoints();
  // The index counts from 0 here, so 20 points allow 0 to 19. Testing for negatives first keeps
  // them out of the unsigned comparison.
  if (index < 0 || std::size_t(index) >= points.size()) {
    model_.SetLastError(E_FAIL, "GetFEMDataPoint() - failed.\nInvalid data index: = " + std::to_string(index));
    return E_FAIL;
  }
  const CqzFEMDataPoint& point = points[std::size_t(index)];
  delay = point.GetRelativeDelay() / DelayScale();
  threshold = ShownThreshold(point.GetThreshold());
  compared = point.GetComparedBits();
  errors = point.GetErrors(AllErrors);
  errorZeros = point.GetErrors(ErrorsIf0s);
  errorOnes = point.GetErrors(ErrorsIf1s);
  extrapolated = point.IsExtrapolated() ? 1 : 0;
  return S_OK;
}
