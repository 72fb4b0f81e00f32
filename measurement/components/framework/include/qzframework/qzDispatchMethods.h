// qzDispatchMethods.h - the members every control interface shares as they answer IDispatch: the
// export dialogs, the extended creation, the measurement type and threshold units, the result
// queries, the pass/fail switches, a point of a terminal and a value set and read with its units
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzDispatchProperties.h"

namespace qzdispatch {

// DISPIDs that every component's interface gives these members.
constexpr DISPID kCreateMeasurementEx = 15116;
constexpr DISPID kShowExportOptions = 15900;
constexpr DISPID kShowExportFormatOptions = 15901;
constexpr DISPID kGetMeasThresholdPrecision = 15952;
constexpr DISPID kGetMeasTimingPrecision = 15953;

// ShowExportFormatOptions, ShowExportOptions and CreateMeasurementEx of the interface I.
template <class I>
void SetupAndExportMethods(std::vector<com::MemberDecl>& members) {
  members.push_back(com::Declare<&I::ShowExportFormatOptions>(kShowExportFormatOptions, u"ShowExportFormatOptions",
                                                             INVOKE_FUNC));
  members.push_back(com::Declare<&I::ShowExportOptions>(kShowExportOptions, u"ShowExportOptions", INVOKE_FUNC));
  members.push_back(com::Declare<&I::CreateMeasurementEx>(
      kCreateMeasurementEx, u"CreateMeasurementEx", INVOKE_FUNC,
      {u"bstrServer", u"bstrPort", u"bstrAnalyzerSystem", u"bstrGeneratorSystem", u"bstrDelaySystem", u"dDelay",
       u"measType"}));
}

// MeasurementType and, where the interface has it, DisplayThresholdUnits (32-bit numbers), which
// the framework's setup answers.
template <class I>
void MeasurementTypeProperties(std::vector<com::MemberDecl>& members) {
  Property<&I::get_MeasurementType, &I::put_MeasurementType>(members, kDispidMeasurementType, u"MeasurementType");
  if constexpr (requires { &I::get_DisplayThresholdUnits; })
    Property<&I::get_DisplayThresholdUnits, &I::put_DisplayThresholdUnits>(members, kDispidDisplayThresholdUnits,
                                                                            u"DisplayThresholdUnits");
}

// A precision by units (units in, the precision as the result).
template <auto Method>
void Precision(std::vector<com::MemberDecl>& members, DISPID id, const std::u16string& name) {
  members.push_back(com::Declare<Method>(id, name, INVOKE_FUNC, {u"eUnits"}));
}

// The DISPIDs of a component's result queries (portValue unused without GetPortCalculatedValue).
struct ResultQueryIds {
  DISPID portValue, termValue, portPass, termPass, measPass;
};

// A query whose pointer parameters are outputs, the last one its result (a flag when
// flagResult), after a VARIANT_BOOL valid flag in/out as the last of params.
template <auto Method>
com::MemberDecl ValidFlagQuery(DISPID id, const std::u16string& name, std::initializer_list<std::u16string> params,
                               bool flagResult) {
  return com::Flags(com::DeclareWithOutputs<Method, true>(id, name, INVOKE_FUNC, params), {params.size() - 1},
                    flagResult);
}

// A point of a terminal by index: every pointer parameter an output, the last a VARIANT_BOOL
// (the extrapolated flag), named last in params.
template <auto Method>
void DataPoint(std::vector<com::MemberDecl>& members, DISPID id, const std::u16string& name,
               std::initializer_list<std::u16string> params) {
  members.push_back(
      com::Flags(com::DeclareWithOutputs<Method>(id, name, INVOKE_FUNC, params), {params.size() - 1}, false));
}

// The number of a terminal's points (port and terminal in, the count as the result).
template <auto Method>
void PointCount(std::vector<com::MemberDecl>& members, DISPID id, const std::u16string& name) {
  members.push_back(com::Declare<Method>(id, name, INVOKE_FUNC, {u"nPortID", u"nTermID"}));
}

// A terminal's points from a start item as rows of a variant array: the count of rows returned
// and the array are by-reference outputs.
template <auto Method>
void PointArray(std::vector<com::MemberDecl>& members, DISPID id, const std::u16string& name) {
  members.push_back(com::DeclareWithOutputs<Method>(
      id, name, INVOKE_FUNC, {u"nPortID", u"nTermID", u"lStartItem", u"lItemCount", u"plItemsRet", u"pvarData"}));
}

// GetPortCalculatedValue, GetTermCalculatedValue, GetPortPassValue and GetTermPassValue (the valid
// flag in/out, the value or verdict as the result) and GetMeasPassValue (the verdict as the result);
// an interface without port values has no GetPortCalculatedValue.
template <class I>
void ResultQueries(std::vector<com::MemberDecl>& members, const ResultQueryIds& ids) {
  if constexpr (requires { &I::GetPortCalculatedValue; })
    members.push_back(ValidFlagQuery<&I::GetPortCalculatedValue>(
        ids.portValue, u"GetPortCalculatedValue", {u"nPortID", u"nAnalysisTerm", u"pIsValid"}, false));
  members.push_back(ValidFlagQuery<&I::GetTermCalculatedValue>(
      ids.termValue, u"GetTermCalculatedValue", {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid"}, false));
  members.push_back(ValidFlagQuery<&I::GetPortPassValue>(ids.portPass, u"GetPortPassValue",
                                                         {u"nPortID", u"nAnalysisTerm", u"pIsValid"}, true));
  members.push_back(ValidFlagQuery<&I::GetTermPassValue>(
      ids.termPass, u"GetTermPassValue", {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid"}, true));
  members.push_back(com::Flags(
      com::Declare<&I::GetMeasPassValue>(ids.measPass, u"GetMeasPassValue", INVOKE_FUNC, {u"nAnalysisTerm"}), {},
      true));
}

// SetPassFailUse(term, flag) and GetPassFailUse(term, out flag as the result).
template <class I>
void PassFailUse(std::vector<com::MemberDecl>& members, DISPID setId, DISPID getId) {
  members.push_back(com::Flags(
      com::Declare<&I::SetPassFailUse>(setId, u"SetPassFailUse", INVOKE_FUNC, {u"eTerm", u"bUse"}), {1}, false));
  members.push_back(
      com::Flags(com::Declare<&I::GetPassFailUse>(getId, u"GetPassFailUse", INVOKE_FUNC, {u"eTerm"}), {}, true));
}

// Set<name>(value, units) and Get<name>(out value, out units).
template <auto Set, auto Get>
void ValueWithUnits(std::vector<com::MemberDecl>& members, DISPID setId, DISPID getId, const std::u16string& name) {
  members.push_back(com::Declare<Set>(setId, u"Set" + name, INVOKE_FUNC, {u"dValue", u"eUnits"}));
  members.push_back(com::DeclareWithOutputs<Get>(getId, u"Get" + name, INVOKE_FUNC, {u"dValue", u"eUnits"}));
}

// ShowMarkers and DisplayPoints under the DISPIDs of the control's marker members (a
// QzMarkerMembers).
template <class I, auto Members>
void MarkerFlagProperties(std::vector<com::MemberDecl>& members) {
  FlagProperty<&I::get_ShowMarkers, &I::put_ShowMarkers>(members, Members.showMarkers, u"ShowMarkers");
  FlagProperty<&I::get_DisplayPoints, &I::put_DisplayPoints>(members, Members.displayPoints, u"DisplayPoints");
}

// UseEdgeResOptimization under the DISPID of the control's edge optimisation (a
// QzEdgeOptimisationMembers).
template <class I, auto Members>
void EdgeOptimisationProperty(std::vector<com::MemberDecl>& members) {
  FlagProperty<&I::get_UseEdgeResOptimization, &I::put_UseEdgeResOptimization>(members, Members.dispid,
                                                                                u"UseEdgeResOptimization");
}

// The read-only DisplayedAbs flag, then the edge optimisation, of the control's timing members (a
// QzTimingSetupMembers; DisplayedAbs under displayedAbsId).
template <class I, auto Members>
void TimingSetupProperties(std::vector<com::MemberDecl>& members, DISPID displayedAbsId) {
  members.push_back(
      com::Flags(com::Declare<&I::get_DisplayedAbs>(displayedAbsId, u"DisplayedAbs", INVOKE_PROPERTYGET), {}, true));
  EdgeOptimisationProperty<I, Members.edgeOptimisation>(members);
}

// The threshold scan's resolution and levels, each set and read with its units, under the DISPIDs
// of the control's scan members (a QzThresholdScanMembers).
template <class I, auto Members>
void ThresholdScanMethods(std::vector<com::MemberDecl>& members) {
  ValueWithUnits<&I::SetThresholdResolution, &I::GetThresholdResolution>(
      members, Members.resolution.dispid, Members.resolution.getterDispid, u"ThresholdResolution");
  ValueWithUnits<&I::SetSampleLowLevelThreshold, &I::GetSampleLowLevelThreshold>(
      members, Members.low.dispid, Members.low.getterDispid, u"SampleLowLevelThreshold");
  ValueWithUnits<&I::SetSampleHighLevelThreshold, &I::GetSampleHighLevelThreshold>(
      members, Members.high.dispid, Members.high.getterDispid, u"SampleHighLevelThreshold");
}

// AnalyzeErrors, CalcMeasParams and ViewType, each a 32-bit number, under the DISPIDs of the
// control's analysis members (a QzAnalysisMembers).
template <class I, auto Members>
void AnalysisProperties(std::vector<com::MemberDecl>& members) {
  Property<&I::get_AnalyzeErrors, &I::put_AnalyzeErrors>(members, Members.analyzeErrors, u"AnalyzeErrors");
  Property<&I::get_CalcMeasParams, &I::put_CalcMeasParams>(members, Members.calcMeasParams, u"CalcMeasParams");
  Property<&I::get_ViewType, &I::put_ViewType>(members, Members.viewType, u"ViewType");
}

// SetPassFailValue<units>(term, units, value) and GetPassFailValue<units>(term, out units, out
// value), the term named term and the getter's value named value.
template <auto Set, auto Get>
void PassFailValueWithUnits(std::vector<com::MemberDecl>& members, DISPID setId, DISPID getId,
                            const std::u16string& units, const std::u16string& term = u"eTerm",
                            const std::u16string& value = u"dValue") {
  members.push_back(com::Declare<Set>(setId, u"SetPassFailValue" + units, INVOKE_FUNC, {term, u"eUnits", u"dValue"}));
  members.push_back(
      com::DeclareWithOutputs<Get>(getId, u"GetPassFailValue" + units, INVOKE_FUNC, {term, u"eUnits", value}));
}

}  // namespace qzdispatch
