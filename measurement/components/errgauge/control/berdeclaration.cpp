// berdeclaration.cpp - the bit-error-ratio interface as it answers IDispatch: the base
// interface's members, then the bit-error-ratio properties of numbers, flags and texts under their
// DISPIDs and the run mode as its 32-bit number
#include <vector>

#include "com/typetable.h"
#include "errgauge/qzMeasureBerControl.h"
#include "qzframework/qzDispatchProperties.h"

namespace {

using I = IqzMeasureBer;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = berid;

std::vector<com::MemberDecl> BerMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  FlagProperty<&I::get_UseMaxComparedBits, &I::put_UseMaxComparedBits>(members, id::kUseMaxComparedBits,
                                                                        u"UseMaxComparedBits");
  Property<&I::get_RunMode, &I::put_RunMode>(members, id::kRunMode, u"RunMode");
  FlagProperty<&I::get_UseSingleMaxTimeMode, &I::put_UseSingleMaxTimeMode>(members, id::kUseSingleMaxTimeMode,
                                                                            u"UseSingleMaxTimeMode");
  Property<&I::get_SingleMaxTime, &I::put_SingleMaxTime>(members, id::kSingleMaxTime, u"SingleMaxTime");
  Property<&I::get_RepetitiveMeasTime, &I::put_RepetitiveMeasTime>(members, id::kRepetitiveMeasTime,
                                                                    u"RepetitiveMeasTime");
  FlagProperty<&I::get_UseRepetitiveResyncMode, &I::put_UseRepetitiveResyncMode>(
      members, id::kUseRepetitiveResyncMode, u"UseRepetitiveResyncMode");
  Property<&I::get_RepetitiveResyncBER, &I::put_RepetitiveResyncBER>(members, id::kRepetitiveResyncBER,
                                                                      u"RepetitiveResyncBER");
  FlagProperty<&I::get_UseBERThreshold, &I::put_UseBERThreshold>(members, id::kUseBERThreshold, u"UseBERThreshold");
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, id::kBERThreshold, u"BERThreshold");
  FlagProperty<&I::get_UseLogFile, &I::put_UseLogFile>(members, id::kUseLogFile, u"UseLogFile");
  Property<&I::get_LogFileName, &I::put_LogFileName>(members, id::kLogFileName, u"LogFileName");
  return members;
}

}  // namespace

const com::InterfaceDecl& BerDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureBer", BerMembers()};
  return declaration;
}
