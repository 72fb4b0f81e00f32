// femdeclaration.cpp - the fast eye-mask interface as it answers IDispatch: the base interface's
// members, then the number of points and the BER threshold members under their DISPIDs (the
// enumerated properties answer by DISPID through the control's property access)
#include <vector>

#include "com/typetable.h"
#include "qzframework/qzDispatchProperties.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

using I = IqzMeasureFastEyeMask;
using qzdispatch::FlagProperty;
using qzdispatch::Property;

std::vector<com::MemberDecl> FastEyeMaskMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  Property<&I::get_NumberOfPoints, &I::put_NumberOfPoints>(members, femdispid::kNumberOfPoints, u"NumberOfPoints");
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
