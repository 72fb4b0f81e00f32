// alignmentport.h - what eye alignment asks of the error detector, and its firmware form
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataItem;
class DataParcel;
class LumiApplication;

// The error detector's data input as the alignment strategies see it: its properties, its
// status record, the time and the happenings. The firmware form serves the analyzer of the
// application; tests serve a simulated bathtub.
class LumiAlignmentPort {
public:
  virtual ~LumiAlignmentPort() = default;
  // Reads a property of the data input.
  virtual ExState Read(const char* property, DataParcel& value, ConditionList& conditions) = 0;
  // Writes a property of the data input in a firmware transaction of its own.
  virtual ExState Write(const char* property, const DataItem& value,
                        ConditionList& conditions) = 0;
  // The analyzer's status record with its running bit counters.
  virtual ExState ReadStatusRecord(DataParcel& record, ConditionList& conditions) = 0;
  // Milliseconds of a clock that wraps at 32 bits.
  virtual unsigned long Tick() = 0;
  virtual void Sleep(unsigned long milliseconds) = 0;
  virtual void Report(int happening) = 0;
};

// The analyzer's "ED Data In" through the application's firmware session.
class LumiFirmwareAlignmentPort : public LumiAlignmentPort {
public:
  explicit LumiFirmwareAlignmentPort(LumiApplication* application) : application_(application) {}

  ExState Read(const char* property, DataParcel& value, ConditionList& conditions) override;
  ExState Write(const char* property, const DataItem& value, ConditionList& conditions) override;
  ExState ReadStatusRecord(DataParcel& record, ConditionList& conditions) override;
  unsigned long Tick() override;
  void Sleep(unsigned long milliseconds) override;
  void Report(int happening) override;

private:
  LumiApplication* application_;
};
