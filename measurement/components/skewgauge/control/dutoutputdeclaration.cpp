// dutoutputdeclaration.cpp - the output timing interface as it answers IDispatch: the base
// interface's members, then the output timing's setup, limit and result methods and its
// single-valued properties of numbers, flags and enumerations under their DISPIDs
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/qzDispatchMethods.h"
#include "qzframework/qzDispatchProperties.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

using I = IqzMeasureDUTOutput;
using com::Declare;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = dutdispid;

// The resolution and the timing limits, each set and read with its units.
void TimingValues(std::vector<com::MemberDecl>& members) {
  using qzdispatch::ValueWithUnits;
  ValueWithUnits<&I::SetTimingResolution, &I::GetTimingResolution>(members, id::kSetTimingResolution,
                                                                   id::kGetTimingResolution, u"TimingResolution");
  ValueWithUnits<&I::SetMinClockToDataOut, &I::GetMinClockToDataOut>(members, id::kSetMinClockToDataOut,
                                                                     id::kGetMinClockToDataOut, u"MinClockToDataOut");
  ValueWithUnits<&I::SetMaxClockToDataOut, &I::GetMaxClockToDataOut>(members, id::kSetMaxClockToDataOut,
                                                                     id::kGetMaxClockToDataOut, u"MaxClockToDataOut");
  ValueWithUnits<&I::SetMaxSampleDelay, &I::GetMaxSampleDelay>(members, id::kSetMaxSampleDelay, id::kGetMaxSampleDelay,
                                                               u"MaxSampleDelay");
  ValueWithUnits<&I::SetMinSampleDelay, &I::GetMinSampleDelay>(members, id::kSetMinSampleDelay, id::kGetMinSampleDelay,
                                                               u"MinSampleDelay");
  ValueWithUnits<&I::SetMaxSkew, &I::GetMaxSkew>(members, id::kSetMaxSkew, id::kGetMaxSkew, u"MaxSkew");
  ValueWithUnits<&I::SetMinPhaseMargin, &I::GetMinPhaseMargin>(members, id::kSetMinPhaseMargin, id::kGetMinPhaseMargin,
                                                               u"MinPhaseMargin");
  ValueWithUnits<&I::SetMaxJitterRMS, &I::GetMaxJitterRMS>(members, id::kSetMaxJitterRMS, id::kGetMaxJitterRMS,
                                                           u"MaxJitterRMS");
  ValueWithUnits<&I::SetMaxJitterPtoP, &I::GetMaxJitterPtoP>(members, id::kSetMaxJitterPtoP, id::kGetMaxJitterPtoP,
                                                             u"MaxJitterPtoP");
  ValueWithUnits<&I::SetMinMeanValue, &I::GetMinMeanValue>(members, id::kSetMinMeanValue, id::kGetMinMeanValue,
                                                           u"MinMeanValue");
  ValueWithUnits<&I::SetMaxMeanValue, &I::GetMaxMeanValue>(members, id::kSetMaxMeanValue, id::kGetMaxMeanValue,
                                                           u"MaxMeanValue");
}

// The clock terminals, the results, the points and the pass/fail settings.
void DUTOutputMethods(std::vector<com::MemberDecl>& members) {
  using com::DeclareWithOutputs;
  TimingValues(members);
  members.push_back(Declare<&I::SetClockTerminal>(id::kSetClockTerminal, u"SetClockTerminal", INVOKE_FUNC,
                                                  {u"nDataPortID", u"nClockPortID", u"nClockTermID", u"eEdge"}));
  members.push_back(DeclareWithOutputs<&I::GetClockTerminal>(
      id::kGetClockTerminal, u"GetClockTerminal", INVOKE_FUNC,
      {u"nDataPortID", u"nClockPortID", u"nClockTermID", u"eEdge"}));
  qzdispatch::ResultQueries<I>(members, {id::kGetPortCalculatedValue, id::kGetTermCalculatedValue,
                                         id::kGetPortPassValue, id::kGetTermPassValue, id::kGetMeasPassValue});
  qzdispatch::DataPoint<&I::GetDUTDataPoint>(members, id::kGetDUTDataPoint, u"GetDUTDataPoint",
                                              {u"nPortID", u"nTermID", u"lDataIndex", u"dDelay", u"dComparedBits",
                                               u"dErroneousBits", u"dErroneousZeros", u"dErroneousOnes",
                                               u"bExtrapolated"});
  qzdispatch::DataPoint<&I::GetJitterDataPoint>(members, id::kGetJitterDataPoint, u"GetJitterDataPoint",
                                                 {u"nPortID", u"nTermID", u"lDataIndex", u"dDelay", u"dBERdt",
                                                  u"dBERdtZeros", u"dBERdtOnes", u"bExtrapolated"});
  // The data by reference, as the base's GetMeasData takes it.
  members.push_back(DeclareWithOutputs<&I::GetJitterMeasData>(
      id::kGetJitterMeasData, u"GetJitterMeasData", INVOKE_FUNC,
      {u"nPortID", u"nTermID", u"lStartItem", u"lItemCount", u"plItemsRet", u"varData"}));
  qzdispatch::SetupAndExportMethods<I>(members);
  qzdispatch::Precision<&I::GetMeasThresholdPrecision>(members, qzdispatch::kGetMeasThresholdPrecision,
                                                       u"GetMeasThresholdPrecision");
  qzdispatch::Precision<&I::GetMeasTimingPrecision>(members, qzdispatch::kGetMeasTimingPrecision,
                                                    u"GetMeasTimingPrecision");
  qzdispatch::PassFailUse<I>(members, id::kSetPassFailUse, id::kGetPassFailUse);
  // Units and value are [out] pointers, neither the result.
  qzdispatch::PassFailValueWithUnits<&I::SetPassFailValueTiming, &I::GetPassFailValueTiming>(
      members, id::kSetPassFailValueTiming, id::kGetPassFailValueTiming, u"Timing", u"eTerm", u"pVal");
}

