// firmwaremapper.cpp - serial tester module commands as firmware property reads and writes
#include "serialtester/firmware/firmwaremapper.h"

#include <algorithm>
#include <iterator>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "parser/parserexpression.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/firmware/itemnumber.h"
#include "serialtester/firmware/mappertables.h"

namespace {

// Sub codes with their own handling.
enum : int {
  kSubDelayControlState = 34,
  kSubEclLevel = 35,
  kSubFrequency = 43,
  kSubFrequencyLast = 45,
  kSubOutputState = 47,
  kSubContinueGenerator = 59,
  kSubCrossing = 64,
  kSubLocationAddress = 83,
  kSubBlockMode = 85,
  kSubBlockStart = 86,
  kSubBlockLength = 87,
  kSubThresholdMeasure = 121,
  kSubThresholdQuestion = 126,
  kSubMeasurementParameters = 127,
  kSubMeasurementTrigger = 128,
  kSubMeasurementAbort = 129,
  kSubErrorMemoryData = 131,
  kSubErrorMemoryLength = 132,
  kSubContinueAnalyzer = 133,
};

// SENSe:FETCh:MEASurement:PARameters needs p0 to p10; more values are extra N-point values.
constexpr unsigned long kMeasurementParameterCount = 11;
// p0 of a measurement that writes its N-point parameters after the parameter block.
constexpr unsigned long kNPointMeasurement = 9;
// The values that start the threshold measurement and abort a measurement in the firmware.
constexpr float kStartThresholdMeasurement = 9999.0f;
constexpr unsigned long kAbortMeasurement = 131070;
// Item of the module status record that holds the measured threshold.
constexpr unsigned long kThresholdItem = 7;

long MappedSigned(const DataItem& item) { return static_cast<long>(LumiItemNumber(item)); }
unsigned long MappedUnsigned(const DataItem& item) {
  return static_cast<unsigned long>(std::max(0.0, LumiItemNumber(item)));
}

bool ParcelHas(const DataParcel& parcel, unsigned long index) { return parcel.length() > index; }

bool MapFailed(ExState state) { return state >= 2; }

}  // namespace

LumiFirmwareMapper::LumiFirmwareMapper(LumiApplication* application, int moduleKind,
                                       LumiDelayControl* delayControl)
    : LumiTransActionAware(application), moduleKind_(moduleKind), delayControl_(delayControl) {}

ExState LumiFirmwareMapper::Init(ConditionList&) {
  const LumiMapperTables* tables = nullptr;
  if (moduleKind_ == LumiFirmwareAccess::kGenerator) tables = &LumiGeneratorTables();
  if (moduleKind_ == LumiFirmwareAccess::kAnalyzer) tables = &LumiAnalyzerTables();
  if (tables != nullptr) {
    properties_ = tables->properties;
    propertyCount_ = tables->propertyCount;
    connectors_ = tables->connectors;
    connectorCount_ = tables->connectorCount;
  }
  return 0;
}

Dstring LumiFirmwareMapper::PropertyName(int subCode) const {
  for (int row = 0; row < propertyCount_; ++row)
    if (properties_[row].subCode == subCode) return Dstring(properties_[row].property);
  return Dstring();
}

Dstring LumiFirmwareMapper::ConnectorName(unsigned opCode, unsigned long pin) const {
  for (int row = 0; row < connectorCount_; ++row)
    if (connectors_[row].opCode == opCode && connectors_[row].pin == pin)
      return Dstring(connectors_[row].connector);
  return Dstring();
}

namespace {

unsigned long CommandPin(const LumiTransActionItem& item) {
  unsigned long pin = 1;
  if (ParcelHas(item.header, 1)) pin = MappedUnsigned(item.header[1]);
  return pin;
}

}  // namespace

