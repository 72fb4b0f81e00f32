// femdeclaration.cpp - the fast eye-mask interface as it answers IDispatch: the base interface's
// members, then its own from its definition
#include <vector>

#include "com/typetable.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

const com::InterfaceDecl& FastEyeMaskDeclaration() {
  static const com::InterfaceDecl declaration{IqzMeasureFastEyeMask::Iid(), u"IqzMeasureFastEyeMask", [] {
    std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
    AppendIqzMeasureFastEyeMaskMembers(members);
    return members;
  }()};
  return declaration;
}
