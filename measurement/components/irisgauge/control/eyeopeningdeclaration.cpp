// eyeopeningdeclaration.cpp - the eye-opening interface as it answers IDispatch: the base
// interface's members, then its own from its definition
#include <vector>

#include "com/typetable.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

const com::InterfaceDecl& EyeOpeningDeclaration() {
  static const com::InterfaceDecl declaration{IqzMeasureEyeOpening::Iid(), u"IqzMeasureEyeOpening", [] {
    std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
    AppendIqzMeasureEyeOpeningMembers(members);
    return members;
  }()};
  return declaration;
}
