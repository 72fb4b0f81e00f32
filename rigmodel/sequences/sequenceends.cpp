// sequenceends.cpp - the modules' generators and symbols at the start and end of a compiled sequence
#include "basetypes/conditionlist.h"
#include "compilerun.h"
#include "hwengine/exportednames.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqemission.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// The kinds that take part in the sequence's steps; modules without sequencer data take none.
bool TakesSteps(int kind) { return kind <= kKindS2349a; }

}  // namespace

// Symbols are initialised on each set before its modules are visited, including sets whose modules
// are then skipped for taking no steps. The clock generator list is emptied first, so it holds
// just this run's generators, as plain pointers that own nothing.
void SequenceParser::BeginSequenceOnModules(CompileRun& run) {
  run.reading.clockModules.clear();
  for (const auto& set : moduleSets_) {
    set->InitSymbolsAll();
    for (unsigned m = 0; m < set->Count(); ++m) {
      R23xxInfo& info = set->At(m);
      if (!TakesSteps(info.GetModuleKind())) continue;
      info.BeginSequence(centralClock_);
      if (auto* clock = dynamic_cast<ClockModuleInfo*>(&info))
        run.reading.clockModules.push_back(&clock->Generator());
    }
  }
}

ExState SequenceParser::EndSequenceOnModules(CompileRun& run, ConditionList& conditions) {
  // The END block follows the last block; its instruction follows the last unit's.
  const int endInstruction = static_cast<int>(syncUnits_) + 1;
  // The END structure below carries pointers to this local table and into run, so it is valid only
  // during this call. With 12 units the END instruction is 13.
  std::vector<unsigned> codes = MakeInstructionCodeTable(endInstruction);
  SeqSequenceEnd end;
  end.clock.endBlock = static_cast<int>(blockNumber_) + 1;
  end.clock.events = &run.events;
  end.clock.lines = &run.lines;
  end.clock.errorLineFlag = run.reading.lineInUse ? 1 : 0;
  end.clock.endInstruction = endInstruction;
  end.clock.endDelay = stopLatencyBase_;
  end.clock.codes = &codes;
  end.data.endBlock = end.clock.endBlock;
  end.data.events = centralClock_ != 0 ? 1 : 0;
  end.data.endInstruction = endInstruction;
  end.data.instructions = &codes;
  end.receiveMode = receiveMode_;
  const int receive = receiveMode_ != paramKessRecModeCcap && receiveMode_ != paramKessRecModeEco &&
                      receiveMode_ != paramKessRecModeWave;
  ExState worst = 0;
  // Two passes over the same modules: clock kinds first, then the others. The inner loop tests
  // worst, so after a state of 2 or more no further module is ended in either pass.
  for (bool clocks : {true, false}) {
    for (const auto& set : moduleSets_) {
      for (unsigned m = 0; m < set->Count() && worst < 2; ++m) {
        R23xxInfo& info = set->At(m);
        const int kind = info.GetModuleKind();
        if (!TakesSteps(kind) || IsClockKind(kind) != clocks) continue;
        // With a central clock, a data module is prepared and its event sources marked before its
        // own EndSequence.
        if (!clocks && centralClock_ != 0) {
          info.PrepareSequenceEnd(receive, run.lines);
          MarkEventSources(run, info);
        }
        end.waveConnector = WaveConnectorOf(info);
        Raise(worst, info.EndSequence(end, conditions));
      }
    }
  }
  // A failed end leaves before the symbols are finished. Below, the memory checks have no early
  // exit, so one module's error doesn't hide the next one's.
  if (worst >= 2) return worst;
  for (const auto& set : moduleSets_) set->FinishSymbolsAll();
  for (const auto& set : moduleSets_)
    for (unsigned m = 0; m < set->Count(); ++m) Raise(worst, set->At(m).CheckMemory(muxFactor_, conditions));
  return worst;
}
