// measurementparameters.cpp - data module info: measurement parameters and measurement triggers
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned long kPointMeasurement = 9;
constexpr unsigned long kFirstPointItem = 11;

double DoubleAt(const DataParcel& p, unsigned long index) {
  double value = 0;
  NumberAt(p, index, value);
  return value;
}

unsigned long UnsignedAt(const DataParcel& p, unsigned long index) {
  return static_cast<unsigned long>(DoubleAt(p, index));
}

DataItem FloatAt(const DataParcel& p, unsigned long index) {
  return DataItem(static_cast<float>(DoubleAt(p, index)));
}

}  // namespace

DataParcel R23x8aInfo::PointParameters(const DataParcel& p) {
  DataParcel points;
  for (unsigned long i = 2; i <= 4; ++i) points.append(DataItem(DoubleAt(p, i)));
  points.append(DataItem(UnsignedAt(p, 1)));
  for (unsigned long i = kFirstPointItem; i < p.length(); ++i) points.append(FloatAt(p, i));
  return points;
}

ExState R23x8aInfo::SetMeasurementParameters(const DataParcel& p, SeqFirmware fw,
                                             ConditionList& conditions) {
  DataParcel value;
  ExState worst = BuildMeasurementParameters(p, value, conditions);
  if (worst >= 2 || value.length() == 0) return worst;
  if (Raise(worst, SetValue(prName_UniBackMeasParams, Name(), value, fw, conditions)) >= 2 ||
      UnsignedAt(p, 0) != kPointMeasurement)
    return worst;
  const DataParcel points = PointParameters(p);
  for (unsigned g = 0; g < portGroups_; ++g)
    for (unsigned c = first_[g]; c < end_[g]; ++c)
      if (connectors_[c].measured != 0)
        Raise(worst, SetValue(prName_NPointParams, ConnectorPin(c), points, fw, conditions));
  return worst;
}

ExState R23x8aInfo::BuildMeasurementParameters(const DataParcel& p, DataParcel& value,
                                               ConditionList& conditions) {
  value = DataParcel();
  std::vector<unsigned> pins[2];
  bool anyReceiver = false;
  for (unsigned g = 0; g < portGroups_; ++g) {
    for (unsigned c = first_[g]; c < end_[g]; ++c) {
      if (connectors_[c].type != kReceivingType) continue;
      anyReceiver = true;
      if (connectors_[c].measured != 0) pins[g].push_back(connectors_[c].biosPin);
    }
  }
  for (PortGroup& group : groups_) group.trigger = 0;
  if (!anyReceiver) return 0;
  // The block has four pin fields: a group of more measured receivers is refused whole.
  for (unsigned g = 0; g < portGroups_; ++g)
    if (pins[g].size() > kMaxPinFields)
      return ReportCondition(conditions, "SEQ_MEAS_TOO_MANY_PINS", GroupIndex() + 1,
                             ModuleIndex() + 1, g + 1, static_cast<unsigned long>(pins[g].size()),
                             kMaxPinFields);

  for (int i = 0; i < 4; ++i) value.append(DataItem(0ul));
  value.append(DataItem(1e-6f));
  value.append(DataItem(0.0f));
  for (unsigned long i : {9ul, 10ul, 5ul, 6ul, 7ul, 8ul}) value.append(FloatAt(p, i));
  unsigned long trigger = 0;
  for (unsigned g = 0; g < portGroups_; ++g) {
    if (pins[g].empty()) continue;
    for (unsigned long i = 2; i <= 4; ++i) value.append(DataItem(DoubleAt(p, i)));
    value.append(DataItem(static_cast<unsigned long>(pins[g].size())));
    for (unsigned f = 0; f < kMaxPinFields; ++f)
      value.append(DataItem(static_cast<unsigned long>(f < pins[g].size() ? pins[g][f] : 0)));
    groups_[g].trigger = static_cast<unsigned>(++trigger);
    value.append(DataItem(trigger));
    value.append(DataItem(UnsignedAt(p, 0)));
    value.append(DataItem(UnsignedAt(p, 1)));
  }
  return 0;
}

ExState R23x8aInfo::TriggerMeasurement(SeqFirmware fw, ConditionList& conditions) {
  ExState worst = 0;
  bool first = true;
  for (unsigned g = 0; g < portGroups_ && worst < 2; ++g) {
    if (groups_[g].trigger == 0) continue;
    // Each further trigger goes in a transaction of its own.
    if (!first) {
      ExState state = fw.firmware.EndTransaction(VcRcKeepRecord, fw.session);
      if (state < 2) state = std::max(state, fw.firmware.BeginTransaction(fw.session));
      if (state != 0) fw.firmware.GetConditionList(conditions, fw.session);
      if (Raise(worst, state) > 1) return worst;
    }
    first = false;
    Raise(worst, SetValue(prName_UniBackTriggerMeas, Name(), UnsignedParcel(groups_[g].trigger), fw,
                          conditions));
  }
  return worst;
}