ExState LumiFirmwareMapper::Query(LumiTransActionItem& item, DataParcel& answer,
                                  ConditionList& conditions) {
  const Dstring property = PropertyName(item.subCode);
  const Dstring connector = ConnectorName(item.opCode, CommandPin(item));
  const DataParcel& parameters = item.parameters;
  LumiFirmwareAccess& access = FirmwareAccess();
  const bool parameter = ParcelHas(parameters, 0);
  switch (item.subCode) {
    case kSubFrequency:
    case kSubFrequency + 1:
    case kSubFrequencyLast:
      if (parameter) return QueryFrequencyLimit(MappedUnsigned(parameters[0]), connector, answer,
                                                conditions);
      if (connector == Dstring("ED Clock In"))
        return access.GetProperty(prNameR23XX_SYS_FREQUENCY, connector, answer, conditions);
      break;
    case kSubOutputState: {
      unsigned long mode = 0;
      const ExState state = access.GetPropertyUInt(property, connector, mode, conditions);
      if (!MapFailed(state) && mode <= 2) answer.append(DataItem(mode == 0 ? 1UL : 0UL));
      return state;
    }
    case kSubCrossing:
      if (!parameter) break;
      if (MappedUnsigned(parameters[0]) <= 1)
        answer.append(DataItem(MappedUnsigned(parameters[0]) == 0 ? 20.0 : 80.0));
      return 0;
    case kSubLocationAddress:
    case kSubBlockStart:
    case kSubBlockLength: {
      DataItem value;
      const ExState state = access.GetPropertyItem(property, connector, value, conditions);
      if (!MapFailed(state)) answer.append(DataItem(MappedSigned(value)));
      return state;
    }
    case kSubBlockMode: {
      static const char* const kWords[] = {"0", "1", "BLOC", "BEAD", "WPAT"};
      unsigned long mode = 0;
      const ExState state = access.GetPropertyUInt(property, connector, mode, conditions);
      if (!MapFailed(state) && mode < std::size(kWords)) answer.append(DataItem(Dstring(kWords[mode])));
      return state;
    }
    case kSubThresholdMeasure: {
      DataParcel record;
      const ExState state = access.GetProperty(prNameS234x_LUMI_QUERY, connector, record,
                                               conditions);
      float threshold = 0.0f;
      if (!MapFailed(state) && ParcelHas(record, kThresholdItem))
        threshold = static_cast<float>(LumiItemNumber(record[kThresholdItem]));
      answer.append(DataItem(threshold));
      return state;
    }
    case kSubThresholdQuestion:
      answer.append(DataItem(Dstring("YES")));
      return 0;
    case kSubErrorMemoryData:
      return QueryErrorMemory(property, connector, 1, parameter ? MappedUnsigned(parameters[0]) : 0,
                              5, answer, conditions);
    case kSubErrorMemoryLength:
      return QueryErrorMemory(property, connector, 0, 0, 3, answer, conditions);
    default:
      break;
  }
  return access.GetProperty(property, connector, answer, conditions);
}

// MINimum (0) is the reciprocal of the longest period, MAXimum (1) of the shortest. A period
// of 0 or a failed read answers nothing rather than an infinite frequency.
ExState LumiFirmwareMapper::QueryFrequencyLimit(unsigned long which, const Dstring& connector,
                                                DataParcel& answer, ConditionList& conditions) {
  if (which > 1) return 0;
  DataItem period;
  const ExState state = FirmwareAccess().GetPropertyItem(
      which == 0 ? prName_MaxPeriod : prName_MinPeriod, connector, period, conditions);
  const double seconds = LumiItemNumber(period);
  if (!MapFailed(state) && seconds > 0.0) answer.append(DataItem(1.0 / seconds));
  return state;
}

// The error memory answers its length in item 3 and its data in item 5; a shorter answer is
// refused instead of read past its end.
ExState LumiFirmwareMapper::QueryErrorMemory(const Dstring& property, const Dstring& connector,
                                             unsigned long mode, unsigned long argument,
                                             unsigned long wanted, DataParcel& answer,
                                             ConditionList& conditions) {
  DataParcel result;
  result.append(DataItem(Dstring(prNameR2322_REC_ERROR_MEM)));
  result.append(DataItem(mode));
  result.append(DataItem(argument));
  const ExState state = FirmwareAccess().GetProperty(property, connector, result, conditions);
  if (MapFailed(state)) return state;
  if (!ParcelHas(result, wanted))
    return ReportCondition(conditions, "LUMI_APP_MAPPER__SHORT_FIRMWARE_ANSWER", property,
                           result.length(), wanted + 1);
  if (wanted == 3) answer.append(DataItem(MappedUnsigned(result[wanted])));
  else answer.append(result[wanted]);
  return state;
}

