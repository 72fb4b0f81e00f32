// qzRecordPlugNPlay.h - the platform wrapper part of a measurement that delivers its results as
// records of five numbers and a flag: its creation, start, used ports and the record fetch
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzFetchColumns.h"
#include "qzframework/qzMeasCallTypes.h"
#include "qzframework/qzPlugNPlayBase.h"

// The measurement's functions of the platform C API with the names they are traced by.
struct QzRecordMeasCalls {
  QzMeasCallTypes::Create create;
  const char* createName;
  QzMeasCallTypes::SetWord usedPorts;
  const char* usedPortsName;
  QzMeasCallTypes::GetText usedPortsQuery;
  const char* usedPortsQueryName;
  QzMeasCallTypes::GetFiveColumns data;
  const char* dataName;
};

class CqzRecordPlugNPlay : public CqzPlugNPlayBase {
 public:
  // recordsText names the records in the out-of-memory failure.
  CqzRecordPlugNPlay(IqzErrorSupport* sink, std::int32_t failureCode, const QzPlatformCalls& calls,
                     const QzRecordMeasCalls& measurement, const char* recordsText);

  std::int32_t CreateMeasurementHandle(std::int32_t generatorSession, std::int32_t delayedSession,
                                       double startDelay) override;
  // The base's start, its status passed once more through the status handler.
  std::int32_t MeasGo() override;
  // A missing or blank text returns S_FALSE without a call.
  std::int32_t SetUsedPorts(const char* ports) override;
  std::int32_t GetUsedPorts(std::string& ports) override;

  // How many records the column arrays hold now.
  std::uint32_t Capacity() const { return columns_.Capacity(); }

 protected:
  // Up to count records of the terminal into records (which must hold count), each made by
  // make(five numbers, flag); count becomes the number delivered and pending tells whether more
  // wait. Columns that cannot be had for count records give E_OUTOFMEMORY without a platform call.
  template <class Record, class Make>
  std::int32_t FetchRecords(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count,
                            Record* records, Make make) {
    std::lock_guard<std::recursive_mutex> hold(mutex_);
    const std::int32_t status = FetchColumns(port, terminal, pending, count);
    if (status < 0) return status;
    for (std::int32_t k = 0; k < count; ++k)
      records[k] = make(columns_.Value(0, k), columns_.Value(1, k), columns_.Value(2, k), columns_.Value(3, k),
                        columns_.Value(4, k), columns_.Flag(k));
    return status;
  }

 private:
  std::int32_t FetchColumns(std::int32_t port, std::int32_t terminal, std::int16_t& pending, std::int32_t& count);

  // A copy: a component may make its table from a larger one.
  const QzRecordMeasCalls measurementCalls_;
  const char* recordsText_;
  CqzFetchColumns<5> columns_;
};
