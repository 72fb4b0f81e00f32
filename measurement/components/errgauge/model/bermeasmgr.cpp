// bermeasmgr.cpp - the bit-error-ratio measurement manager: the port-list check and the stored
// intervals of a terminal, singly and as an array
#include "errgauge/qzBERMeasMgr.h"

#include <string>

#include "errgauge/qzBERMeasModel.h"
#include "qzframework/model/qzQueryText.h"
#include "qzframework/qzMeasMgrServices.h"

namespace {

constexpr int kArrayColumns = 7;

}  // namespace

std::int32_t CqzBERMeasMgr::GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                        std::int32_t count, std::int32_t& returned, VARIANT* data) {
  return TerminalMeasData(
      *this, model_, portId, terminalId, first, count, SafeArrayFailure("CqzBERMeasMgr"),
      [&](const CqzBERDataTerminal& terminal, const QzMeasDataRange& range) {
        return FillMeasDataRows(range, kArrayColumns, returned, data, [&](std::int32_t index, auto at) {
          const CqzBERDataPoint& point = terminal.GetPoints()[std::size_t(index)];
          PutMeasFlag(at(0), point.GetResync());
          at(1).vt = VT_I4;
          at(1).lVal = LONG(point.GetIntervalNumber());
          PutMeasNumber(at(2), point.GetElapsedTime());
          PutMeasNumber(at(3), point.GetComparedBits());
          for (int kind = 0; kind < 3; ++kind) PutMeasNumber(at(4 + kind), point.GetNbrErrors(AnalyzeEnums(kind)));
        });
      });
}

HRESULT CqzBERMeasMgr::GetBERDataPoint(std::int16_t portId, std::int16_t terminalId, std::int32_t index, bool& resync,
                                       std::int32_t& interval, double& elapsed, double& compared, double& errors,
                                       double& errorZeros, double& errorOnes) {
  const CqzBERDataTerminal* terminal = model_.GetDataMgr().GetTerminal(portId, terminalId);
  if (terminal == nullptr) {
    model_.SetLastError(E_FAIL, QueryText("GetBERDataPoint() - failed.\nInvalid terminal: PortId = %d  TermId = %d",
                                          portId, terminalId));
    return E_FAIL;
  }
  const std::vector<CqzBERDataPoint>& points = terminal->GetPoints();
  if (index < 0 || std::size_t(index) >= points.size()) {
    model_.SetLastError(E_FAIL, QueryText("GetBERDataPoint() - failed.\nInvalid data index: = %d", index));
    return E_FAIL;
  }
  const CqzBERDataPoint& point = points[std::size_t(index)];
  resync = point.GetResync();
  interval = std::int32_t(point.GetIntervalNumber());
  elapsed = point.GetElapsedTime();
  compared = point.GetComparedBits();
  errors = point.GetNbrErrors(AnalyzeAll);
  errorZeros = point.GetNbrErrors(Analyze0s);
  errorOnes = point.GetNbrErrors(Analyze1s);
  return S_OK;
}
