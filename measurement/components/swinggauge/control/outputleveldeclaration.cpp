// outputleveldeclaration.cpp - the output level interface as it answers IDispatch: the base
// interface's members, then its own from its definition
#include <vector>

#include "com/typetable.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

const com::InterfaceDecl& OutputLevelDeclaration() {
  static const com::InterfaceDecl declaration{IqzMeasureOutputLevel::Iid(), u"IqzMeasureOutputLevel", [] {
    std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
    AppendIqzMeasureOutputLevelMembers(members);
    return members;
  }()};
  return declaration;
}
