// olevmeasmgr.cpp - the output level measurement manager: the port-list check and the BER,
// derivative and Q points of a terminal, singly and as arrays
#include "swinggauge/qzOLEVMeasMgr.h"

#include <string>
#include <vector>

#include "qzframework/model/qzQueryText.h"
#include "qzframework/qzMeasMgrServices.h"
#include "swinggauge/qzOLEVMeasModel.h"

// Answers queries for a terminal's BER, derivative and Q points. Port and terminal id are looked
// up in the model's data manager, and the point list is then taken from that terminal's analysis.
// The single-point calls check an index and copy one point into the outputs, while the array calls
// share one template that fills a VARIANT from a requested range. The general data request is
// answered with the BER array. Failures are recorded as the model's last error as well as
// returned.
std::int32_t CqzOLEVMeasMgr::GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                         std::int32_t count, std::int32_t& returned, VARIANT* data) {
  return GetBERDataArray(portId, terminalId, first, count, returned, data);
}

// The member argument is the public call's name, so the recorded text tells which query failed.
// The error is already recorded when null comes back, and callers need only return E_FAIL.
const CqzOLEVDataTerminal* CqzOLEVMeasMgr::PointTerminal(const char* member, std::int16_t portId,
                                                         std::int16_t terminalId) {
  const CqzOLEVDataTerminal* terminal = model_.GetDataMgr().GetTerminal(portId, terminalId);
  if (terminal == nullptr)
    model_.SetLastError(E_FAIL, std::string(member) +
                                    QueryText("() - failed.\nInvalid terminal: PortId = %d  TermId = %d", portId,
                                              terminalId));
  return terminal;
}

// Always returns E_FAIL, which lets the index checks record the error and leave in one statement.
HRESULT CqzOLEVMeasMgr::IndexFailure(const char* member, std::int32_t index) {
  model_.SetLastError(E_FAIL, std::string(member) + QueryText("() - failed.\nInvalid data index: = %d", index));
  return E_FAIL;
}

// The outputs are written only after both the terminal and the index have been accepted; on
// failure they keep the caller's values. It gives raw counts, not the BERs derived from them.
HRESULT CqzOLEVMeasMgr::GetBERDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                        double& threshold, double& compared, double& errors, double& errorZeros,
                                        double& errorOnes, bool& extrapolated) {
  const CqzOLEVDataTerminal* terminal = PointTerminal("GetBERDataPoint", portId, terminalId);
  if (terminal == nullptr) return E_FAIL;
  const std::vector<CqzOLEVDataPoint>& points = terminal->GetAnalysis().Points();
  // With 5 points, indexes 0 to 4 are accepted, while -1 and 5 go to IndexFailure. The sign is
  // tested before the cast, because a negative index would turn into a huge unsigned one.
  if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return IndexFailure("GetBERDataPoint", index);
  const CqzOLEVDataPoint& point = points[static_cast<std::size_t>(index)];
  threshold = point.threshold;
  compared = point.comparedBits;
  errors = point.errors[0];
  errorZeros = point.errors[1];
  errorOnes = point.errors[2];
  extrapolated = point.extrapolated;
  return S_OK;
}

// The index counts within the derivative list, which is a separate list from the measured points,
// so the two need not have the same length or line up by index.
HRESULT CqzOLEVMeasMgr::GetDerivativeBERDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                                  double& threshold, double& errors, double& errorZeros,
                                                  double& errorOnes, bool& extrapolated) {
  const CqzOLEVDataTerminal* terminal = PointTerminal("GetDerivativeBERDataPoint", portId, terminalId);
  if (terminal == nullptr) return E_FAIL;
  const std::vector<DerivativeBERDataPoint>& points = terminal->GetAnalysis().Derivative();
  if (index < 0 || static_cast<std::size_t>(index) >= points.size())
    return IndexFailure("GetDerivativeBERDataPoint", index);
  const DerivativeBERDataPoint& point = points[static_cast<std::size_t>(index)];
  threshold = point.threshold;
  // The three values keep the order of the error counts: all, zeros, ones.
  errors = point.value[0];
  errorZeros = point.value[1];
  errorOnes = point.value[2];
  extrapolated = point.extrapolated;
  return S_OK;
}

