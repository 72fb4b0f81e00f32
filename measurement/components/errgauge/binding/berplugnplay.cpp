// berplugnplay.cpp - the bit-error-ratio component's platform calls and the packing of the
// interval columns into records
#include "errgauge/qzBERPlugNPlay.h"

#include "com/comtypes.h"

namespace {

// The record measurement's calls out of the bit-error-ratio table; its five-column fetch is not
// used, the intervals come in their own columns.
QzRecordMeasCalls RecordCalls(const QzBerCalls& ber) {
  // Pairs each entry point with the name it is reported under, so the two must be changed
  // together. The data entry is null while its name stays, so intervals have to be fetched through
  // FetchData, which calls meas_.data itself.
  return {ber.create,         "qx38655_measCreateBERate_Q",    ber.usedPorts, "qx38655_measBERateUsedPorts",
          ber.usedPortsQuery, "qx38655_measBERateUsedPorts_Q", nullptr,       "qx38655_measBERateData_Q"};
}

}  // namespace

CqzBERPlugNPlay::CqzBERPlugNPlay(IqzErrorSupport* sink, const QzPlatformCalls& calls, const QzBerCalls& ber)
    : CqzCriteriaPlugNPlay(ber, "qx38655_measBERateSgl", sink, kFailureCode, calls, RecordCalls(ber),
                           "Out of memory for the BER records") {}

CqzBERPlugNPlay::~CqzBERPlugNPlay() = default;

std::int32_t CqzBERPlugNPlay::FetchData(std::int32_t port, std::int32_t terminal, std::int16_t& pending,
                                        std::int32_t& count, _ViBerData* records) {
  // Held until the records are packed, because columns_ is one buffer shared by all fetches of
  // this object and a second fetch would overwrite it.
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  // The count comes in as the number of intervals asked for and sizes the columns. If they cannot
  // be reserved, the negative status goes back before the instrument is called.
  if (const std::int32_t refused = ReserveColumns(columns_, count, "Out of memory for the BER records"); refused < 0)
    return refused;
  // The order of the columns is part of the contract with the packing below: the flags, one word
  // column, then value columns 0 to 4. Swapping two of the value columns would still compile and
  // put numbers into the wrong fields.
  const std::int32_t status =
      MeasCall("qx38655_measBERateData_Q", meas_.data, port, terminal, &pending, &count, columns_.Flags(),
               columns_.WordColumn(0), columns_.Column(0), columns_.Column(1), columns_.Column(2), columns_.Column(3),
               columns_.Column(4));
  // Only negative statuses are failures; the records are then left untouched. A positive status
  // passes through to the caller together with the data.
  if (status < 0) return status;
  // The count now holds what the call delivered, and the caller's array must have room for that
  // many records. With a count of 0 nothing is written and the status is still returned.
  for (std::int32_t k = 0; k < count; ++k)
    records[k] = {columns_.Flag(k) ? 1 : 0,           static_cast<std::uint32_t>(columns_.Word(0, k)),
                  columns_.Value(0, k),               columns_.Value(1, k),
                  columns_.Value(2, k),               columns_.Value(3, k),
                  columns_.Value(4, k)};
  return status;
}

// The mode travels as text, "REP" or "SING", unlike the on and off settings below, which go
// through MeasSwitch.
std::int32_t CqzBERPlugNPlay::SetMode(bool repetitive) {
  return MeasCall("qx38655_measBERateMode", meas_.mode, repetitive ? "REP" : "SING");
}
std::int32_t CqzBERPlugNPlay::GetMode(bool& repetitive) {
  std::string mode;
  const std::int32_t status = MeasTextQuery("qx38655_measBERateMode_Q", meas_.modeQuery, mode);
  // Whatever is not exactly "SING" counts as repetitive, so both "REP" and an unexpected answer
  // give true. On a failed query the caller's value is kept.
  if (status >= 0) repetitive = mode != "SING";
  return status;
}
std::int32_t CqzBERPlugNPlay::SetMaxCompBitsMode(bool enabled) {
  return MeasSwitch("qx38655_measBERateSglMaxCompBitsMode", meas_.maxCompBitsMode, enabled);
}
std::int32_t CqzBERPlugNPlay::GetMaxCompBitsMode(bool& enabled) {
  return MeasSwitchQuery("qx38655_measBERateSglMaxCompBitsMode_Q", meas_.maxCompBitsModeQuery, enabled);
}
// Sends the limit alone; whether the limit applies is switched separately by SetMaxTimeMode.
std::int32_t CqzBERPlugNPlay::SetMaxTime(double seconds) {
  return MeasCall("qx38655_measBERateSglMaxTime", meas_.maxTime, seconds);
}
// The platform writes straight into the caller's variable, so what it holds after a failure is up
// to that call. GetMode differs by assigning only on success.
std::int32_t CqzBERPlugNPlay::GetMaxTime(double& seconds) {
  return MeasCall("qx38655_measBERateSglMaxTime_Q", meas_.maxTimeQuery, &seconds);
}
std::int32_t CqzBERPlugNPlay::SetMaxTimeMode(bool enabled) {
  return MeasSwitch("qx38655_measBERateSglMaxTimeMode", meas_.maxTimeMode, enabled);
}
std::int32_t CqzBERPlugNPlay::GetMaxTimeMode(bool& enabled) {
  return MeasSwitchQuery("qx38655_measBERateSglMaxTimeMode_Q", meas_.maxTimeModeQuery, enabled);
}
std::int32_t CqzBERPlugNPlay::SetRepMeasTime(double seconds) {
  return MeasCall("qx38655_measBERateRepMeasTime", meas_.repMeasTime, seconds);
}
std::int32_t CqzBERPlugNPlay::GetRepMeasTime(double& seconds) {
  return MeasCall("qx38655_measBERateRepMeasTime_Q", meas_.repMeasTimeQuery, &seconds);
}
// The ratio goes out as it is, with no conversion to percent or to an exponent.
std::int32_t CqzBERPlugNPlay::SetRepResyncBER(double ratio) {
  return MeasCall("qx38655_measBERateRepResyncBER", meas_.resyncBER, ratio);
}
std::int32_t CqzBERPlugNPlay::GetRepResyncBER(double& ratio) {
  return MeasCall("qx38655_measBERateRepResyncBER_Q", meas_.resyncBERQuery, &ratio);
}
std::int32_t CqzBERPlugNPlay::SetRepResyncMode(bool enabled) {
  return MeasSwitch("qx38655_measBERateRepResyncMode", meas_.resyncMode, enabled);
}
// Pairs with SetRepResyncMode: each direction has its own entry point and its own reported name,
// the query's ending in _Q.
std::int32_t CqzBERPlugNPlay::GetRepResyncMode(bool& enabled) {
  return MeasSwitchQuery("qx38655_measBERateRepResyncMode_Q", meas_.resyncModeQuery, enabled);
}
