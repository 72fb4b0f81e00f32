// berdeclaration.cpp - the bit-error-ratio interface as it answers IDispatch: the base
// interface's members, then the bit-error-ratio members in the interface's order under their
// DISPIDs: run settings (the run mode as its 32-bit number), results and resets, threshold and
// verdicts, log file, export dialogs, measurement type, creation and precisions
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "errgauge/qzMeasureBerControl.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzDispatchProperties.h"

namespace {

using I = IqzMeasureBer;
using com::Declare;
using com::DeclareWithOutputs;
using com::DeclareWithOutputsAndResult;
using com::Flags;
using qzdispatch::FlagProperty;
using qzdispatch::Property;
namespace id = berid;

// The results: the validity flag in and out by reference, the value or verdict the result.
void ResultMethods(std::vector<com::MemberDecl>& members) {
  members.insert(
      members.end(),
      {Flags(DeclareWithOutputs<&I::GetBERDataPoint>(
                 id::kGetBERDataPoint, u"GetBERDataPoint", INVOKE_FUNC,
                 {u"nPortID", u"nTermID", u"lDataIndex", u"bResyncDone", u"ulIntervalNr", u"dElapsedTime",
                  u"dComparedBits", u"dErroneousBits", u"dErroneousZeros", u"dErroneousOnes"}),
             {3}, false),
       Flags(DeclareWithOutputsAndResult<&I::GetPortCalculatedValue>(id::kGetPortCalculatedValue,
                                                                     u"GetPortCalculatedValue", INVOKE_FUNC,
                                                                     {u"nPortID", u"nAnalysisTerm", u"pIsValid"}),
             {2}, false),
       Flags(DeclareWithOutputsAndResult<&I::GetTermCalculatedValue>(
                 id::kGetTermCalculatedValue, u"GetTermCalculatedValue", INVOKE_FUNC,
                 {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid"}),
             {3}, false),
       Flags(DeclareWithOutputsAndResult<&I::GetMeasCalculatedValue>(
                 id::kGetMeasCalculatedValue, u"GetMeasCalculatedValue", INVOKE_FUNC, {u"nAnalysisTerm", u"pIsValid"}),
             {1}, false),
       Declare<&I::ResetPortCalculations>(id::kResetPortCalculations, u"ResetPortCalculations", INVOKE_FUNC,
                                          {u"nPortID"}),
       Declare<&I::ResetTermCalculations>(id::kResetTermCalculations, u"ResetTermCalculations", INVOKE_FUNC,
                                          {u"nPortID", u"nTermID"}),
       Declare<&I::ResetMeasCalculations>(id::kResetMeasCalculations, u"ResetMeasCalculations", INVOKE_FUNC)});
}

// The threshold, then the verdicts.
void PassMembers(std::vector<com::MemberDecl>& members) {
  FlagProperty<&I::get_UseBERThreshold, &I::put_UseBERThreshold>(members, id::kUseBERThreshold, u"UseBERThreshold");
  Property<&I::get_BERThreshold, &I::put_BERThreshold>(members, id::kBERThreshold, u"BERThreshold");
  members.insert(
      members.end(),
      {Flags(DeclareWithOutputsAndResult<&I::GetPortPassValue>(id::kGetPortPassValue, u"GetPortPassValue", INVOKE_FUNC,
                                                               {u"nPortID", u"nAnalysisTerm", u"pIsValid"}),
             {2}, true),
       Flags(DeclareWithOutputsAndResult<&I::GetTermPassValue>(id::kGetTermPassValue, u"GetTermPassValue", INVOKE_FUNC,
                                                               {u"nPortID", u"nTermID", u"nAnalysisTerm", u"pIsValid"}),
             {3}, true),
       Flags(Declare<&I::GetMeasPassValue>(id::kGetMeasPassValue, u"GetMeasPassValue", INVOKE_FUNC, {u"nAnalysisTerm"}),
             {}, true)});
}

// The log file and its viewer, the export dialogs, the measurement type and units, the creation
// with a type and the precisions.
void LogAndToolMembers(std::vector<com::MemberDecl>& members) {
  FlagProperty<&I::get_UseLogFile, &I::put_UseLogFile>(members, id::kUseLogFile, u"UseLogFile");
  Property<&I::get_LogFileName, &I::put_LogFileName>(members, id::kLogFileName, u"LogFileName");
  members.insert(
      members.end(),
      {Declare<&I::ShowLogFile>(id::kShowLogFile, u"ShowLogFile", INVOKE_FUNC),
       Declare<&I::ShowExportFormatOptions>(id::kShowExportFormatOptions, u"ShowExportFormatOptions", INVOKE_FUNC),
       Declare<&I::ShowExportOptions>(id::kShowExportOptions, u"ShowExportOptions", INVOKE_FUNC)});
  Property<&I::get_MeasurementType, &I::put_MeasurementType>(members, kDispidMeasurementType, u"MeasurementType");
  Property<&I::get_DisplayThresholdUnits, &I::put_DisplayThresholdUnits>(members, kDispidDisplayThresholdUnits,
                                                                         u"DisplayThresholdUnits");
  members.insert(
      members.end(),
      {Declare<&I::CreateMeasurementEx>(id::kCreateMeasurementEx, u"CreateMeasurementEx", INVOKE_FUNC,
                                        {u"bstrServer", u"bstrPort", u"bstrAnalyzerSystem", u"bstrGeneratorSystem",
                                         u"bstrDelaySystem", u"dDelay", u"measType"}),
       DeclareWithOutputs<&I::GetMeasThresholdPrecision>(id::kGetMeasThresholdPrecision, u"GetMeasThresholdPrecision",
                                                         INVOKE_FUNC, {u"eUnits", u"dValue"}),
       DeclareWithOutputs<&I::GetMeasTimingPrecision>(id::kGetMeasTimingPrecision, u"GetMeasTimingPrecision",
                                                      INVOKE_FUNC, {u"eUnits", u"dValue"})});
}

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
  FlagProperty<&I::get_UseRepetitiveResyncMode, &I::put_UseRepetitiveResyncMode>(members, id::kUseRepetitiveResyncMode,
                                                                                 u"UseRepetitiveResyncMode");
  Property<&I::get_RepetitiveResyncBER, &I::put_RepetitiveResyncBER>(members, id::kRepetitiveResyncBER,
                                                                     u"RepetitiveResyncBER");
  ResultMethods(members);
  PassMembers(members);
  LogAndToolMembers(members);
  return members;
}

}  // namespace

const com::InterfaceDecl& BerDeclaration() {
  static const com::InterfaceDecl declaration{I::Iid(), u"IqzMeasureBer", BerMembers()};
  return declaration;
}