// The list holds the points of the Q fit, not all measured points, so an index from
// GetBERDataPoint does not carry over. The point's x is the threshold.
HRESULT CqzOLEVMeasMgr::GetQFactorDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index,
                                            double& threshold, double& q) {
  const CqzOLEVDataTerminal* terminal = PointTerminal("GetQFactorDataPoint", portId, terminalId);
  if (terminal == nullptr) return E_FAIL;
  const std::vector<QFactorDataPoint>& points = terminal->GetAnalysis().MeasuredQ();
  if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return IndexFailure("GetQFactorDataPoint", index);
  threshold = points[static_cast<std::size_t>(index)].x;
  q = points[static_cast<std::size_t>(index)].q;
  return S_OK;
}

// The rows of one list of the terminal; fill(point, numbers, flag) gives a row.
template <int Numbers, bool Flagged, class List, class Fill>
HRESULT CqzOLEVMeasMgr::Array(const char* member, std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                              std::int32_t count, std::int32_t& returned, VARIANT* data, List list, Fill fill) {
  // PointTerminal is not used here: for an unknown terminal the array calls return what
  // ReportUnknown gives, whereas the single-point calls return E_FAIL.
  const CqzOLEVDataTerminal* terminal = model_.GetDataMgr().GetTerminal(portId, terminalId);
  if (terminal == nullptr) return ReportUnknown(portId, terminalId);
  // The list functions spell out a reference as their return type. Without it the lambda would
  // return by value and copy the whole vector on each query.
  const auto& points = list(terminal->GetAnalysis());
  const QzMeasDataRange range(static_cast<std::int32_t>(points.size()), first, count);
  // Numbers must equal the count of doubles that fill writes for a row, and Flagged tells whether
  // the row also carries the bool. Changing a fill function means changing the template arguments
  // with it.
  const HRESULT status = FillMeasDataArray<Numbers, Flagged>(
      range, returned, data,
      [&](std::int32_t index, double* numbers, bool& flag) { fill(points[static_cast<std::size_t>(index)], numbers, flag); });
  // The status of the failed fill is kept and returned as it is; only the text is added, under the
  // public call's name and with both ids.
  if (FAILED(status))
    model_.SetLastError(status, std::string(member) + QueryText("() - failed.\nInvalid terminal: PortId = %d  TermId = %d.",
                                                                portId, terminalId));
  return status;
}

HRESULT CqzOLEVMeasMgr::GetBERDataArray(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                        std::int32_t count, std::int32_t& returned, VARIANT* data) {
  // Five numbers and a flag: the threshold, the compared bits, three error counts, then whether
  // the point is extrapolated.
  return Array<5, true>(
      "GetBERDataArray", portId, terminalId, first, count, returned, data,
      [](const CqzOLEVLevelAnalysis& analysis) -> const auto& { return analysis.Points(); },
      [](const CqzOLEVDataPoint& point, double* numbers, bool& flag) {
        numbers[0] = point.threshold;
        numbers[1] = point.comparedBits;
        // Starts after the two numbers above, so k = 2 writes numbers[4], the last of the five.
        for (int k = 0; k < 3; ++k) numbers[2 + k] = point.errors[k];
        flag = point.extrapolated;
      });
}

HRESULT CqzOLEVMeasMgr::GetDerivativeBERDataArray(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                                  std::int32_t count, std::int32_t& returned, VARIANT* data) {
  // Four numbers and a flag: there are no compared bits in a derivative row, so the three values
  // start at index 1 instead of 2.
  return Array<4, true>(
      "GetDerivativeBERDataArray", portId, terminalId, first, count, returned, data,
      [](const CqzOLEVLevelAnalysis& analysis) -> const auto& { return analysis.Derivative(); },
      [](const DerivativeBERDataPoint& point, double* numbers, bool& flag) {
        numbers[0] = point.threshold;
        for (int k = 0; k < 3; ++k) numbers[1 + k] = point.value[k];
        flag = point.extrapolated;
      });
}

HRESULT CqzOLEVMeasMgr::GetQFactorDataArray(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                            std::int32_t count, std::int32_t& returned, VARIANT* data) {
  // Two numbers and no flag. The fill function leaves its bool unset, which is allowed only
  // because Flagged is false here.
  return Array<2, false>(
      "GetQFactorDataArray", portId, terminalId, first, count, returned, data,
      [](const CqzOLEVLevelAnalysis& analysis) -> const auto& { return analysis.MeasuredQ(); },
      [](const QFactorDataPoint& point, double* numbers, bool&) {
        numbers[0] = point.x;
        numbers[1] = point.q;
      });
}
