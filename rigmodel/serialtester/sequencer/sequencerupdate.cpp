// sequencerupdate.cpp - the application's update of both modules' sequencers
#include <algorithm>

#include "rigmodel/lumiapplication.h"
#include "serialtester/modules/module.h"
#include "serialtester/patterns/pattern.h"
#include "serialtester/sequencer/sequencer.h"

// Brings both modules' patterns and sequencer programs up to date, with either module's worker
// allowed to be null. PreparePatternWorkers makes the two patterns partners and loads each
// selection; UpdateSequencers generates both programs before it writes anything, then writes
// command, detect word, data and program in that order. The highest state met is returned.
ExState LumiApplication::PreparePatternWorkers(ConditionList& conditions) {
  LumiPattern* generator = generator_->Pattern();
  LumiPattern* analyzer = analyzer_->Pattern();
  if (generator != nullptr && analyzer != nullptr) {
    generator->SetPartner(analyzer);
    analyzer->SetPartner(generator);
  }
  // The sequencers play the module pattern segments: each module's selection is loaded into its
  // segment before the first programs are made.
  ExState worst = 0;
  for (LumiPattern* pattern : {generator, analyzer}) {
    if (pattern == nullptr) continue;
    worst = std::max(worst, pattern->ReadProperties(conditions));
    if (worst < 2) worst = std::max(worst, pattern->LoadSelectedPattern(conditions));
    if (worst >= 2) return worst;
  }
  return worst;
}

ExState LumiApplication::UpdateSequencers(int start, ConditionList& conditions) {
  LumiSequencer* generator = generator_->Sequencer();
  auto* analyzer = static_cast<LumiSequencerAnalyzer*>(analyzer_->Sequencer());
  ExState worst = 0;
  for (LumiSequencer* sequencer : {generator, static_cast<LumiSequencer*>(analyzer)}) {
    if (sequencer == nullptr) continue;
    // A negative state from Generate counts as 0, so only positive states reach the result.
    worst = std::max(worst, std::max<ExState>(sequencer->Generate(start, conditions), 0));
    // Nothing has been written yet at this point. Both sequencers release their segments,
    // including the one that generated without error.
    if (worst >= 2) {
      if (generator != nullptr) generator->ReleaseSegments();
      if (analyzer != nullptr) analyzer->ReleaseSegments();
      return worst;
    }
  }
  // Each write acts only for a sequencer whose program changed.
  const auto inTransaction = [&](ExState (LumiSequencer::*write)(ConditionList&)) {
    // When the transaction can't begin, neither write runs and there is nothing to end or abort.
    ExState state = access_.BeginTransaction(conditions);
    if (state < 2) {
      if (generator != nullptr) state = std::max(state, (generator->*write)(conditions));
      if (analyzer != nullptr) state = std::max(state, (analyzer->*write)(conditions));
      // The state gathered from both writes decides: 0 or 1 ends the transaction, 2 or more aborts
      // it, so the two modules' writes stand or fall together.
      state = std::max(state, state < 2 ? access_.EndTransaction(conditions, 0) : access_.AbortTransaction(conditions));
    }
    worst = std::max(worst, state);
  };
  // A failed step does not stop the later ones; worst keeps its state for the return value.
  inTransaction(&LumiSequencer::WriteUserCommand);
  if (analyzer != nullptr) worst = std::max(worst, analyzer->DownloadDetectWord(conditions));
  inTransaction(&LumiSequencer::WriteData);
  inTransaction(&LumiSequencer::WriteProgram);
  if (generator != nullptr) generator->ReleaseSegments();
  if (analyzer != nullptr) analyzer->ReleaseSegments();
  return worst;
}
