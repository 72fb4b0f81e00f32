// deskew.cpp - the deskew handler's op-15 commands, queries and clock-module
// check
#include "rigmodel/deskew.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "deskewcodes.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/transactionitem.h"
#include "savedproperty.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/opcodegroups.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

namespace code = deskewcode;

// The clock module's connectors: its calibration input is the eighth.
constexpr unsigned kCalibrationInputSignal = 7;

// The property of a value or attribute set command, or of a value or attribute
// query.
const char* PropertyOfSet(int subCode) {
  // The value and the attribute form of a setting share one property; ExecuteItem tells them apart
  // with IsDeskewAttributeSet. Codes that set no property, the measurements and the self
  // calibration among them, give nullptr.
  switch (subCode) {
    case code::kRcDelay:
    case code::kRcDelayAttribute: return prName_RCDelay;
    case code::kRcChannel: return prName_RCHannel;
    case code::kProbeUse: return prName_PUSe;
    case code::kAttenuation:
    case code::kAttenuationAttribute: return prName_PATTenuation;
    case code::kProbeDelay:
    case code::kProbeDelayAttribute: return prName_PDELay;
    default: return nullptr;
  }
}

// Query codes are numbered apart from the set codes: prName_RCHannel is query 2 but set command 4.
// The order of the table must agree with IsAttributeQuery, which picks the attribute entry of each
// doubled name.
const char* QueryProperty(int subCode) {
  static const char* const names[] = {prName_RCDelay, prName_RCDelay,      prName_RCHannel,
                                      prName_PUSe,    prName_PATTenuation, prName_PATTenuation,
                                      prName_PDELay,  prName_PDELay};
  return subCode >= 0 && subCode < 8 ? names[subCode] : nullptr;
}

bool IsDeskewAttributeSet(int subCode) {
  return subCode == code::kRcDelayAttribute || subCode == code::kAttenuationAttribute ||
         subCode == code::kProbeDelayAttribute;
}

// Code 3 is missing here because prName_PUSe has a value query only.
bool IsAttributeQuery(int subCode) { return subCode == 1 || subCode == 5 || subCode == 7; }

bool IsSupportedClockModule(const Dstring& product) {
  return product == r2350b || product == r2353a || product == r2357a;
}

}  // namespace

Deskew::Deskew(VyrInstKess* application) : application_(application) {}

Deskew::~Deskew() = default;

// The deskew settings that belong to no single connector are addressed to the first signal of the
// first entry. The counts are tested before anything is indexed, and an empty name is given when
// there is no such signal.
Dstring Deskew::SystemSignal() const {
  KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr || configuration->GetEntryCount() == 0 ||
      configuration->GetSignalCount(0) == 0)
    return Dstring("");
  return configuration->GetEntryString(0, 0);
}

// Only queues the command; the work is done when ExecuteItem gets the item. The first text of the
// input is kept in handle_.
ExState Deskew::SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                           ConditionList& conditions) {
  // Sub codes 0 and 1 set the context bit, 2 to 10 the context flag, and higher ones neither. This
  // relies on kSelfCalibration staying the highest set code.
  if (code::IsMeasurement(subCode))
    SetContextBit();
  else if (subCode <= code::kSelfCalibration)
    SetContextFlag();
  const ExState state = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  FirstText(input, handle_);
  return state;
}

ExState Deskew::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  // This is a reference, so clearing the tag here and putting in "TRIG" further down both change
  // the queued item itself.
  DataParcel& arguments = item->side;
  if (arguments.length() > 0) arguments[0].SetTag(Dstring(""));
  const int subCode = item->subCode;
  // Measurements and self calibration must branch off before the property lookup, which would give
  // nullptr for them and end the command with state 0. Measurements take their arguments from
  // item->input, the other commands from item->side.
  if (code::IsMeasurement(subCode)) return CheckMeasurement(subCode, item->input, conditions);
  if (subCode == code::kSelfCalibration) return StartSelfCalibration(arguments, conditions);
  const char* property = PropertyOfSet(subCode);
  if (property == nullptr) return 0;
  if (IsDeskewAttributeSet(subCode)) {
    Dstring text;
    FirstText(arguments, text);
    return SetAttribute(property, SystemSignal(), text, conditions);
  }
  // The enumerated TRIGger arrives as its word index; the firmware knows it as
  // "TRIG".
  if (subCode == code::kRcChannel &&
      (arguments.length() == 0 || arguments[0].ValueType() != DIstringT))
    arguments[0] = DataItem(Dstring("TRIG"));
  return KessAdmTransActionHdlg::SetProperty(property, SystemSignal(), arguments, conditions);
}

