// femdeclaration.cpp - the fast eye-mask interface as it answers IDispatch: the base interface's
// members, then the mask settings and points, the values and verdicts, the BER threshold, the
// display settings, the export dialogs, the creation with a type and the precisions by DISPID
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/qzDispatchProperties.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

using I = IqzMeasureFastEyeMask;
using com::Declare;
using com::DeclareWithOutputs;
using qzdispatch::FlagProperty;
using qzdispatch::Property;

// A member with outputs whose parameters at the positions are VARIANT_BOOL references.
template <auto Method>
com::MemberDecl FlagOutputs(DISPID id, const std::u16string& name, std::initializer_list<std::u16string> params,
                            std::initializer_list<std::size_t> flags) {
  return com::Flags(DeclareWithOutputs<Method>(id, name, INVOKE_FUNC, params), flags, false);
}

// The methods in interface order.
void FastEyeMaskMethods(std::vector<com::MemberDecl>& m) {
  m.insert(m.end(),
           {Declare<&I::SetPoint>(femid::kSetPoint, u"SetPoint", INVOKE_FUNC, {u"sIndex", u"dDelay", u"dThreshold"}),
            DeclareWithOutputs<&I::GetPoint>(femid::kGetPoint, u"GetPoint", INVOKE_FUNC,
                                             {u"sIndex", u"eType", u"pdDelay", u"pdThreshold"}),
            FlagOutputs<&I::GetFEMDataPoint>(femid::kGetFEMDataPoint, u"GetFEMDataPoint",
                                             {u"sPortId", u"sTermId", u"lIndex", u"pdDelay", u"pdThreshold",
                                              u"pdComparedBits", u"pdErroneousBits", u"pdErroneousZeros",
                                              u"pdErroneousOnes", u"pbExtrapolated"},
                                             {9}),
            FlagOutputs<&I::GetPortCalculatedValue>(femid::kGetPortCalculatedValue, u"GetPortCalculatedValue",
                                                    {u"sPortId", u"eField", u"pbValid", u"pdValue"}, {2}),
            FlagOutputs<&I::GetTermCalculatedValue>(femid::kGetTermCalculatedValue, u"GetTermCalculatedValue",
                                                    {u"sPortId", u"sTermId", u"eField", u"pbValid", u"pdValue"}, {3}),
            FlagOutputs<&I::GetPortPassValue>(femid::kGetPortPassValue, u"GetPortPassValue",
                                              {u"sPortId", u"eField", u"pbValid", u"pbPass"}, {2, 3}),
            FlagOutputs<&I::GetTermPassValue>(femid::kGetTermPassValue, u"GetTermPassValue",
                                              {u"sPortId", u"sTermId", u"eField", u"pbValid", u"pbPass"}, {3, 4}),
            com::Flags(Declare<&I::GetMeasPassValue>(femid::kGetMeasPassValue, u"GetMeasPassValue", INVOKE_FUNC,
                                                     {u"eField"}),
                       {}, true),
            Declare<&I::ShowExportFormatOptions>(femid::kShowExportFormatOptions, u"ShowExportFormatOptions",
                                                 INVOKE_FUNC),
            Declare<&I::ShowExportOptions>(femid::kShowExportOptions, u"ShowExportOptions", INVOKE_FUNC),
            Declare<&I::CreateMeasurementEx>(femid::kCreateMeasurementEx, u"CreateMeasurementEx", INVOKE_FUNC,
                                             {u"bstrServer", u"bstrPort", u"bstrAnalyzerSystem",
                                              u"bstrGeneratorSystem", u"bstrDelaySystem", u"dDelay", u"eType"}),
            Declare<&I::GetMeasThresholdPrecision>(femid::kGetMeasThresholdPrecision, u"GetMeasThresholdPrecision",
                                                   INVOKE_FUNC, {u"eUnits"}),
            Declare<&I::GetMeasTimingPrecision>(femid::kGetMeasTimingPrecision, u"GetMeasTimingPrecision",
                                                INVOKE_FUNC, {u"eUnits"})});
}

std::vector<com::MemberDecl> FastEyeMaskMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  Property<&I::get_ResolutionType, &I::put_ResolutionType>(members, femdispid::kResolutionType, u"ResolutionType");
  Property<&I::get_ThresholdInputType, &I::put_ThresholdInputType>(members, femdispid::kThresholdInputType,
                                                                    u"ThresholdInputType");
  Property<&I::get_NumberOfPoints, &I::put_NumberOfPoints>(members, femdispid::kNumberOfPoints, u"NumberOfPoints");
  Property<&I::get_AnalyzeErrors, &I::put_AnalyzeErrors>(members, femdispid::kAnalyzeErrors, u"AnalyzeErrors");
  Property<&I::get_DisplayTimingUnits, &I::put_DisplayTimingUnits>(members, femdispid::kDisplayTimingUnits,
                                                                    u"DisplayTimingUnits");
  Property<&I::get_MeasurementType, &I::put_MeasurementType>(members, kDispidMeasurementType, u"MeasurementType");
  Property<&I::get_DisplayThresholdUnits, &I::put_DisplayThresholdUnits>(members, kDispidDisplayThresholdUnits,
                                                                          u"DisplayThresholdUnits");
  Property<&I::get_DataSetupThresholdUnits, &I::put_DataSetupThresholdUnits>(
      members, femdispid::kDataSetupThresholdUnits, u"DataSetupThresholdUnits");
  FlagProperty<&I::get_UseBERThreshold, &I::put_UseBERThreshold>(members, femid::kUseBERThreshold,
                                                                  u"UseBERThreshold");
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, femid::kBERThreshold, u"BERThreshold");
  FastEyeMaskMethods(members);
  return members;
}

}  // namespace

const com::InterfaceDecl& FastEyeMaskDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureFastEyeMask", FastEyeMaskMembers()};
  return declaration;
}
