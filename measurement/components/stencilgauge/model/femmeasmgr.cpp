// femmeasmgr.cpp - the fast eye-mask measurement manager: the port-list check and the stored
// points of a terminal, singly and as an array
#include "stencilgauge/qzFEMMeasMgr.h"

#include <string>

#include "qzframework/qzMeasMgrServices.h"
#include "qzframework/qzUnits.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

constexpr int kArrayColumns = 10;

}  // namespace

CqzFEMMeasMgr::CqzFEMMeasMgr(CqzFEMMeasModel& model, CqzFEMPlugNPlay& wrapper) : CqzMeasMgrBase_t(model, wrapper) {}

CqzFEMMeasMgr::~CqzFEMMeasMgr() = default;

std::int32_t CqzFEMMeasMgr::SyncPortList() { return SyncPortListWithInstrument(model_, wrapper_); }

double CqzFEMMeasMgr::DelayScale() {
  CqzFEMMeasModelAttributes& attributes = model_.GetAttributes();
  return attributes.GetConversionContext().Value().timingUnits == UnitInterval ? attributes.GetUnitInterval() : 1.0;
}

double CqzFEMMeasMgr::ShownThreshold(double threshold) {
  return model_.GetAttributes().GetThresholdUnits().Value() == dBm ? WattsToDbm(threshold, -90) : threshold;
}

std::int32_t CqzFEMMeasMgr::GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first,
                                        std::int32_t count, std::int32_t& returned, VARIANT* data) {
  std::int32_t available = 0;
  const std::int32_t status = DataAvailable(portId, terminalId, available);
  if (status < 0) return status;
  const QzMeasDataRange range(available, first, count);
  returned = 0;
  VARIANT* elements = OpenMeasDataArray(data, range.rows, kArrayColumns);
  if (range.rows < 1) return S_OK;
  if (elements == nullptr) {
    model_.SetLastError(E_OUTOFMEMORY,
                        "CqzFEMMeasMgr::GetMeasData function failed.\nUnable to store data in SafeArray");
    return E_OUTOFMEMORY;
  }
  const double scale = DelayScale();
  const std::vector<CqzFEMDataPoint>& points = model_.GetDataMgr().GetTerminal(portId, terminalId)->GetPoints();
  for (std::int32_t row = 0; row < range.rows; ++row) {
    const CqzFEMDataPoint& point = points[std::size_t(range.first + row)];
    const _ViFastEyeMaskData record = point.ToRecord();
    const auto at = [&](int column) -> VARIANT& { return elements[row + std::int64_t(column) * range.rows]; };
    PutMeasNumber(at(0), point.GetRelativeDelay() / scale);
    PutMeasNumber(at(1), ShownThreshold(point.GetThreshold()));
    PutMeasNumber(at(2), point.GetComparedBits());
    for (int kind = 0; kind < 3; ++kind) PutMeasNumber(at(3 + kind), point.GetErrors(kind));
    PutMeasFlag(at(6), point.IsExtrapolated());
    PutMeasNumber(at(7), point.GetRelativeDelay() / scale);
    PutMeasNumber(at(8), ShownThreshold(point.GetEnteredThreshold()));
    PutMeasNumber(at(9), double(record.thresholdInputType));
  }
  CloseMeasDataArray(data);
  returned = range.rows;
  return S_OK;
}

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
