// dutoutputdeclaration.cpp - the output timing interface as it answers IDispatch: the base
// interface's members, then every output timing member in the order of its function table under
// its DISPID, the methods with outputs written through the caller's references
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

using I = IqzMeasureDUTOutput;
using com::Declare;
using com::DeclareWithOutputs;
namespace id = dutdispid;

template <auto Method>
com::MemberDecl Get(DISPID dispid, const std::u16string& name) {
  return Declare<Method>(dispid, name, INVOKE_PROPERTYGET);
}
template <auto Method>
com::MemberDecl Put(DISPID dispid, const std::u16string& name) {
  return Declare<Method>(dispid, name, INVOKE_PROPERTYPUT, {u"value"});
}
template <auto Method>
com::MemberDecl FlagGet(DISPID dispid, const std::u16string& name) {
  return com::Flags(Get<Method>(dispid, name), {}, true);
}
template <auto Method>
com::MemberDecl FlagPut(DISPID dispid, const std::u16string& name) {
  return com::Flags(Put<Method>(dispid, name), {0}, false);
}
template <auto Method>
com::MemberDecl Func(DISPID dispid, const std::u16string& name, std::initializer_list<std::u16string> params,
                     std::initializer_list<std::size_t> flags = {}, bool flagResult = false) {
  return com::Flags(Declare<Method>(dispid, name, INVOKE_FUNC, params), flags, flagResult);
}
// A method whose pointers are the caller's references; flags names the VARIANT_BOOL ones.
template <auto Method>
com::MemberDecl Outputs(DISPID dispid, const std::u16string& name, std::initializer_list<std::u16string> params,
                        std::initializer_list<std::size_t> flags = {}) {
  return com::Flags(DeclareWithOutputs<Method>(dispid, name, INVOKE_FUNC, params), flags, false);
}
// A dedicated timing limit's setter and getter.
template <auto Set, auto Read>
void Limit(std::vector<com::MemberDecl>& m, DISPID set, const std::u16string& setName, DISPID get,
           const std::u16string& getName) {
  m.push_back(Func<Set>(set, setName, {u"dValue", u"tUnits"}));
  m.push_back(Outputs<Read>(get, getName, {u"dValue", u"tUnits"}));
}

