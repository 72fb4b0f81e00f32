// berdeclaration.cpp - the bit-error-ratio interface as it answers IDispatch: the base
// interface's members, then its own from its definition
#include <vector>

#include "com/typetable.h"
#include "errgauge/qzMeasureBerControl.h"

const com::InterfaceDecl& BerDeclaration() {
  static const com::InterfaceDecl declaration{IqzMeasureBer::Iid(), u"IqzMeasureBer", [] {
    std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
    AppendIqzMeasureBerMembers(members);
    return members;
  }()};
  return declaration;
}
