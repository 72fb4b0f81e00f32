// qzDispatchMethods.h - the methods every control interface shares as they answer IDispatch: the
// export dialogs, the extended creation, the result queries and a value set and read with its units
#pragma once

#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"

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

// A precision by units (units in, the precision as the result).
template <auto Method>
void Precision(std::vector<com::MemberDecl>& members, DISPID id, const std::u16string& name) {
  members.push_back(com::Declare<Method>(id, name, INVOKE_FUNC, {u"eUnits"}));
}

// The DISPIDs of a component's result queries (portValue unused without GetPortCalculatedValue).
struct ResultQueryIds {
  DISPID portValue, termValue, portPass, termPass, measPass;
};

// GetPortCalculatedValue, GetTermCalculatedValue, GetPortPassValue and GetTermPassValue (the valid
// flag in/out, the value or verdict as the result) and GetMeasPassValue (the verdict as the result);
// an interface without port values has no GetPortCalculatedValue.
template <class I>
void ResultQueries(std::vector<com::MemberDecl>& members, const ResultQueryIds& ids) {
  using com::DeclareWithOutputs;
  using com::Flags;
  if constexpr (requires { &I::GetPortCalculatedValue; })
    members.push_back(Flags(DeclareWithOutputs<&I::GetPortCalculatedValue, true>(
                                ids.portValue, u"GetPortCalculatedValue", INVOKE_FUNC,
                                {u"nPortID", u"nAnalysisTerm", u"pIsValid"}),
                            {2}, false));
  members.push_back(Flags(DeclareWithOutputs<&I::GetTermCalculatedValue, true>(
                              ids.termValue, u"GetTermCalculatedValue", INVOKE_FUNC,
                              {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid"}),
                          {3}, false));
  members.push_back(Flags(DeclareWithOutputs<&I::GetPortPassValue, true>(ids.portPass, u"GetPortPassValue",
                                                                          INVOKE_FUNC,
                                                                          {u"nPortID", u"nAnalysisTerm", u"pIsValid"}),
                          {2}, true));
  members.push_back(Flags(DeclareWithOutputs<&I::GetTermPassValue, true>(
                              ids.termPass, u"GetTermPassValue", INVOKE_FUNC,
                              {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid"}),
                          {3}, true));
  members.push_back(
      Flags(com::Declare<&I::GetMeasPassValue>(ids.measPass, u"GetMeasPassValue", INVOKE_FUNC, {u"nAnalysisTerm"}),
            {}, true));
}

// Set<name>(value, units) and Get<name>(out value, out units).
template <auto Set, auto Get>
void ValueWithUnits(std::vector<com::MemberDecl>& members, DISPID setId, DISPID getId, const std::u16string& name) {
  members.push_back(com::Declare<Set>(setId, u"Set" + name, INVOKE_FUNC, {u"dValue", u"eUnits"}));
  members.push_back(com::DeclareWithOutputs<Get>(getId, u"Get" + name, INVOKE_FUNC, {u"dValue", u"eUnits"}));
}

}  // namespace qzdispatch
