// lumiidentity.h - the serial tester modules' product number and BIOS message log
#pragma once

#include "drivers/serialtester/lumistatus.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// "PRODNO" of the serial tester modules and their plain front ends: at link time the module
// tells which of the two hardware variants it is, and the sister model's text replaces the
// table's where the variant flag is set. Offline the table's text stays.
class RdPropLumiProdNo : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState Link(ConditionList& conditions) override;
};

// "LUMI_READ_MESSAGE_LOG": the module BIOS's message log as text, read at every query.
class RdPropLumiReadMessageLog : public LumiPinParcel {
public:
  using LumiPinParcel::LumiPinParcel;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};