std::vector<com::MemberDecl> DUTOutputMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  DUTOutputMethods(members);
  qzdispatch::MeasurementTypeProperties<I>(members);
  Property<&I::get_BERMarkerColor, &I::put_BERMarkerColor>(members, id::kBERMarkerColor, u"BERMarkerColor");
  qzdispatch::TimingSetupProperties<I, kDUTTimingMembers>(members, id::kDisplayedAbs);
  FlagProperty<&I::get_UseDUTOutputPassFail, &I::put_UseDUTOutputPassFail>(members, id::kUseDUTOutputPassFail,
                                                                            u"UseDUTOutputPassFail");
  FlagProperty<&I::get_UseJitterPassFail, &I::put_UseJitterPassFail>(members, id::kUseJitterPassFail,
                                                                      u"UseJitterPassFail");
  FlagProperty<&I::get_UseClockToDataOut, &I::put_UseClockToDataOut>(members, id::kUseClockToDataOut,
                                                                      u"UseClockToDataOut");
  FlagProperty<&I::get_UseSampleDelay, &I::put_UseSampleDelay>(members, id::kUseSampleDelay, u"UseSampleDelay");
  FlagProperty<&I::get_UseMaxSkew, &I::put_UseMaxSkew>(members, id::kUseMaxSkew, u"UseMaxSkew");
  FlagProperty<&I::get_UseMinPhaseMargin, &I::put_UseMinPhaseMargin>(members, id::kUseMinPhaseMargin,
                                                                      u"UseMinPhaseMargin");
  FlagProperty<&I::get_UseMaxJitterRMS, &I::put_UseMaxJitterRMS>(members, id::kUseMaxJitterRMS, u"UseMaxJitterRMS");
  FlagProperty<&I::get_UseMaxJitterPtoP, &I::put_UseMaxJitterPtoP>(members, id::kUseMaxJitterPtoP,
                                                                    u"UseMaxJitterPtoP");
  FlagProperty<&I::get_UseMeanValue, &I::put_UseMeanValue>(members, id::kUseMeanValue, u"UseMeanValue");
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, id::kBERThreshold, u"BERThreshold");
  qzdispatch::MarkerFlagProperties<I, kDUTMarkerMembers>(members);
  Property<&I::get_MinBERForRJDJ, &I::put_MinBERForRJDJ>(members, id::kMinBERForRJDJ, u"MinBERForRJDJ");
  // The enumerated properties, each a 32-bit number.
  qzdispatch::AnalysisProperties<I, kDUTAnalysisMembers>(members);
  Property<&I::get_SamplingDelay, &I::put_SamplingDelay>(members, id::kSamplingDelay, u"SamplingDelay");
  Property<&I::get_Scale, &I::put_Scale>(members, id::kScale, u"Scale");
  Property<&I::get_TimingUnits, &I::put_TimingUnits>(members, id::kTimingUnits, u"TimingUnits");
  Property<&I::get_ResBERForTJ, &I::put_ResBERForTJ>(members, id::kResBERForTJ, u"ResBERForTJ");
  return members;
}

}  // namespace

const com::InterfaceDecl& DUTOutputDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureDUTOutput", DUTOutputMembers()};
  return declaration;
}
