// spectraljitterdeclaration.cpp - the spectral-jitter interface as it answers IDispatch: the base
// interface's members, then the spectral-jitter properties of numbers, texts and flags under their
// DISPIDs and the enumerated ones as 32-bit numbers
#include <string>
#include <vector>

#include "com/typetable.h"
#include "qzframework/qzDispatchProperties.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace {

using I = IqzMeasureSpectralJitter;
using com::Declare;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = sjdispid;

std::vector<com::MemberDecl> SpectralJitterMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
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
