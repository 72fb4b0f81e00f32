// outputleveldeclaration.cpp - the output level interface as it answers IDispatch: the base
// interface's members, then the output level's setup, view, limit and result members under their
// DISPIDs, its enumerated properties (view, scale, ratio units) as 32-bit numbers
#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/qzDispatchMethods.h"
#include "qzframework/qzDispatchProperties.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

namespace {

using I = IqzMeasureOutputLevel;
using com::Declare;
using com::DeclareWithOutputs;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = olevdispid;

// The setup members, the result data and the pass/fail limits.
void OutputLevelMethods(std::vector<com::MemberDecl>& members) {
  qzdispatch::ThresholdScanMethods<I, kOutputLevelScanMembers>(members);
  qzdispatch::SetupAndExportMethods<I>(members);
  qzdispatch::Precision<&I::GetMeasThresholdPrecision>(members, qzdispatch::kGetMeasThresholdPrecision,
                                                       u"GetMeasThresholdPrecision");
  qzdispatch::Precision<&I::GetMeasRatioPrecision>(members, id::kGetMeasRatioPrecision, u"GetMeasRatioPrecision");
  qzdispatch::ResultQueries<I>(members, {id::kGetPortCalculatedValue, id::kGetTermCalculatedValue,
                                         id::kGetPortPassValue, id::kGetTermPassValue, id::kGetMeasPassValue});
  qzdispatch::DataPoint<&I::GetBERDataPoint>(members, id::kGetBERDataPoint, u"GetBERDataPoint",
                                              {u"nPortID", u"nTermID", u"lDataIndex", u"dThreshold",
                                               u"dComparedBits", u"dErroneousBits", u"dErroneousZeros",
                                               u"dErroneousOnes", u"bExtrapolated"});
  qzdispatch::DataPoint<&I::GetDerivativeBERDataPoint>(
      members, id::kGetDerivativeBERDataPoint, u"GetDerivativeBERDataPoint",
      {u"nPortID", u"nTermID", u"lDataIndex", u"dThreshold", u"dErroneousBits", u"dErroneousZeros",
       u"dErroneousOnes", u"bExtrapolated"});
  members.push_back(DeclareWithOutputs<&I::GetQFactorDataPoint>(
      id::kGetQFactorDataPoint, u"GetQFactorDataPoint", INVOKE_FUNC,
      {u"nPortID", u"nTermID", u"lDataIndex", u"dThreshold", u"dQFactor"}));
  using qzdispatch::PointArray;
  using qzdispatch::PointCount;
  PointCount<&I::GetBERDataPointCount>(members, id::kGetBERDataPointCount, u"GetBERDataPointCount");
  PointCount<&I::GetDerivativeBERDataPointCount>(members, id::kGetDerivativeBERDataPointCount,
                                                 u"GetDerivativeBERDataPointCount");
  PointCount<&I::GetQFactorDataPointCount>(members, id::kGetQFactorDataPointCount, u"GetQFactorDataPointCount");
  PointArray<&I::GetBERDataArray>(members, id::kGetBERDataArray, u"GetBERDataArray");
  PointArray<&I::GetDerivativeBERDataArray>(members, id::kGetDerivativeBERDataArray, u"GetDerivativeBERDataArray");
  PointArray<&I::GetQFactorDataArray>(members, id::kGetQFactorDataArray, u"GetQFactorDataArray");
  qzdispatch::PassFailUse<I>(members, id::kSetPassFailUse, id::kGetPassFailUse);
  qzdispatch::PassFailValueWithUnits<&I::SetPassFailValueThreshold, &I::GetPassFailValueThreshold>(
      members, id::kSetPassFailValueThreshold, id::kGetPassFailValueThreshold, u"Threshold");
  qzdispatch::PassFailValueWithUnits<&I::SetPassFailValueRatio, &I::GetPassFailValueRatio>(
      members, id::kSetPassFailValueRatio, id::kGetPassFailValueRatio, u"Ratio");
}

std::vector<com::MemberDecl> OutputLevelMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  OutputLevelMethods(members);
  qzdispatch::EdgeOptimisationProperty<I, kOutputLevelEdgeMembers>(members);
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, id::kBERThreshold, u"BERThreshold");
  Property<&I::get_MinBERforQ, &I::put_MinBERforQ>(members, id::kMinBERforQ, u"MinBERforQ");
  qzdispatch::MarkerFlagProperties<I, kOutputLevelMarkerMembers>(members);
  // The enumerated properties, each a 32-bit number (the property pages read and write them).
  Property<&I::get_ViewType, &I::put_ViewType>(members, id::kViewType, u"ViewType");
  Property<&I::get_Scale, &I::put_Scale>(members, id::kScale, u"Scale");
  Property<&I::get_DisplayRatioUnits, &I::put_DisplayRatioUnits>(members, id::kDisplayRatioUnits, u"DisplayRatioUnits");
  qzdispatch::MeasurementTypeProperties<I>(members);
  Property<&I::get_BERMarkerColor, &I::put_BERMarkerColor>(members, id::kBERMarkerColor, u"BERMarkerColor");
  return members;
}

}  // namespace

const com::InterfaceDecl& OutputLevelDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureOutputLevel", OutputLevelMembers()};
  return declaration;
}
