// berdeclaration.cpp - the bit-error-ratio interface as it answers IDispatch: the base
// interface's members, then the bit-error-ratio properties of numbers, flags and texts under their
// DISPIDs, the run mode as its 32-bit number, and its result, reset and log methods
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "errgauge/qzMeasureBerControl.h"
#include "qzframework/qzDispatchMethods.h"
#include "qzframework/qzDispatchProperties.h"

namespace {

using I = IqzMeasureBer;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = berid;

// The points, the accumulated results and their resets, the log and the shared methods.
void BerMethods(std::vector<com::MemberDecl>& members) {
  using com::Declare;
  using com::DeclareWithOutputs;
  using com::Flags;
  members.push_back(Flags(DeclareWithOutputs<&I::GetBERDataPoint>(
                              id::kGetBERDataPoint, u"GetBERDataPoint", INVOKE_FUNC,
                              {u"nPortID", u"nTermID", u"lDataIndex", u"bResyncDone", u"ulIntervalNr",
                               u"dElapsedTime", u"dComparedBits", u"dErroneousBits", u"dErroneousZeros",
                               u"dErroneousOnes"}),
                          {3}, false));
  qzdispatch::ResultQueries<I>(members, {id::kGetPortCalculatedValue, id::kGetTermCalculatedValue,
                                         id::kGetPortPassValue, id::kGetTermPassValue, id::kGetMeasPassValue});
  members.push_back(qzdispatch::ValidFlagQuery<&I::GetMeasCalculatedValue>(
      id::kGetMeasCalculatedValue, u"GetMeasCalculatedValue", {u"nAnalysisTerm", u"pIsValid"}, false));
  members.push_back(Declare<&I::ResetPortCalculations>(id::kResetPortCalculations, u"ResetPortCalculations",
                                                       INVOKE_FUNC, {u"nPortID"}));
  members.push_back(Declare<&I::ResetTermCalculations>(id::kResetTermCalculations, u"ResetTermCalculations",
                                                       INVOKE_FUNC, {u"nPortID", u"nTermID"}));
  members.push_back(
      Declare<&I::ResetMeasCalculations>(id::kResetMeasCalculations, u"ResetMeasCalculations", INVOKE_FUNC));
  members.push_back(Declare<&I::ShowLogFile>(id::kShowLogFile, u"ShowLogFile", INVOKE_FUNC));
  qzdispatch::SetupAndExportMethods<I>(members);
  qzdispatch::Precision<&I::GetMeasThresholdPrecision>(members, qzdispatch::kGetMeasThresholdPrecision,
                                                       u"GetMeasThresholdPrecision");
  qzdispatch::Precision<&I::GetMeasTimingPrecision>(members, qzdispatch::kGetMeasTimingPrecision,
                                                    u"GetMeasTimingPrecision");
}

std::vector<com::MemberDecl> BerMembers() {
  std::vector<com::MemberDecl> members = TavMeasureBaseMembers();
  BerMethods(members);
  qzdispatch::MeasurementTypeProperties<I>(members);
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
