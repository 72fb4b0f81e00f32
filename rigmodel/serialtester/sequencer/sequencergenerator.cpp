// sequencergenerator.cpp - the generator's sequencer: its segment and the program choice
#include <algorithm>

#include "hwengine/exportednames.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/sequencer/programsource.h"
#include "serialtester/sequencer/sequencer.h"
#include "settingsdb/segconstants.h"

namespace {

// Chooses and generates the sequencer program that the generator plays. Init creates the
// generator's own segment ahead of the base class's setup. ReadPatternState copies pattern and
// trigger properties into members, and BuildProgram turns these into program_ and a block type.
// The properties have to be read first, since AlternateChoice decides from the stored values
// alone. A state of 2 or more ends a sequence of steps early; a lower one is carried along as the
// maximum.
constexpr char kTriggerPort[] = "PG Trigger Out";
// Segment positions in the name list that the programs load.
constexpr int kFirstData = 2, kSecondData = 3;

}  // namespace

LumiSequencerGenerator::LumiSequencerGenerator(LumiApplication* application, int systemKind,
                                               std::unique_ptr<LumiProgramSource> programs)
    : LumiSequencer(application, LumiFirmwareAccess::kGenerator, systemKind, std::move(programs)) {
  ownSegment_ = "_PrbsN_GENERATOR";
}

ExState LumiSequencerGenerator::Init(ConditionList& conditions) {
  const ExState own = MakeOwnSegment(ownSegment_.c_str(), SegCoding01, conditions);
  if (own >= 2) return own;
  return std::max(own, LumiSequencer::Init(conditions));
}

ExState LumiSequencerGenerator::ReadPatternState(ConditionList& conditions) {
  ExState state = LumiSequencer::ReadPatternState(conditions);
  // Each row binds a property and its port to the member that receives the value, so one loop
  // serves all reads. A new setting needs only a row here.
  const struct {
    const Dstring& property;
    const char* port;
    unsigned long& value;
  } reads[] = {
      {prNameLUMI_PATTERN_ALTERNATE_FLAG, Connector(), alternate_},
      {prNameLUMI_PATTERN_APCHANGE_MODE, Connector(), changeMode_},
      {prNameLUMI_PATTERN_APCHANGE_SELECT, Connector(), changeSelect_},
      {prNameLUMI_PATTERN_APCHANGE_SOURCE, Connector(), changeSource_},
      {prNameLUMI_TRIGGER_APATTERN, kTriggerPort, triggerAlternate_},
      {prNameS2346_LUMI_TRIGGER_MODE, kTriggerPort, triggerMode_},
  };
  for (const auto& read : reads) {
    // Tested before each read, so a failure in the base class skips the whole table. Members of
    // rows not reached keep their earlier values.
    if (state >= 2) return state;
    state = std::max(state, ReadUInt(read.property, read.port, read.value, conditions));
  }
  return state;
}

int LumiSequencerGenerator::AlternateChoice(std::uint32_t n) {
  // t is 0 only for trigger mode 1 with an alternate trigger value of 0; any other pair gives 1.
  const int t = triggerMode_ == 1 && triggerAlternate_ == 0 ? 0 : 1;
  // A local program starts empty, so a combination that no branch handles, such as source 3,
  // replaces program_ with an empty one and returns kNoBlock instead of leaving the previous
  // program in place.
  Dstring program;
  int blockType = kNoBlock;
  if (changeMode_ == 1 || changeMode_ == 3) {
    if (changeSource_ == 0) {
      Programs().GenSwitchedByAuxProgram(program, t, n, kFirstData, kSecondData);
      blockType = kPatternsAB;
    } else if (changeSource_ <= 2) {
      Programs().GenSwitchedByCommandProgram(program, t, n, kFirstData, kSecondData);
      blockType = kPatternsAB;
    }
  } else if (changeMode_ == 0 || changeMode_ == 2) {
    if (changeSource_ == 0) {
      Programs().GenAuxLevelProgram(program, t, n, kFirstData, kSecondData);
      blockType = kPatternsAB;
    } else if (changeSource_ <= 2 && changeSelect_ == 0) {
      Programs().GenMemoryProgram(program, n, kFirstData, t);
      blockType = kPatternA;
    } else if (changeSource_ <= 2 && changeSelect_ == 1) {
      // The B target is then the only data segment, at the first data position.
      Programs().GenMemoryProgram(program, n, kFirstData, 1);
      blockType = kPatternB;
    } else if (changeSource_ <= 2 && changeSelect_ == 2) {
      Programs().GenAlternateProgram(program, t, n, kFirstData, kSecondData);
      blockType = kPatternsAB;
    }
  }
  program_ = program;
  return blockType;
}

ExState LumiSequencerGenerator::BuildProgram(int patternClass, int& blockType, std::uint64_t& rollOut,
                                             std::uint32_t& segmentWords, ConditionList& conditions) {
  // A hardware pattern needs no data segment length: RollOutLength is skipped, rollOut stays as
  // the caller set it and the segment counts as one word.
  if (patternClass == kHardwarePattern) {
    Programs().GenPrbsProgram(program_, 0);
    segmentWords = 1;
    blockType = kPrbsBlock;
    return 0;
  }
  // Sets segmentWords, which both program choices below take as their length, so it must come
  // first. On failure program_ and blockType are left unchanged.
  const ExState state = RollOutLength(rollOut, segmentWords, conditions);
  if (state >= 2) return state;
  if (patternClass == kUserPattern && alternate_ != 0) {
    blockType = AlternateChoice(segmentWords);
    return state;
  }
  Programs().GenMemoryProgram(program_, segmentWords, kFirstData, 1);
  blockType = kPatternA;
  return state;
}