std::vector<com::MemberDecl> DUTOutputMembers() {
  std::vector<com::MemberDecl> m = TavMeasureBaseMembers();
  m.insert(m.end(), {
      Get<&I::get_BERMarkerColor>(id::kBERMarkerColor, u"BERMarkerColor"),
      Put<&I::put_BERMarkerColor>(id::kBERMarkerColor, u"BERMarkerColor"),
      Func<&I::SetTimingResolution>(id::kSetTimingResolution, u"SetTimingResolution", {u"dValue", u"tUnits"}),
      Outputs<&I::GetTimingResolution>(id::kGetTimingResolution, u"GetTimingResolution", {u"dValue", u"tUnits"}),
      FlagGet<&I::get_DisplayedAbs>(id::kDisplayedAbs, u"DisplayedAbs"),
      FlagGet<&I::get_UseEdgeResOptimization>(id::kUseEdgeResOptimization, u"UseEdgeResOptimization"),
      FlagPut<&I::put_UseEdgeResOptimization>(id::kUseEdgeResOptimization, u"UseEdgeResOptimization"),
      FlagGet<&I::get_UseDUTOutputPassFail>(id::kUseDUTOutputPassFail, u"UseDUTOutputPassFail"),
      FlagPut<&I::put_UseDUTOutputPassFail>(id::kUseDUTOutputPassFail, u"UseDUTOutputPassFail"),
      FlagGet<&I::get_UseJitterPassFail>(id::kUseJitterPassFail, u"UseJitterPassFail"),
      FlagPut<&I::put_UseJitterPassFail>(id::kUseJitterPassFail, u"UseJitterPassFail"),
      FlagGet<&I::get_UseClockToDataOut>(id::kUseClockToDataOut, u"UseClockToDataOut"),
      FlagPut<&I::put_UseClockToDataOut>(id::kUseClockToDataOut, u"UseClockToDataOut"),
  });
  Limit<&I::SetMinClockToDataOut, &I::GetMinClockToDataOut>(m, id::kSetMinClockToDataOut, u"SetMinClockToDataOut",
                                                            id::kGetMinClockToDataOut, u"GetMinClockToDataOut");
  Limit<&I::SetMaxClockToDataOut, &I::GetMaxClockToDataOut>(m, id::kSetMaxClockToDataOut, u"SetMaxClockToDataOut",
                                                            id::kGetMaxClockToDataOut, u"GetMaxClockToDataOut");
  Limit<&I::SetMaxSampleDelay, &I::GetMaxSampleDelay>(m, id::kSetMaxSampleDelay, u"SetMaxSampleDelay",
                                                      id::kGetMaxSampleDelay, u"GetMaxSampleDelay");
  Limit<&I::SetMinSampleDelay, &I::GetMinSampleDelay>(m, id::kSetMinSampleDelay, u"SetMinSampleDelay",
                                                      id::kGetMinSampleDelay, u"GetMinSampleDelay");
  m.push_back(FlagPut<&I::put_UseSampleDelay>(id::kUseSampleDelay, u"UseSampleDelay"));
  m.push_back(FlagGet<&I::get_UseSampleDelay>(id::kUseSampleDelay, u"UseSampleDelay"));
  Limit<&I::SetMaxSkew, &I::GetMaxSkew>(m, id::kSetMaxSkew, u"SetMaxSkew", id::kGetMaxSkew, u"GetMaxSkew");
  m.push_back(FlagPut<&I::put_UseMaxSkew>(id::kUseMaxSkew, u"UseMaxSkew"));
  m.push_back(FlagGet<&I::get_UseMaxSkew>(id::kUseMaxSkew, u"UseMaxSkew"));
  Limit<&I::SetMinPhaseMargin, &I::GetMinPhaseMargin>(m, id::kSetMinPhaseMargin, u"SetMinPhaseMargin",
                                                      id::kGetMinPhaseMargin, u"GetMinPhaseMargin");
  m.push_back(FlagGet<&I::get_UseMinPhaseMargin>(id::kUseMinPhaseMargin, u"UseMinPhaseMargin"));
  m.push_back(FlagPut<&I::put_UseMinPhaseMargin>(id::kUseMinPhaseMargin, u"UseMinPhaseMargin"));
  m.push_back(FlagPut<&I::put_UseMaxJitterRMS>(id::kUseMaxJitterRMS, u"UseMaxJitterRMS"));
  m.push_back(FlagGet<&I::get_UseMaxJitterRMS>(id::kUseMaxJitterRMS, u"UseMaxJitterRMS"));
  Limit<&I::SetMaxJitterRMS, &I::GetMaxJitterRMS>(m, id::kSetMaxJitterRMS, u"SetMaxJitterRMS", id::kGetMaxJitterRMS,
                                                  u"GetMaxJitterRMS");
  m.push_back(FlagGet<&I::get_UseMaxJitterPtoP>(id::kUseMaxJitterPtoP, u"UseMaxJitterPtoP"));
  m.push_back(FlagPut<&I::put_UseMaxJitterPtoP>(id::kUseMaxJitterPtoP, u"UseMaxJitterPtoP"));
  Limit<&I::SetMaxJitterPtoP, &I::GetMaxJitterPtoP>(m, id::kSetMaxJitterPtoP, u"SetMaxJitterPtoP",
                                                    id::kGetMaxJitterPtoP, u"GetMaxJitterPtoP");
  m.push_back(FlagGet<&I::get_UseMeanValue>(id::kUseMeanValue, u"UseMeanValue"));
  m.push_back(FlagPut<&I::put_UseMeanValue>(id::kUseMeanValue, u"UseMeanValue"));
  Limit<&I::SetMinMeanValue, &I::GetMinMeanValue>(m, id::kSetMinMeanValue, u"SetMinMeanValue", id::kGetMinMeanValue,
                                                  u"GetMinMeanValue");
  Limit<&I::SetMaxMeanValue, &I::GetMaxMeanValue>(m, id::kSetMaxMeanValue, u"SetMaxMeanValue", id::kGetMaxMeanValue,
                                                  u"GetMaxMeanValue");
  m.insert(m.end(), {
      Get<&I::get_AnalyzeErrors>(id::kAnalyzeErrors, u"AnalyzeErrors"),
      Put<&I::put_AnalyzeErrors>(id::kAnalyzeErrors, u"AnalyzeErrors"),
      Get<&I::get_CalcMeasParams>(id::kCalcMeasParams, u"CalcMeasParams"),
      Put<&I::put_CalcMeasParams>(id::kCalcMeasParams, u"CalcMeasParams"),
      Get<&I::get_ViewType>(id::kViewType, u"ViewType"),
      Put<&I::put_ViewType>(id::kViewType, u"ViewType"),
      Get<&I::get_BERThreshold>(id::kBERThreshold, u"BERThreshold"),
      Put<&I::put_BERThreshold>(id::kBERThreshold, u"BERThreshold"),
      Get<&I::get_SamplingDelay>(id::kSamplingDelay, u"SamplingDelay"),
      Put<&I::put_SamplingDelay>(id::kSamplingDelay, u"SamplingDelay"),
      Get<&I::get_Scale>(id::kScale, u"Scale"),
      Put<&I::put_Scale>(id::kScale, u"Scale"),
      FlagGet<&I::get_ShowMarkers>(id::kShowMarkers, u"ShowMarkers"),
      FlagPut<&I::put_ShowMarkers>(id::kShowMarkers, u"ShowMarkers"),
      FlagGet<&I::get_DisplayPoints>(id::kDisplayPoints, u"DisplayPoints"),
      FlagPut<&I::put_DisplayPoints>(id::kDisplayPoints, u"DisplayPoints"),
      Get<&I::get_TimingUnits>(id::kTimingUnits, u"TimingUnits"),
      Put<&I::put_TimingUnits>(id::kTimingUnits, u"TimingUnits"),
      Func<&I::SetClockTerminal>(id::kSetClockTerminal, u"SetClockTerminal",
                                 {u"nDataPortID", u"nClockPortID", u"nClockTermID", u"nClockEdge"}),
      Outputs<&I::GetClockTerminal>(id::kGetClockTerminal, u"GetClockTerminal",
                                    {u"nDataPortID", u"nClockPortID", u"nClockTermID", u"nClockEdge"}),
      Outputs<&I::GetPortCalculatedValue>(id::kGetPortCalculatedValue, u"GetPortCalculatedValue",
                                          {u"nPortID", u"nAnalysisTerm", u"pIsValid", u"dValue"}, {2}),
      Outputs<&I::GetTermCalculatedValue>(id::kGetTermCalculatedValue, u"GetTermCalculatedValue",
                                          {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid", u"dValue"}, {3}),
      Outputs<&I::GetPortPassValue>(id::kGetPortPassValue, u"GetPortPassValue",
                                    {u"nPortID", u"nAnalysisTerm", u"pIsValid", u"pIsPass"}, {2, 3}),
      Outputs<&I::GetTermPassValue>(id::kGetTermPassValue, u"GetTermPassValue",
                                    {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid", u"pIsPass"}, {3, 4}),
      Outputs<&I::GetDUTDataPoint>(id::kGetDUTDataPoint, u"GetDUTDataPoint",
                                   {u"nPortID", u"nTermID", u"lDataIndex", u"dDelay", u"dComparedBits",
                                    u"dErroneousBits", u"dErroneousZeros", u"dErroneousOnes", u"bExtrapolatedFlag"},
                                   {8}),
      Func<&I::GetMeasPassValue>(id::kGetMeasPassValue, u"GetMeasPassValue", {u"nAnalysisTerm"}, {}, true),
      Outputs<&I::GetJitterDataPoint>(id::kGetJitterDataPoint, u"GetJitterDataPoint",
                                      {u"nPortID", u"nTermID", u"lDataIndex", u"dDelay", u"dBERdt", u"dBERdtZeros",
                                       u"dBERdtOnes", u"bExtrapolatedFlag"},
                                      {7}),
      Outputs<&I::GetJitterMeasData>(id::kGetJitterMeasData, u"GetJitterMeasData",
                                     {u"nPortID", u"nTermID", u"lStartItem", u"lItemCount", u"lItemsRet",
                                      u"varData"}),
      Func<&I::ShowExportFormatOptions>(id::kShowExportFormatOptions, u"ShowExportFormatOptions", {}),
      Func<&I::ShowExportOptions>(id::kShowExportOptions, u"ShowExportOptions", {}),
      Get<&I::get_MeasurementType>(kDispidMeasurementType, u"MeasurementType"),
      Put<&I::put_MeasurementType>(kDispidMeasurementType, u"MeasurementType"),
      Get<&I::get_DisplayThresholdUnits>(kDispidDisplayThresholdUnits, u"DisplayThresholdUnits"),
      Put<&I::put_DisplayThresholdUnits>(kDispidDisplayThresholdUnits, u"DisplayThresholdUnits"),
      Func<&I::CreateMeasurementEx>(id::kCreateMeasurementEx, u"CreateMeasurementEx",
                                    {u"bstrServer", u"bstrPort", u"bstrAnalyzerSystem", u"bstrGeneratorSystem",
                                     u"bstrDelaySystem", u"dDelay", u"measType"}),
      Func<&I::GetMeasThresholdPrecision>(id::kGetMeasThresholdPrecision, u"GetMeasThresholdPrecision", {u"eUnits"}),
      Func<&I::GetMeasTimingPrecision>(id::kGetMeasTimingPrecision, u"GetMeasTimingPrecision", {u"eUnits"}),
      Func<&I::SetPassFailUse>(id::kSetPassFailUse, u"SetPassFailUse", {u"eTerm", u"newVal"}, {1}),
      Func<&I::GetPassFailUse>(id::kGetPassFailUse, u"GetPassFailUse", {u"eTerm"}, {}, true),
      Func<&I::SetPassFailValueTiming>(id::kSetPassFailValueTiming, u"SetPassFailValueTiming",
                                       {u"eTerm", u"eUnits", u"newVal"}),
      Outputs<&I::GetPassFailValueTiming>(id::kGetPassFailValueTiming, u"GetPassFailValueTiming",
                                          {u"eTerm", u"eUnits", u"pVal"}),
      Get<&I::get_MinBERForRJDJ>(id::kMinBERForRJDJ, u"MinBERForRJDJ"),
      Put<&I::put_MinBERForRJDJ>(id::kMinBERForRJDJ, u"MinBERForRJDJ"),
      Get<&I::get_ResBERForTJ>(id::kResBERForTJ, u"ResBERForTJ"),
      Put<&I::put_ResBERForTJ>(id::kResBERForTJ, u"ResBERForTJ"),
  });
  return m;
}

}  // namespace

const com::InterfaceDecl& DUTOutputDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureDUTOutput", DUTOutputMembers()};
  return declaration;
}
