// outputleveldeclaration.cpp - the output level interface as it answers IDispatch: the base
// interface's members, then the output level's single-valued properties of numbers and flags
// under their DISPIDs and its enumerated properties (view, scale, ratio units) as 32-bit numbers
#include <vector>

#include "com/typetable.h"
#include "qzframework/qzDispatchProperties.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

namespace {

using I = IqzMeasureOutputLevel;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = olevdispid;

std::vector<com::MemberDecl> OutputLevelMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  FlagProperty<&I::get_UseEdgeResOptimization, &I::put_UseEdgeResOptimization>(members, id::kUseEdgeResOptimization,
                                                                                u"UseEdgeResOptimization");
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, id::kBERThreshold, u"BERThreshold");
  Property<&I::get_MinBERforQ, &I::put_MinBERforQ>(members, id::kMinBERforQ, u"MinBERforQ");
  FlagProperty<&I::get_ShowMarkers, &I::put_ShowMarkers>(members, id::kShowMarkers, u"ShowMarkers");
  FlagProperty<&I::get_DisplayPoints, &I::put_DisplayPoints>(members, id::kDisplayPoints, u"DisplayPoints");
  // The enumerated properties, each a 32-bit number (the property pages read and write them).
  Property<&I::get_ViewType, &I::put_ViewType>(members, id::kViewType, u"ViewType");
  Property<&I::get_Scale, &I::put_Scale>(members, id::kScale, u"Scale");
  Property<&I::get_DisplayRatioUnits, &I::put_DisplayRatioUnits>(members, id::kDisplayRatioUnits, u"DisplayRatioUnits");
  return members;
}

}  // namespace

const com::InterfaceDecl& OutputLevelDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureOutputLevel", OutputLevelMembers()};
  return declaration;
}
