// dutoutputdeclaration.cpp - the output timing interface as it answers IDispatch: the base
// interface's members, then its own from its definition
#include <vector>

#include "com/typetable.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

const com::InterfaceDecl& DUTOutputDeclaration() {
  static const com::InterfaceDecl declaration{IqzMeasureDUTOutput::Iid(), u"IqzMeasureDUTOutput", [] {
    std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
    AppendIqzMeasureDUTOutputMembers(members);
    return members;
  }()};
  return declaration;
}
