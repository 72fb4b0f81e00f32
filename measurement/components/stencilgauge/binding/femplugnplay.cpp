// femplugnplay.cpp - the fast eye-mask component's platform calls and the packing of the point
// columns into records
#include "stencilgauge/qzFEMPlugNPlay.h"

#include "com/comtypes.h"

namespace {

// The record measurement's calls out of the fast eye-mask table; its five-column fetch is not
// used, the points come in their own columns.
QzRecordMeasCalls RecordCalls(const QzFemCalls& fem) {
  // Each function is paired with its call name. The data function is null because FetchData below
  // calls the table's own fetch with this measurement's columns.
  return {fem.create,         "qx38655_measCreateFastEyeMask_Q",    fem.usedPorts, "qx38655_measFastEyeMaskUsedPorts",
          fem.usedPortsQuery, "qx38655_measFastEyeMaskUsedPorts_Q", nullptr,       "qx38655_measFastEyeMaskData_Q"};
}

constexpr const char* kRecordsText = "Out of memory for the fast eye mask records";

}  // namespace

// The table is handed over twice, whole for the criteria calls and reduced by RecordCalls for the
// record calls.
CqzFEMPlugNPlay::CqzFEMPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzFemCalls& fem)
    : CqzCriteriaPlugNPlay(fem, "qx38655_measFastEyeMask", sink, kFailureCode, calls, RecordCalls(fem), kRecordsText) {}

CqzFEMPlugNPlay::~CqzFEMPlugNPlay() = default;

// The platform fills separate columns, which are then packed into records. The caller must provide
// room for as many records as count comes back with.
std::int32_t CqzFEMPlugNPlay::FetchData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                        std::int32_t& count, _ViFastEyeMaskData* records) {
  // Held until the records are packed, because columns_ is a shared member that a second fetch
  // would overwrite.
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // The columns are sized from the count passed in. If that fails, the platform is not asked and
  // the records stay untouched.
  if (const std::int32_t refused = ReserveColumns(columns_, count, kRecordsText); refused < 0) return refused;
  // The order of the columns here decides the packing below: value columns 0 to 5, the flags,
  // columns 6 and 7, then the word column. Changing one side means changing the other.
  const std::int32_t status =
      MeasCall("qx38655_measFastEyeMaskData_Q", meas_.data, port, terminal, &pending, &count, columns_.Column(0),
               columns_.Column(1), columns_.Column(2), columns_.Column(3), columns_.Column(4), columns_.Column(5),
               columns_.Flags(), columns_.Column(6), columns_.Column(7), columns_.WordColumn(0));
  if (status < 0) return status;
  // The call received the address of count, so the loop runs over the number it left there, not
  // the number requested.
  for (std::int32_t k = 0; k < count; ++k) {
    _ViFastEyeMaskData& record = records[k];
    // Clears the whole record first, so a field without a column does not keep an old value.
    record = {};
    record.delay = columns_.Value(0, k);
    record.threshold = columns_.Value(1, k);
    record.comparedBits = columns_.Value(2, k);
    record.erroneousBits = columns_.Value(3, k);
    record.erroneousZeros = columns_.Value(4, k);
    record.erroneousOnes = columns_.Value(5, k);
    // Any set flag is stored as exactly 1.
    record.extrapolated = columns_.Flag(k) ? 1 : 0;
    record.relativeDelay = columns_.Value(6, k);
    record.enteredThreshold = columns_.Value(7, k);
    record.thresholdInputType = columns_.Word(0, k);
  }
  return status;
}

// The word is passed on as it is; choosing between "UINT" and "TIME" is up to SetResolutionType.
std::int32_t CqzFEMPlugNPlay::SetTimeResoType(const char* type) {
  return MeasCall("qx38655_measFastEyeMaskTimeResoType", meas_.timeResoType, type);
}
std::int32_t CqzFEMPlugNPlay::GetTimeResoType(std::string& type) {
  return MeasTextQuery("qx38655_measFastEyeMaskTimeResoType_Q", meas_.timeResoTypeQuery, type);
}
std::int32_t CqzFEMPlugNPlay::SetThresInpType(const char* type) {
  return MeasCall("qx38655_measFastEyeMaskThresInpType", meas_.thresInpType, type);
}
std::int32_t CqzFEMPlugNPlay::GetThresInpType(std::string& type) {
  const std::int32_t status = MeasTextQuery("qx38655_measFastEyeMaskThresInpType_Q", meas_.thresInpTypeQuery, type);
  // The setup knows only "ABS" and "OFFS" and takes everything else as percentage, so "OREL" would
  // be misread without this. The text is looked at only if the query succeeded.
  if (status >= 0 && type == "OREL") type = "ABS";
  return status;
}
std::int32_t CqzFEMPlugNPlay::GetTimeDispAbs(bool& absolute) {
  return MeasFlagQuery("qx38655_measFastEyeMaskTimeDispAbs_Q", meas_.timeDispAbsQuery, absolute);
}
std::int32_t CqzFEMPlugNPlay::SetNumberOfPoints(std::int32_t count) {
  return MeasCall("qx38655_measFastEyeMaskNumberOfPoints", meas_.numberOfPoints, count);
}
std::int32_t CqzFEMPlugNPlay::GetNumberOfPoints(std::int32_t& count) {
  return MeasCall("qx38655_measFastEyeMaskNumberOfPoints_Q", meas_.numberOfPointsQuery, &count);
}
// The number counts from 1, so the setup passes its index plus one.
std::int32_t CqzFEMPlugNPlay::SetPoint(std::int32_t number, double delay, double threshold) {
  return MeasCall("qx38655_measFastEyeMaskPoint", meas_.point, number, delay, threshold);
}
// The threshold comes back in the instrument's units and current input type; rounding and dBm are
// left to the caller.
std::int32_t CqzFEMPlugNPlay::GetPoint(std::int32_t number, double& delay, double& threshold) {
  return MeasCall("qx38655_measFastEyeMaskPoint_Q", meas_.pointQuery, number, &delay, &threshold);
}
