// measurement.cpp - the connector delay measurements: use-case switch, dispatch by connector
// type, run start and the result write
#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "deskewcodes.h"
#include "deskewsteps.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/transactionitem.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

namespace code = deskewcode;
using namespace deskewstep;

constexpr unsigned long kGeneratorConnector = 2;
constexpr unsigned kRunMeasurement = 5;

}  // namespace

// Items whose subcode is no measurement pass through with 0. For the others, suffixes 1 to 3 name
// the clock group, module and connector, and the measurement runs between switching a use case off
// and on again.
ExState Deskew::CheckItem(TransActionItem* item, ConditionList& conditions) {
  if (!code::IsMeasurement(item->subCode)) return 0;
  const unsigned long group = SuffixAt(item->input, 1);
  const unsigned long module = SuffixAt(item->input, 2);
  const unsigned long connector = SuffixAt(item->input, 3);
  // The front ends' use case freezes their deskew: it is switched off around the measurement.
  enum { kNone, kMux, kDemux } switched = kNone;
  KessSchemeGeneral* scheme = GetSchemeHandler();
  KessConfiguration* configuration = GetConfiguration();
  if (application_ != nullptr && scheme != nullptr && configuration != nullptr &&
      scheme->GetMuxMode() != 0) {
    // These conditions are local, so what the use-case switching reports does not reach the
    // caller; the measurement alone decides the answer.
    ConditionList ignored;
    if (configuration->GetMuxSignal().length() != 0) {
      application_->SetMuxUseCase(0, ignored);
      switched = kMux;
    } else if (configuration->GetDemuxSignal().length() != 0) {
      application_->SetDemuxUseCase(0, ignored);
      switched = kDemux;
    }
  }
  // Mode 0 stands for the zero delay, mode 1 for any other measurement. The state is held back
  // rather than returned at once, because the use case has to be switched on again after a failed
  // measurement too.
  const ExState state = MeasureDelay(item->subCode == code::kZeroDelay ? 0 : 1, group, module,
                                     connector, conditions);
  ConditionList ignored;
  if (switched == kMux) application_->SetMuxUseCase(1, ignored);
  if (switched == kDemux) application_->SetDemuxUseCase(1, ignored);
  return state;
}

ExState Deskew::MeasureDelay(int mode, unsigned long group, unsigned long module,
                             unsigned long connector, ConditionList& conditions) {
  KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr) return 0;
  DstringList info;
  // Suffixes count from 1 and the configuration's indices from 0, so connector 1.2.3 looks up
  // GetModuleName(0, 1).
  ExState worst = configuration->ListModuleInfo(
      configuration->GetModuleName(static_cast<unsigned>(group - 1),
                                   static_cast<unsigned>(module - 1)),
      info, conditions);
  if (worst >= 2) return worst;
  // An offline module has nothing to measure.
  if (info.length() > 2 && info[2] == "offline") return worst;
  const Dstring pin = ConnectorName(group, module, connector);
  double type = 0.0;
  if (Raise(worst, ReadNumber(prName_ConnType, pin, type, conditions)) >= 2) return worst;
  if (static_cast<unsigned long>(type) == kGeneratorConnector)
    return Raise(worst, MeasureGeneratorConnector(mode, group, module, connector, conditions));
  return Raise(worst, MeasureAnalyzerConnector(mode, group, module, connector, conditions));
}

// The rewiring word of the sequence parser is 0 only while the run is being started. It is put
// back to 1 whatever SetRunStop answers, and a word that was not 1 is left alone.
ExState Deskew::StartRun(ConditionList& conditions) {
  SequenceParser* parser = GetSequenceParser();
  const bool rewiring =
      parser != nullptr && parser->GetDemuxWord(SequenceParser::kRewiringUsage) == 1;
  if (rewiring) parser->SetDemuxWord(SequenceParser::kRewiringUsage, 0);
  const ExState state = SetRunStop(handle_, kRunMeasurement, conditions);
  if (rewiring) parser->SetDemuxWord(SequenceParser::kRewiringUsage, 1);
  return state;
}

// Once Begin succeeds, every path reaches End, so a failed read or write still closes the
// transaction.
ExState Deskew::WriteResult(int mode, const Dstring& pin, double result,
                            ConditionList& conditions) {
  ExState worst = Begin(conditions);
  if (worst >= 2) return worst;
  if (mode == 1) {
    DataParcel value = FloatValue(RoundToPicoseconds(result));
    Raise(worst, SetProperty(prName_DeskewCable, pin, value, conditions));
  } else {
    // The zero delay is a correction to the stored value: with 250 ps stored and a result of 30
    // ps, 220 ps is written. The cable delay above replaces its value outright. If the old value
    // cannot be read, nothing is written.
    double old = 0.0;
    if (Raise(worst, ReadNumber(prName_Deskew0, pin, old, conditions)) < 2) {
      DataParcel value = FloatValue(RoundToPicoseconds(old - result));
      Raise(worst, SetProperty(prName_Deskew0, pin, value, conditions));
    }
  }
  return Raise(worst, End(VcRcNewRecord, conditions));
}
