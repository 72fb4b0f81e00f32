// eyeopeningdeclaration.cpp - the eye-opening interface as it answers IDispatch: the base
// interface's members, then the eye's single-valued properties of numbers, flags and enumerations
// under their DISPIDs
#include <string>
#include <vector>

#include "com/typetable.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzDispatchProperties.h"

namespace {

using I = IqzMeasureEyeOpening;
using com::Declare;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = eyedispid;

std::vector<com::MemberDecl> EyeOpeningMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  members.push_back(com::Flags(Declare<&I::get_DisplayedAbs>(id::kDisplayedAbs, u"DisplayedAbs", INVOKE_PROPERTYGET),
                               {}, true));
  FlagProperty<&I::get_UseEdgeResOptimization, &I::put_UseEdgeResOptimization>(members, id::kUseEdgeResOptimization,
                                                                                u"UseEdgeResOptimization");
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
  FlagProperty<&I::get_ShowMarkers, &I::put_ShowMarkers>(members, id::kShowMarkers, u"ShowMarkers");
  FlagProperty<&I::get_DisplayPoints, &I::put_DisplayPoints>(members, id::kDisplayPoints, u"DisplayPoints");
  FlagProperty<&I::get_UseSampleThreshold, &I::put_UseSampleThreshold>(members, id::kUseSampleThreshold,
                                                                        u"UseSampleThreshold");
  FlagProperty<&I::get_UseMinThresholdEyeOpening, &I::put_UseMinThresholdEyeOpening>(
      members, id::kUseMinThresholdEyeOpening, u"UseMinThresholdEyeOpening");
  // The enumerated properties, each a 32-bit number.
  Property<&I::get_AnalyzeErrors, &I::put_AnalyzeErrors>(members, id::kAnalyzeErrors, u"AnalyzeErrors");
  Property<&I::get_CalcMeasParams, &I::put_CalcMeasParams>(members, id::kCalcMeasParams, u"CalcMeasParams");
  Property<&I::get_ViewType, &I::put_ViewType>(members, id::kViewType, u"ViewType");
  Property<&I::get_SamplingDelay, &I::put_SamplingDelay>(members, id::kSamplingDelay, u"SamplingDelay");
  Property<&I::get_TimingUnits, &I::put_TimingUnits>(members, id::kTimingUnits, u"TimingUnits");
  return members;
}

}  // namespace

const com::InterfaceDecl& EyeOpeningDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureEyeOpening", EyeOpeningMembers()};
  return declaration;
}
