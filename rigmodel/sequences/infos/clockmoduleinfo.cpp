// clockmoduleinfo.cpp - the clock modules' info: set-up writes and their generator's program
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqemission.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Forwards the compile steps of a sequence to a clock generator and writes the finished program to
// the module. The constructor picks the generator by module kind, and the other methods use it
// without asking the kind again. Blocks, labels, loops and events gather in generator_ until
// DownloadData builds one image from them, so EndSequence has to come before the download and
// Reset before a new sequence.
constexpr unsigned long kReceiveCommand = 65555;
constexpr unsigned long kNoReceiveCommand = 65556;
constexpr unsigned kClockExtraSteps = 5;

}  // namespace

ClockModuleInfo::ClockModuleInfo(int kind, const Dstring& groupName, unsigned group,
                                 unsigned module)
    : R23xxInfo(groupName, group, module),
      kind_(kind),
      generator_(kind == kKindR2353a ? std::make_unique<R2353aSequenceGeneration>()
                                     : std::make_unique<R2350bSequenceGeneration>()) {}

ClockModuleInfo::~ClockModuleInfo() = default;

ExState ClockModuleInfo::ReadSetup(unsigned muxFactor, unsigned steps, bool, bool receive,
                                   SeqFirmware fw, ConditionList& conditions) {
  // The extra steps are added before the multiplication: 100 steps at a mux factor of 16 give (100
  // + 5) * 16 = 1680.
  ExState worst = SetValue(prNameSingleSteps, Name(),
                           UnsignedParcel((steps + kClockExtraSteps) * static_cast<unsigned long>(muxFactor)),
                           fw, conditions);
  // Only the first clock group's module takes the receive command.
  if (GroupIndex() == 0)
    Raise(worst, SetValue(prName_USR_CMD, Name(),
                          UnsignedParcel(receive ? kReceiveCommand : kNoReceiveCommand), fw,
                          conditions));
  return worst;
}

void ClockModuleInfo::Reset() { generator_->Reset(); }

// The memory argument is not used; the generator checks its number of states instead.
ExState ClockModuleInfo::CheckMemory(unsigned, ConditionList& conditions) {
  return generator_->CheckStates(conditions);
}

ExState ClockModuleInfo::DownloadData(const Dstring&, SeqFirmware fw, ConditionList& conditions) {
  const Dstring image = generator_->BuildImage();
  DataParcel value;
  value.append(DataItem(image));
  // The state of this write is the result of the method. The dump that follows happens whether or
  // not the write succeeded.
  const ExState state = SetValue(prNameR23XX_SEQ_COMPACT, Name(), value, fw, conditions);
  generator_->DumpToFile(static_cast<int>(GroupIndex()), static_cast<int>(ModuleIndex()), 0, image);
  return state;
}

void ClockModuleInfo::BeginSequence(int) { generator_->BeginSequence(); }

// The generator is told of a block boundary by beginning a block, so closing one maps to
// BeginBlock.
void ClockModuleInfo::CloseBlock() { generator_->BeginBlock(); }

ExState ClockModuleInfo::EmitBlock(const SeqBlockEmission& block, ConditionList&) {
  generator_->AddBlock(block.clock);
  // The mark follows AddBlock, so that the block's clock has been handed over first.
  if (block.clockMark) generator_->MarkInfiniteLoop(block.markTrigger, block.markEcl[0], block.markEcl[1]);
  return 0;
}

void ClockModuleInfo::RecordBlockLabel(const Dstring& label, int) { generator_->LinkBlock(label); }

void ClockModuleInfo::EndLoop(unsigned level, unsigned count, unsigned loopLevels) {
  // A loop that runs once needs no jump back and is left out. Other counts are not passed on, just
  // the level and the number of levels.
  if (count != 1) generator_->EndLoop(static_cast<int>(level), static_cast<int>(loopLevels));
}

ExState ClockModuleInfo::DefineEvent(int event, const Dstring& command, const Dstring& pod,
                                     const Dstring& triggerLines, int errorLine, int inverted,
                                     ConditionList& conditions) {
  return generator_->AddEvent(event, command, pod, triggerLines, errorLine, inverted, conditions);
}

ExState ClockModuleInfo::EndSequence(const SeqSequenceEnd& end, ConditionList& conditions) {
  return generator_->Finish(end.clock, conditions);
}