ExState LumiFirmwareMapper::Check(LumiTransActionItem& item, ConditionList& conditions) {
  const Dstring property = PropertyName(item.subCode);
  const Dstring connector = ConnectorName(item.opCode, CommandPin(item));
  const DataParcel& parameters = item.parameters;
  const bool parameter = ParcelHas(parameters, 0);
  DataParcel value;
  switch (item.subCode) {
    case kSubDelayControlState:
      if (delayControl_ != nullptr) {
        delayControl_->request = parameter ? MappedSigned(parameters[0]) : 0;
        delayControl_->acknowledged = false;
      }
      value = parameters;
      break;
    case kSubEclLevel:
      value.append(DataItem(0UL));
      break;
    case kSubOutputState:
      value.append(DataItem(parameter && MappedUnsigned(parameters[0]) != 0 ? 0UL : 1UL));
      break;
    case kSubContinueGenerator:
      return ContinueRun(LumiFirmwareAccess::kGenerator, parameters, conditions);
    case kSubContinueAnalyzer:
      return ContinueRun(LumiFirmwareAccess::kAnalyzer, parameters, conditions);
    case kSubLocationAddress:
    case kSubBlockStart:
    case kSubBlockLength:
      value.append(DataItem(static_cast<unsigned long>(parameter ? MappedSigned(parameters[0]) : 0)));
      break;
    case kSubThresholdMeasure:
      value.append(DataItem(kStartThresholdMeasurement));
      break;
    case kSubMeasurementParameters:
      return WriteMeasurementParameters(item, connector, conditions);
    case kSubMeasurementTrigger:
      value.append(DataItem(1UL));
      break;
    case kSubMeasurementAbort:
      value.append(DataItem(kAbortMeasurement));
      break;
    default:
      value = parameters;
      break;
  }
  if (ParcelHas(value, 0)) value[0].SetTag(Dstring());
  return FirmwareAccess().SetProperty(property, connector, value, conditions);
}

ExState LumiFirmwareMapper::Execute(LumiTransActionItem&, ConditionList&) { return 0; }

ExState LumiFirmwareMapper::ContinueRun(int kind, const DataParcel& parameters,
                                        ConditionList& conditions) {
  const bool resume = ParcelHas(parameters, 0) && LumiItemNumber(parameters[0]) != 0.0;
  return resume ? FirmwareAccess().RestartModule(kind, conditions)
                : FirmwareAccess().StopModule(kind, conditions);
}

// The expression list p0, p1, ...: p0 selects the measurement, p1 to p10 fill the parameter
// block; an N-point measurement (p0 9) also writes p2 to p4, p1 and the values beyond p10 as
// its N-point parameters.
ExState LumiFirmwareMapper::WriteMeasurementParameters(const LumiTransActionItem& item,
                                                       const Dstring& connector,
                                                       ConditionList& conditions) {
  DataParcel p;
  Dstring expression;
  if (ParcelHas(item.parameters, 0)) item.parameters[0].GetValue(expression);
  ParserExpression reader(expression, conditions);
  if (reader.Parse(p) != 0) return 2;
  if (p.length() < kMeasurementParameterCount)
    return ReportCondition(conditions, "LUMI_APP_MAPPER__TOO_FEW_MEASUREMENT_PARAMETERS",
                           p.length(), kMeasurementParameterCount);
  auto single = [&p](unsigned long index) { return DataItem(static_cast<float>(LumiItemNumber(p[index]))); };
  auto twice = [&p](unsigned long index) { return DataItem(LumiItemNumber(p[index])); };
  DataParcel block;
  for (int index = 0; index < 4; ++index) block.append(DataItem(0UL));
  block.append(DataItem(1e-6f));
  block.append(DataItem(0.0f));
  for (unsigned long index : {9UL, 10UL, 5UL, 6UL, 7UL, 8UL}) block.append(single(index));
  for (unsigned long index : {2UL, 3UL, 4UL}) block.append(twice(index));
  for (unsigned long flag : {1UL, 1UL, 0UL, 0UL, 0UL, 1UL}) block.append(DataItem(flag));
  block.append(DataItem(MappedUnsigned(p[0])));
  block.append(DataItem(MappedUnsigned(p[1])));
  block[0].SetTag(Dstring());
  if (MappedUnsigned(p[0]) != kNPointMeasurement)
    return FirmwareAccess().SetProperty(prName_UniBackMeasParams, connector, block, conditions);

  const ExState first =
      FirmwareAccess().SetProperty(prName_UniBackMeasParams, connector, block, conditions);
  if (MapFailed(first)) return first;
  DataParcel points;
  for (unsigned long index : {2UL, 3UL, 4UL}) points.append(twice(index));
  points.append(DataItem(MappedUnsigned(p[1])));
  for (unsigned long index = kMeasurementParameterCount; index < p.length(); ++index)
    points.append(single(index));
  points[0].SetTag(Dstring());
  return std::max(first, FirmwareAccess().SetProperty(prName_NPointParams, connector, points,
                                                      conditions));
}
