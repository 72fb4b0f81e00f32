// spectraljitterdeclaration.cpp - the spectral-jitter interface as it answers IDispatch: the base
// interface's members, then the spectral-jitter properties of numbers, texts and flags under their
// DISPIDs, the enumerated ones as 32-bit numbers, and its setup, range, result and limit methods
#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/qzDispatchMethods.h"
#include "qzframework/qzDispatchProperties.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace {

using I = IqzMeasureSpectralJitter;
using com::Declare;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = sjdispid;

// The precisions, the noise threshold and the frequency ranges.
void SpectralJitterSetupMethods(std::vector<com::MemberDecl>& members) {
  using com::DeclareWithOutputs;
  using com::Flags;
  qzdispatch::SetupAndExportMethods<I>(members);
  qzdispatch::Precision<&I::GetMeasPowerPrecision>(members, id::kGetMeasPowerPrecision, u"GetMeasPowerPrecision");
  members.push_back(Declare<&I::GetMeasFreqPrecision>(id::kGetMeasFreqPrecision, u"GetMeasFreqPrecision",
                                                      INVOKE_FUNC));
  qzdispatch::ValueWithUnits<&I::SetNoiseThreshold, &I::GetNoiseThreshold>(members, id::kSetNoiseThreshold,
                                                                           id::kGetNoiseThreshold, u"NoiseThreshold");
  members.push_back(Flags(Declare<&I::SetFreqRangeEnable>(id::kSetFreqRangeEnable, u"SetFreqRangeEnable",
                                                          INVOKE_FUNC, {u"nIndex", u"bEnable"}),
                          {1}, false));
  members.push_back(Flags(Declare<&I::GetFreqRangeEnable>(id::kGetFreqRangeEnable, u"GetFreqRangeEnable",
                                                          INVOKE_FUNC, {u"nIndex"}),
                          {}, true));
  members.push_back(Declare<&I::SetFreqRange>(id::kSetFreqRange, u"SetFreqRange", INVOKE_FUNC,
                                              {u"nIndex", u"eType", u"ePower", u"dFirst", u"dSecond"}));
  members.push_back(DeclareWithOutputs<&I::GetFreqRange>(id::kGetFreqRange, u"GetFreqRange", INVOKE_FUNC,
                                                         {u"nIndex", u"eType", u"ePower", u"dFirst", u"dSecond"}));
  members.push_back(Declare<&I::SetFreqAxisRange>(id::kSetFreqAxisRange, u"SetFreqAxisRange", INVOKE_FUNC,
                                                  {u"dMin", u"dMax"}));
  members.push_back(DeclareWithOutputs<&I::GetFreqAxisRange>(id::kGetFreqAxisRange, u"GetFreqAxisRange",
                                                             INVOKE_FUNC, {u"dMin", u"dMax"}));
}

// The spectra, the results and the pass/fail settings.
void SpectralJitterResultMethods(std::vector<com::MemberDecl>& members) {
  using com::DeclareWithOutputs;
  qzdispatch::ResultQueries<I>(members, {0, id::kGetTermCalculatedValue, id::kGetPortPassValue,
                                         id::kGetTermPassValue, id::kGetMeasPassValue});
  members.push_back(DeclareWithOutputs<&I::GetPowerDataPoint>(
      id::kGetPowerDataPoint, u"GetPowerDataPoint", INVOKE_FUNC,
      {u"nPortID", u"nTermID", u"lDataIndex", u"dFrequency", u"dPower"}));
  qzdispatch::PointCount<&I::GetPowerDataPointCount>(members, id::kGetPowerDataPointCount, u"GetPowerDataPointCount");
  qzdispatch::PointArray<&I::GetPowerDataArray>(members, id::kGetPowerDataArray, u"GetPowerDataArray");
  members.push_back(Declare<&I::GetPowerDataArrayFreqRes>(
      id::kGetPowerDataArrayFreqRes, u"GetPowerDataArrayFreqRes", INVOKE_FUNC, {u"nPortID", u"nTermID"}));
  members.push_back(DeclareWithOutputs<&I::GetTopFreqPowerValue>(
      id::kGetTopFreqPowerValue, u"GetTopFreqPowerValue", INVOKE_FUNC,
      {u"nPortID", u"nTermID", u"lIndex", u"dFrequency", u"dPower"}));
  qzdispatch::PassFailUse<I>(members, id::kSetPassFailUse, id::kGetPassFailUse);
  members.push_back(Declare<&I::SetPassFailValue>(id::kSetPassFailValue, u"SetPassFailValue", INVOKE_FUNC,
                                                  {u"eWhich", u"dValue"}));
  members.push_back(
      Declare<&I::GetPassFailValue>(id::kGetPassFailValue, u"GetPassFailValue", INVOKE_FUNC, {u"eWhich"}));
  qzdispatch::PassFailValueWithUnits<&I::SetPassFailValuePower, &I::GetPassFailValuePower>(
      members, id::kSetPassFailValuePower, id::kGetPassFailValuePower, u"Power", u"eWhich");
}

std::vector<com::MemberDecl> SpectralJitterMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  SpectralJitterSetupMethods(members);
  SpectralJitterResultMethods(members);
  qzdispatch::MeasurementTypeProperties<I>(members);
  Property<&I::get_PowerMarkerColor, &I::put_PowerMarkerColor>(members, id::kPowerMarkerColor, u"PowerMarkerColor");
  Property<&I::get_FreqRangesColor, &I::put_FreqRangesColor>(members, id::kFreqRangesColor, u"FreqRangesColor");
  Property<&I::get_GridColor, &I::put_GridColor>(members, id::kGridColor, u"GridColor");
  Property<&I::get_SamplePointOffset, &I::put_SamplePointOffset>(members, id::kSamplePointOffset,
                                                                 u"SamplePointOffset");
  Property<&I::get_FFTWindow, &I::put_FFTWindow>(members, id::kFFTWindow, u"FFTWindow");
  members.push_back(Declare<&I::get_FFTWindowList>(id::kFFTWindowList, u"FFTWindowList", INVOKE_PROPERTYGET));
  Property<&I::get_RelativeReferenceFrequency, &I::put_RelativeReferenceFrequency>(
      members, id::kRelativeReferenceFrequency, u"RelativeReferenceFrequency");
  FlagProperty<&I::get_ShowMarkers, &I::put_ShowMarkers>(members, id::kShowMarkers, u"ShowMarkers");
  FlagProperty<&I::get_ShowGrid, &I::put_ShowGrid>(members, id::kShowGrid, u"ShowGrid");
  Property<&I::get_TopFrequencyCount, &I::put_TopFrequencyCount>(members, id::kTopFrequencyCount,
                                                                 u"TopFrequencyCount");
  // The enumerated properties, which the property pages edit by their predefined strings.
  Property<&I::get_AcquisitionDepth, &I::put_AcquisitionDepth>(members, id::kAcquisitionDepth, u"AcquisitionDepth");
  Property<&I::get_ViewType, &I::put_ViewType>(members, id::kViewType, u"ViewType");
  Property<&I::get_Scale, &I::put_Scale>(members, id::kScale, u"Scale");
  Property<&I::get_DisplayPowerUnits, &I::put_DisplayPowerUnits>(members, id::kDisplayPowerUnits,
                                                                 u"DisplayPowerUnits");
  Property<&I::get_FreqAxisRangeType, &I::put_FreqAxisRangeType>(members, id::kFreqAxisRangeType,
                                                                 u"FreqAxisRangeType");
  return members;
}

}  // namespace

const com::InterfaceDecl& SpectralJitterDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureSpectralJitter", SpectralJitterMembers()};
  return declaration;
}
