// femdeclaration.cpp - the fast eye-mask interface as it answers IDispatch: the base interface's
// members, then the mask settings and points, the BER threshold, the display settings and the
// result methods under their DISPIDs
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/qzDispatchMethods.h"
#include "qzframework/qzDispatchProperties.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

using I = IqzMeasureFastEyeMask;
using qzdispatch::FlagProperty;
using qzdispatch::Property;

// The mask points, the measured points, the results and the shared methods.
void FastEyeMaskMethods(std::vector<com::MemberDecl>& members) {
  using com::Declare;
  using com::DeclareWithOutputs;
  members.push_back(Declare<&I::SetPoint>(femid::kSetPoint, u"SetPoint", INVOKE_FUNC,
                                          {u"nIndex", u"dDelay", u"dThreshold"}));
  members.push_back(DeclareWithOutputs<&I::GetPoint>(femid::kGetPoint, u"GetPoint", INVOKE_FUNC,
                                                     {u"nIndex", u"eType", u"dDelay", u"dThreshold"}));
  qzdispatch::DataPoint<&I::GetFEMDataPoint>(members, femid::kGetFEMDataPoint, u"GetFEMDataPoint",
                                              {u"nPortID", u"nTermID", u"lDataIndex", u"dDelay", u"dThreshold",
                                               u"dComparedBits", u"dErroneousBits", u"dErroneousZeros",
                                               u"dErroneousOnes", u"bExtrapolated"});
  qzdispatch::ResultQueries<I>(members, {femid::kGetPortCalculatedValue, femid::kGetTermCalculatedValue,
                                         femid::kGetPortPassValue, femid::kGetTermPassValue,
                                         femid::kGetMeasPassValue});
  qzdispatch::SetupAndExportMethods<I>(members);
  qzdispatch::Precision<&I::GetMeasThresholdPrecision>(members, qzdispatch::kGetMeasThresholdPrecision,
                                                       u"GetMeasThresholdPrecision");
  qzdispatch::Precision<&I::GetMeasTimingPrecision>(members, qzdispatch::kGetMeasTimingPrecision,
                                                    u"GetMeasTimingPrecision");
}

std::vector<com::MemberDecl> FastEyeMaskMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  FastEyeMaskMethods(members);
  Property<&I::get_ResolutionType, &I::put_ResolutionType>(members, femdispid::kResolutionType, u"ResolutionType");
  Property<&I::get_ThresholdInputType, &I::put_ThresholdInputType>(members, femdispid::kThresholdInputType,
                                                                    u"ThresholdInputType");
  Property<&I::get_NumberOfPoints, &I::put_NumberOfPoints>(members, femdispid::kNumberOfPoints, u"NumberOfPoints");
  Property<&I::get_AnalyzeErrors, &I::put_AnalyzeErrors>(members, femdispid::kAnalyzeErrors, u"AnalyzeErrors");
  Property<&I::get_DisplayTimingUnits, &I::put_DisplayTimingUnits>(members, femdispid::kDisplayTimingUnits,
                                                                    u"DisplayTimingUnits");
  qzdispatch::MeasurementTypeProperties<I>(members);
  Property<&I::get_DataSetupThresholdUnits, &I::put_DataSetupThresholdUnits>(
      members, femdispid::kDataSetupThresholdUnits, u"DataSetupThresholdUnits");
  FlagProperty<&I::get_UseBERThreshold, &I::put_UseBERThreshold>(members, femid::kUseBERThreshold,
                                                                  u"UseBERThreshold");
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, femid::kBERThreshold, u"BERThreshold");
  return members;
}

}  // namespace

const com::InterfaceDecl& FastEyeMaskDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureFastEyeMask", FastEyeMaskMembers()};
  return declaration;
}
