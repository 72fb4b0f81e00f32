// dutoutputdeclaration.cpp - the output timing interface as it answers IDispatch: the base
// interface's members, then the output timing's single-valued properties of numbers, flags and
// enumerations under their DISPIDs
#include <vector>

#include "com/typetable.h"
#include "qzframework/qzDispatchProperties.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

using I = IqzMeasureDUTOutput;
using com::Declare;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = dutdispid;

std::vector<com::MemberDecl> DUTOutputMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  members.push_back(com::Flags(Declare<&I::get_DisplayedAbs>(id::kDisplayedAbs, u"DisplayedAbs", INVOKE_PROPERTYGET),
                               {}, true));
  FlagProperty<&I::get_UseEdgeResOptimization, &I::put_UseEdgeResOptimization>(members, id::kUseEdgeResOptimization,
                                                                                u"UseEdgeResOptimization");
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
  FlagProperty<&I::get_ShowMarkers, &I::put_ShowMarkers>(members, id::kShowMarkers, u"ShowMarkers");
  FlagProperty<&I::get_DisplayPoints, &I::put_DisplayPoints>(members, id::kDisplayPoints, u"DisplayPoints");
  Property<&I::get_MinBERForRJDJ, &I::put_MinBERForRJDJ>(members, id::kMinBERForRJDJ, u"MinBERForRJDJ");
  // The enumerated properties, each a 32-bit number.
  Property<&I::get_AnalyzeErrors, &I::put_AnalyzeErrors>(members, id::kAnalyzeErrors, u"AnalyzeErrors");
  Property<&I::get_CalcMeasParams, &I::put_CalcMeasParams>(members, id::kCalcMeasParams, u"CalcMeasParams");
  Property<&I::get_ViewType, &I::put_ViewType>(members, id::kViewType, u"ViewType");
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
