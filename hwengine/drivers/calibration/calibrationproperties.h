// calibrationproperties.h - calibration blocks of modules and front ends as parcel properties
#pragma once

#include <vector>

#include "hwengine/objectmodel/parcelproperties.h"

struct CalSelectorRow;

// A module-wide calibration block: reading the property reads the block that its name
// selects in the selector table (command 402) and unpacks it by the row's data kind; setting it
// hands the parcel to PinIndependentCalHwDriver.
//   new PinIndependentCalParcelProperty("BOARD_CAL_HEAD", DIuintT, nullptr, "", 0, 0x1000,
//                                       kBoardCalibration)
class PinIndependentCalParcelProperty : public ParcelProperty {
public:
  PinIndependentCalParcelProperty(const char* name, int dataType, const void* resetValue,
                                  const char* attribute, int semanticType,
                                  unsigned short categoryFlags, const CalSelectorRow* table);

  // Appends the unpacked block to the answer.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // Empties the parcel; unless the property is NoStoreRecall without ResetOnRecall, the parcel
  // then holds the empty record of its data kind.
  void Reset() override;
  // Needs an anchor and a row of its name in the selector table (FW_ERR_UNDEFINED_PROPERTY).
  ExState Link(ConditionList& conditions) override;

  unsigned long GetReadSelector() const { return readSelector_; }
  unsigned GetDataKind() const { return dataKind_; }

protected:
  ExState LinkSelector(ConditionList& conditions);
  // Unpacks the block into the answer; the answer stays as it was when that fails.
  ExState Unpack(const std::vector<unsigned char>& block, DataParcel& value,
                 ConditionList& conditions) const;

private:
  const CalSelectorRow* table_;
  unsigned long readSelector_ = 0;
  unsigned dataKind_ = 0;
  bool linked_ = false;
};

// A per-pin calibration block with a fixed selector: the pin is selected (register 127)
// before the read, which uses command 403 while the central module runs.
class PinDependentCalParcelProperty : public PinIndependentCalParcelProperty {
public:
  using PinIndependentCalParcelProperty::PinIndependentCalParcelProperty;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // Also finds "RUN_STOP" at the pin, when there is one.
  ExState Link(ConditionList& conditions) override;

private:
  Property* runStop_ = nullptr;
};

// A per-pin calibration table whose selector travels with the request: the answer parcel
// carries the table's selector as its last (unsigned) item, which the read replaces by the
// table. The table's kind is the 16-bit word at bytes 16 and 17 of the block; a block too
// short to hold it, or a request without its selector, gives a condition and appends nothing.
class PinDependentCTabParcelProperty : public ParcelProperty {
public:
  PinDependentCTabParcelProperty(const char* name, int dataType, const void* resetValue,
                                 const char* attribute, int semanticType,
                                 unsigned short categoryFlags);

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

private:
  Property* runStop_ = nullptr;
};