ExState Deskew::QueryCommand(int, int subCode, DataParcel&, DataParcel&, DataParcel& output,
                             ConditionList& conditions) {
  // Codes 8 and 9 lie beyond the table of QueryProperty and have to be answered before it is
  // asked.
  if (subCode == code::kSelfAvailableQuery) return AnswerSelfAvailable(output, conditions);
  if (subCode == code::kWavePlotQuery) {
    Dstring text;
    const ExState state = WavePlot(text, conditions);
    // A warning, state 1, still delivers the text; from state 2 on the output stays as it came in.
    if (state < 2) output[0] = DataItem(text);
    return state;
  }
  const char* property = QueryProperty(subCode);
  if (property == nullptr) return 0;
  if (!IsAttributeQuery(subCode)) return GetProperty(property, SystemSignal(), output, conditions);
  Dstring text;
  const ExState state = GetAttribute(property, SystemSignal(), text, conditions);
  output[0] = DataItem(text);
  return state;
}

// The firmware's system query 0 says whether the system can calibrate itself; the answer is
// its truth value, whatever kind of number the firmware gives.
ExState Deskew::AnswerSelfAvailable(DataParcel& output, ConditionList& conditions) {
  DataParcel answer;
  const ExState state = GetSystemInfo(0, answer, conditions);
  // On failure nothing is appended, so the caller gets no made-up 0.
  if (state >= 2) return state;
  double value = 0.0;
  // An answer without a number counts as 0, and any number other than zero becomes 1: 2.0 gives 1.
  output.append(DataItem(FirstNumber(answer, value) && value != 0.0 ? 1ul : 0ul));
  return state;
}

ExState Deskew::StartUp(const Dstring&, ConditionList& conditions) {
  return CheckClockModule(conditions);
}

ExState Deskew::RegisterScpiStrings(const Dstring&, ConditionList& conditions) {
  // CheckClockModule writes referenceSignal_ only on success. Clearing it first keeps a refused
  // check from leaving the signal of an earlier configuration behind.
  clockModuleProduct_ = Dstring("");
  referenceSignal_ = Dstring("");
  return CheckClockModule(conditions);
}

ExState Deskew::CheckClockModule(ConditionList& conditions) {
  KessConfiguration* configuration = GetConfiguration();
  // The order of the tests matters: the pointer, then the entry count, then the modules of entry
  // 0, each guarding the next.
  const bool modelled = configuration != nullptr && configuration->GetEntryCount() > 0 &&
                        configuration->GetEntryData(0) > 0;
  clockModuleProduct_ = modelled ? configuration->GetModuleTypeText(0, 0) : Dstring("");
  // A clock module without a calibration input cannot serve as the reference.
  if (!IsSupportedClockModule(clockModuleProduct_) ||
      configuration->GetSignalCount(0) <= kCalibrationInputSignal)
    return Refuse(conditions, "DESKEW_UNSUPPORTED_CLOCK_MODULE", clockModuleProduct_);
  // Index 7 exists because a signal count of 7 or less was refused above; a module with 8 signals
  // just passes. The delay measurement takes its samples from this signal.
  referenceSignal_ = configuration->GetEntryString(0, kCalibrationInputSignal);
  return 0;
}

// Connector 1 of every module that can calibrate its front ends itself starts
// doing so; the walk ends at the first failure. The property holds the mode word alone, so
// the command's optional second parameter does not go with it.
ExState Deskew::StartSelfCalibration(DataParcel arguments, ConditionList& conditions) {
  KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr) return 0;
  // The parcel was passed by value, so cutting it to one item leaves the queued command whole.
  if (arguments.length() > 1) arguments.length(1);
  ExState worst = 0;
  // Groups and modules count from 1 for ConnectorName but from 0 for GetEntryData, hence the group
  // - 1. A warning does not end the walk; state 2 ends both loops.
  for (unsigned group = 1; group <= configuration->GetEntryCount() && worst < 2; ++group) {
    for (unsigned module = 1; module <= configuration->GetEntryData(group - 1) && worst < 2;
         ++module) {
      const Dstring pin = ConnectorName(group, module, 1);
      int exists = 0;
      // The existence check comes first so that modules without this property are passed over
      // without an error.
      Raise(worst, ExistProperty(prName_START_SELF_CAL_FE, pin, exists, conditions));
      if (worst < 2 && exists != 0)
        Raise(worst, KessAdmTransActionHdlg::SetProperty(prName_START_SELF_CAL_FE, pin, arguments,
                                                         conditions));
    }
  }
  return worst;
}
