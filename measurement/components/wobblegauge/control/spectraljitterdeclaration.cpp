// spectraljitterdeclaration.cpp - the spectral-jitter interface as it answers IDispatch: the base
// interface's members, then its own from its definition
#include <vector>

#include "com/typetable.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

const com::InterfaceDecl& SpectralJitterDeclaration() {
  static const com::InterfaceDecl declaration{IqzMeasureSpectralJitter::Iid(), u"IqzMeasureSpectralJitter", [] {
    std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
    AppendIqzMeasureSpectralJitterMembers(members);
    return members;
  }()};
  return declaration;
}
