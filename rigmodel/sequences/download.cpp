// download.cpp - the end of a compile: programs, segments and settings go to the modules
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

// Sends a compiled sequence to the modules in three passes, and a state of 2 or more keeps the
// next pass from starting. Each pass goes through ForEachModuleInTransaction, which puts the walk
// over moduleSets_ inside one firmware transaction and merges the states with Raise. The pseudo
// segments and the expanded small segments are borrowed from the database interface, so they are
// obtained before the symbol data goes out and passed back once that pass is over.
const char* const kNullSegment = "__NULL__";
const char* const kClearSegment = "__PCLR__";
constexpr int kForWriting = 1;
constexpr int kPrbsSegmentType = 2;

// The pseudo segments that the programs name: an empty one, and a PRBS that clears.
struct PseudoSegments {
  explicit PseudoSegments(KESS_DBInterface* database) : database(database) {}
  ~PseudoSegments() {
    // Fetch leaves a pointer null when its segment was not obtained, so a half-finished Fetch
    // gives back just what it got, and a null database is not touched.
    for (STSegment* segment : {empty, clear})
      if (segment != nullptr) database->PassBack(segment);
  }
  // A copy would pass the same two segments back a second time.
  PseudoSegments(const PseudoSegments&) = delete;
  PseudoSegments& operator=(const PseudoSegments&) = delete;

  ExState Fetch(const Dstring& setting, ConditionList& conditions) {
    for (auto [name, segment] : {std::pair{kNullSegment, &empty}, std::pair{kClearSegment, &clear}}) {
      if (database == nullptr ||
          database->GetObject(name, setting, *segment, kForWriting, 0) == 0) {
        *segment = nullptr;
        return ReportCondition(conditions, "SEQ_NULL_CREATION", name);
      }
      (*segment)->SetSemantic(1);
      (*segment)->SetWidth(1);
      (*segment)->SetLength(0);
      (*segment)->SetCoding(STCString(SegCoding01));
    }
    // The loop gave both segments the same empty shape; these calls turn the second into a PRBS.
    // They need a valid pointer, which the early return above ensures.
    SegSetType(clear, kPrbsSegmentType);
    clear->SetParameter(SegRotatingS, "()");
    clear->SetParameter(SegPolynomS, "('2^5-1')");
    clear->SetParameter(SegPRxSTypeS, "(PURE)");
    clear->SetParameter(SegPRxSLogicS, "(NORMAL)");
    return 0;
  }

  KESS_DBInterface* database;
  STSegment* empty = nullptr;
  STSegment* clear = nullptr;
};

}  // namespace

ExState SequenceParser::ForEachModule(const std::function<ExState(R23xxInfo&)>& step) {
  ExState worst = 0;
  for (const auto& set : moduleSets_) {
    for (unsigned m = 0; m < set->Count(); ++m)
      if (Raise(worst, step(set->At(m))) >= 2) break;
  }
  return worst;
}

ExState SequenceParser::ForEachModuleInTransaction(
    const std::function<ExState(R23xxInfo&)>& step, ConditionList& conditions) {
  ExState worst = BeginTransaction(conditions);
  if (worst >= 2) return worst;
  // Once the transaction is open, EndTransaction runs even if a step failed, so a bad module does
  // not leave it open.
  Raise(worst, ForEachModule(step));
  return Raise(worst, EndTransaction(VcRcNewRecord, conditions));
}

ExState SequenceParser::ExpandSegments(std::vector<STSegment*>& opened, ConditionList& conditions) {
  KESS_DBInterface* database = GetDbInterface();
  // Without a database the list stays empty, so Download has nothing to pass back through it.
  if (!smallSegments_ || database == nullptr) return 0;
  const Dstring setting = GetSettingName();
  return ForEachModule([&](R23xxInfo& info) {
    return info.ExpandSmallSegments(*database, setting, opened, conditions);
  });
}

// The passes of the download, each in its own firmware transaction: the modules prepare,
// the symbol data (after the small segments are expanded) and then the programs with the
// synchronisation settings and any waiting measurement parameters.
ExState SequenceParser::Download(ConditionList& conditions) {
  const SeqFirmware fw = ContextFirmware();
  ExState worst = ForEachModuleInTransaction(
      [&](R23xxInfo& info) { return info.PrepareDownload(fw, conditions); }, conditions);
  if (worst >= 2) return worst;
  const Dstring setting = GetSettingName();
  std::vector<STSegment*> expanded;
  {
    // The inner scope closes right after the data pass: the pseudo segments exist while
    // DownloadData runs and are returned before the programs go out.
    PseudoSegments pseudo(GetDbInterface());
    Raise(worst, pseudo.Fetch(setting, conditions));
    if (worst < 2) Raise(worst, ExpandSegments(expanded, conditions));
    if (worst < 2)
      Raise(worst, ForEachModuleInTransaction(
                       [&](R23xxInfo& info) { return info.DownloadData(setting, fw, conditions); },
                       conditions));
  }
  // Runs before the state is tested, so segments opened ahead of a failure are given back too.
  for (STSegment* segment : expanded) GetDbInterface()->PassBack(segment);
  if (worst >= 2) return worst;
  const unsigned mode = syncUsed_ != 0 ? settings_.modeCode : 0;
  Raise(worst, ForEachModuleInTransaction(
                   [&](R23xxInfo& info) {
                     ExState state = info.DownloadProgram(syncUsed_, WaveConnectorOf(info),
                                                          mode, settings_.berThreshold,
                                                          settings_.phaseAccuracy, fw, conditions);
                     // The parameters follow a program that this module took with a state below 2.
                     // An early return above keeps the waiting parcel for a later download.
                     if (state < 2 && measurementParameters_->length() != 0)
                       Raise(state, info.SetMeasurementParameters(*measurementParameters_, fw,
                                                                  conditions));
                     return state;
                   },
                   conditions));
  *measurementParameters_ = DataParcel();
  return worst;
}
