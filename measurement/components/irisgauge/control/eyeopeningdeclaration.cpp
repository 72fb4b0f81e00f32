// eyeopeningdeclaration.cpp - the eye-opening interface as it answers IDispatch: the base
// interface's members, then the eye's setup, limit and result methods and its single-valued
// properties of numbers, flags and enumerations under their DISPIDs
#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzDispatchMethods.h"
#include "qzframework/qzDispatchProperties.h"

namespace {

using I = IqzMeasureEyeOpening;
using com::Declare;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = eyedispid;

// The resolutions, sample ranges and limits, each set and read with its units.
void EyeValues(std::vector<com::MemberDecl>& members) {
  using qzdispatch::ValueWithUnits;
  ValueWithUnits<&I::SetTimingResolution, &I::GetTimingResolution>(members, id::kSetTimingResolution,
                                                                   id::kGetTimingResolution, u"TimingResolution");
  ValueWithUnits<&I::SetMinTimeEyeOpening, &I::GetMinTimeEyeOpening>(members, id::kSetMinTimeEyeOpening,
                                                                     id::kGetMinTimeEyeOpening, u"MinTimeEyeOpening");
  ValueWithUnits<&I::SetMaxSampleDelay, &I::GetMaxSampleDelay>(members, id::kSetMaxSampleDelay, id::kGetMaxSampleDelay,
                                                               u"MaxSampleDelay");
  ValueWithUnits<&I::SetMinSampleDelay, &I::GetMinSampleDelay>(members, id::kSetMinSampleDelay, id::kGetMinSampleDelay,
                                                               u"MinSampleDelay");
  qzdispatch::ThresholdScanMethods<I, kEyeScanMembers>(members);
  ValueWithUnits<&I::SetMinSampleThreshold, &I::GetMinSampleThreshold>(
      members, id::kSetMinSampleThreshold, id::kGetMinSampleThreshold, u"MinSampleThreshold");
  ValueWithUnits<&I::SetMaxSampleThreshold, &I::GetMaxSampleThreshold>(
      members, id::kSetMaxSampleThreshold, id::kGetMaxSampleThreshold, u"MaxSampleThreshold");
  ValueWithUnits<&I::SetMinThresholdEyeOpening, &I::GetMinThresholdEyeOpening>(
      members, id::kSetMinThresholdEyeOpening, id::kGetMinThresholdEyeOpening, u"MinThresholdEyeOpening");
}

// The values above, the results, the points and the shared methods.
void EyeOpeningMethods(std::vector<com::MemberDecl>& members) {
  EyeValues(members);
  qzdispatch::ResultQueries<I>(members, {id::kGetPortCalculatedValue, id::kGetTermCalculatedValue,
                                         id::kGetPortPassValue, id::kGetTermPassValue, id::kGetMeasPassValue});
  qzdispatch::DataPoint<&I::GetEYEDataPoint>(members, id::kGetEYEDataPoint, u"GetEYEDataPoint",
                                              {u"nPortID", u"nTermID", u"lDataIndex", u"dDelay", u"dThreshold",
                                               u"dComparedBits", u"dErroneousBits", u"dErroneousZeros",
                                               u"dErroneousOnes", u"bExtrapolated"});
  qzdispatch::SetupAndExportMethods<I>(members);
  qzdispatch::Precision<&I::GetMeasThresholdPrecision>(members, qzdispatch::kGetMeasThresholdPrecision,
                                                       u"GetMeasThresholdPrecision");
  qzdispatch::Precision<&I::GetMeasTimingPrecision>(members, qzdispatch::kGetMeasTimingPrecision,
                                                    u"GetMeasTimingPrecision");
}

std::vector<com::MemberDecl> EyeOpeningMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  EyeOpeningMethods(members);
  qzdispatch::MeasurementTypeProperties<I>(members);
  Property<&I::get_BERMarkerColor, &I::put_BERMarkerColor>(members, id::kBERMarkerColor, u"BERMarkerColor");
  qzdispatch::TimingSetupProperties<I, kEyeTimingMembers>(members, id::kDisplayedAbs);
  Property<&I::get_VoltageResolution, &I::put_VoltageResolution>(members, id::kVoltageResolution,
                                                                 u"VoltageResolution");
  Property<&I::get_SampleLowLevelVoltage, &I::put_SampleLowLevelVoltage>(members, id::kSampleLowLevelVoltage,
                                                                         u"SampleLowLevelVoltage");
  Property<&I::get_SampleHighLevelVoltage, &I::put_SampleHighLevelVoltage>(members, id::kSampleHighLevelVoltage,
                                                                           u"SampleHighLevelVoltage");
  FlagProperty<&I::get_UseEyeOpeningPassFail, &I::put_UseEyeOpeningPassFail>(members, id::kUseEyeOpeningPassFail,
                                                                              u"UseEyeOpeningPassFail");
  FlagProperty<&I::get_UseMinTimeEyeOpening, &I::put_UseMinTimeEyeOpening>(members, id::kUseMinTimeEyeOpening,
                                                                            u"UseMinTimeEyeOpening");
  FlagProperty<&I::get_UseMinVoltsEyeOpening, &I::put_UseMinVoltsEyeOpening>(members, id::kUseMinVoltsEyeOpening,
                                                                              u"UseMinVoltsEyeOpening");
  Property<&I::get_MinVoltsEyeOpening, &I::put_MinVoltsEyeOpening>(members, id::kMinVoltsEyeOpening,
                                                                   u"MinVoltsEyeOpening");
  FlagProperty<&I::get_UseSampleDelay, &I::put_UseSampleDelay>(members, id::kUseSampleDelay, u"UseSampleDelay");
  FlagProperty<&I::get_UseSampleVoltage, &I::put_UseSampleVoltage>(members, id::kUseSampleVoltage,
                                                                    u"UseSampleVoltage");
  Property<&I::get_MinSampleVoltage, &I::put_MinSampleVoltage>(members, id::kMinSampleVoltage, u"MinSampleVoltage");
  Property<&I::get_MaxSampleVoltage, &I::put_MaxSampleVoltage>(members, id::kMaxSampleVoltage, u"MaxSampleVoltage");
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, id::kBERThreshold, u"BERThreshold");
  qzdispatch::MarkerFlagProperties<I, kEyeMarkerMembers>(members);
  FlagProperty<&I::get_UseSampleThreshold, &I::put_UseSampleThreshold>(members, id::kUseSampleThreshold,
                                                                        u"UseSampleThreshold");
  FlagProperty<&I::get_UseMinThresholdEyeOpening, &I::put_UseMinThresholdEyeOpening>(
      members, id::kUseMinThresholdEyeOpening, u"UseMinThresholdEyeOpening");
  // The enumerated properties, each a 32-bit number.
  qzdispatch::AnalysisProperties<I, kEyeAnalysisMembers>(members);
  Property<&I::get_SamplingDelay, &I::put_SamplingDelay>(members, id::kSamplingDelay, u"SamplingDelay");
  Property<&I::get_TimingUnits, &I::put_TimingUnits>(members, id::kTimingUnits, u"TimingUnits");
  return members;
}

}  // namespace

const com::InterfaceDecl& EyeOpeningDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureEyeOpening", EyeOpeningMembers()};
  return declaration;
}
