// sequenceranalyzer.cpp - the analyzer's sequencer: detect word, expected data, DWORd commands
#include <algorithm>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/patterns/patternbits.h"
#include "serialtester/sequencer/expecteddata.h"
#include "serialtester/sequencer/programsource.h"
#include "serialtester/sequencer/sequencer.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr char kExpectedSystem[] = "S275XA";
constexpr char kCompare[] = "ANA_COMP";
constexpr char kExpected[] = "EDA";
constexpr int kDataPosition = 2;
constexpr int kPrbsPositions[] = {3, 0};
constexpr unsigned long kLongestTimeOutMs = 86400000;
// How far the stored pattern A is rotated from the user's pattern. The mark lives in the segment,
// so a fresh load, which clears the segment, starts again from the user's start.
constexpr char kRotationParameter[] = "_DetectWordRotation";

enum SubCode : int { kTimeOut = 101, kTimeOccurred, kBudget, kElapsed, kEvaluated, kPassed,
                     kOccurrences, kOffset };
enum ErrorDetectMode : unsigned long { kWholePattern = 0, kSingleBit = 1, kBlock = 2 };

std::vector<std::uint8_t> ReadBits(STSegment& segment, std::uint64_t bits) {
  std::vector<std::uint8_t> data((bits + 7) / 8, 0);
  STByteStream& stream = segment.GetByteStream();
  if (stream.setPointer(STByteStream::kRead, 0) == 0) stream.get(data.data(), data.size());
  return data;
}

}  // namespace

LumiSequencerAnalyzer::LumiSequencerAnalyzer(LumiApplication* application, int systemKind,
                                             std::unique_ptr<LumiProgramSource> programs)
    : LumiSequencer(application, LumiFirmwareAccess::kAnalyzer, systemKind, std::move(programs)) {
  ownSegment_ = "_PrbsN_ANALYZER";
}

ExState LumiSequencerAnalyzer::Init(ConditionList& conditions) {
  ExState state = MakeOwnSegment(ownSegment_.c_str(), SegCoding0_X1, conditions);
  if (state < 2) state = std::max(state, MakeOwnSegment(kCompare, SegCoding0_X1, conditions));
  if (state >= 2) return state;
  state = std::max(state, LumiSequencer::Init(conditions));
  return std::max(state, std::max<ExState>(FirmwareAccess().SetPropertyItemCommitted(
                             prNameR2322_KESS_REC_FB, Connector(), DataItem(1ul), conditions), 0));
}

ExState LumiSequencerAnalyzer::ReadPatternState(ConditionList& conditions) {
  ExState state = LumiSequencer::ReadPatternState(conditions);
  unsigned long occurrences = 0;
  const struct {
    const Dstring& property;
    unsigned long& value;
  } reads[] = {
      {prNameS2349_LUMI_SYNC_DETECTWORD_TIMEOUT, timeOut_},
      {prNameS2349_LUMI_SYNC_DETECTWORD_OCCURRENCES, occurrences},
      {prNameLUMI_ERRORDETECT_MODE, errorDetectMode_},
      {prNameLUMI_ERRORDETECT_ELOCATION_BEADDRESS, locationAddress_},
      {prNameLUMI_ERRORDETECT_BLOCK_START, blockStart_},
      {prNameLUMI_ERRORDETECT_BLOCK_BLENGTH, blockLength_},
      {prNameS2349_LUMI_GATE_BURST, gateBurst_},
  };
  for (const auto& read : reads) {
    if (state >= 2) return state;
    state = std::max(state, ReadUInt(read.property, Connector(), read.value, conditions));
  }
  return state;
}

ExState LumiSequencerAnalyzer::BuildProgram(int patternClass, int& blockType, std::uint64_t& rollOut,
                                            std::uint32_t& segmentWords, ConditionList& conditions) {
  if (patternClass == kHardwarePattern) {
    if (gateBurst_ != 0) Programs().AnaPrbsBurstProgram(program_, kPrbsPositions[0], kPrbsPositions[1]);
    else Programs().AnaPrbsProgram(program_, kPrbsPositions[0], kPrbsPositions[1]);
    segmentWords = 1;
    blockType = kPrbsBlock;
    return 0;
  }
  const ExState state = RollOutLength(rollOut, segmentWords, conditions);
  if (state >= 2) return state;
  if (gateBurst_ != 0) Programs().AnaMemoryBurstProgram(program_, segmentWords, kDataPosition, 0);
  else Programs().AnaMemoryProgram(program_, segmentWords, kDataPosition, 0);
  blockType = kPatternA;
  return state;
}

ExState LumiSequencerAnalyzer::PrepareTargets(int blockType, std::uint64_t rollOut,
                                              ConditionList& conditions) {
  rotation_ = 0;
  ExState state = 0;
  if (blockType == kPatternA) state = FindDetectWord(conditions);
  return std::max(state, PrepareExpectedData(blockType, rollOut, conditions));
}

ExState LumiSequencerAnalyzer::FindDetectWord(ConditionList& conditions) {
  STSegment& pattern = *segments_[kPatA];
  const std::uint64_t bits = std::uint64_t{pattern.GetLength()} * pattern.GetCoding_bitsUsed();
  const std::vector<std::uint8_t> data = ReadBits(pattern, bits);
  unsigned long stored = 0;
  if (pattern.GetParameter(STCString(kRotationParameter), stored) != 0 || stored >= bits) stored = 0;
  rotation_ = stored;
  const LumiDetectWord found = FindLumiDetectWord(data.data(), bits, timeOut_, PortableGetTickCount);
  if (found.occurrences == 0) return 0;
  unsigned long numbers[4];
  LumiDetectWordNumbers(found.word, numbers);
  detectWord_.length(0);
  for (unsigned long number : numbers) detectWord_.append(DataItem(number));
  // A short pattern is not searched: its statistics stay.
  if (found.evaluated == 0) return 0;
  search_ = found;
  ExState state = 0;
  if (found.timedOut)
    state = ReportCondition(conditions, "LUMI_APP_WORKER_SEQ__DETECT_WORD_TIME_OUT", found.elapsedMs, timeOut_);
  if (found.offset != 0) {
    // The pattern starts with its detect word from now on.
    const std::vector<std::uint8_t> rotated = CyclicBits(data.data(), bits, found.offset, bits);
    STByteStream& stream = pattern.GetByteStream();
    stream.setPointer(STByteStream::kWrite, 0);
    stream.put(rotated.data(), rotated.size());
    rotation_ = (rotation_ + found.offset) % bits;
    pattern.SetParameter(STCString(kRotationParameter), static_cast<unsigned long>(rotation_));
    state = std::max(state, Database().SaveObject(&pattern, conditions, 1));
  }
  LumiFirmwareAccess& access = FirmwareAccess();
  state = std::max(state, std::max<ExState>(access.SetPropertyItemCommitted(
      prNameS2349_LUMI_SYNC_DETECTWORD_OCCURRENCES, Connector(),
      DataItem(static_cast<unsigned long>(found.occurrences)), conditions), 0));
  state = std::max(state, std::max<ExState>(access.SetPropertyItemCommitted(
      prNameS2349_LUMI_SYNC_DETECTWORD_OFFSET, Connector(),
      DataItem(static_cast<unsigned long>(found.offset)), conditions), 0));
  return state;
}

ExState LumiSequencerAnalyzer::PrepareExpectedData(int blockType, std::uint64_t rollOut,
                                                   ConditionList& conditions) {
  if (ClassOfPattern(PatternSelect()) != kUserPattern || errorDetectMode_ == kWholePattern)
    return RollOut(blockType, rollOut, conditions);
  if (errorDetectMode_ == kSingleBit || errorDetectMode_ == kBlock)
    return RollOutExpectedData(blockType, rollOut, conditions);
  return 0;
}

ExState LumiSequencerAnalyzer::RollOutExpectedData(int blockType, std::uint64_t rollOut,
                                                   ConditionList& conditions) {
  if (segments_[kPatA] == nullptr) return 0;
  KESS_DBInterface& database = Database();
  STSegment* expected = nullptr;
  if (!database.GetObject(kExpected, kExpectedSystem, expected, 1, 0))
    return ReportCondition(conditions, "SEQ_NULL_CREATION", kExpected);
  if (errorDetectMode_ == kBlock) BuildExpectedSegment(*expected, blockStart_, blockLength_);
  else BuildExpectedSegment(*expected, locationAddress_, 1);
  STSegment* pattern = segments_[kPatA];
  segments_[kPatA] = expected;
  const ExState state = RollOut(blockType, rollOut, conditions);
  segments_[kPatA] = pattern;
  database.PassBack(expected);
  return state;
}

void LumiSequencerAnalyzer::BuildExpectedSegment(STSegment& expected, std::uint64_t address,
                                                 std::uint64_t count) {
  STSegment& pattern = *segments_[kPatA];
  const std::uint64_t words = pattern.GetLength();
  const std::uint64_t bits = words * pattern.GetCoding_bitsUsed();
  expected.SetLength(pattern.GetLength());
  expected.SetWidth(pattern.GetWidth());
  expected.SetSemantic(pattern.GetSemantic());
  expected.SetCoding(SegCoding0_x1);
  const std::vector<std::uint8_t> data = ReadBits(pattern, bits);
  const std::vector<std::uint8_t> out = BuildLumiExpectedData(
      data.data(), bits, words, expected.GetCoding_bitsUsed(), address, count, rotation_);
  STByteStream& stream = expected.GetByteStream();
  stream.reset();
  stream.put(out.data(), out.size());
}

ExState LumiSequencerAnalyzer::DownloadDetectWord(ConditionList& conditions) {
  if (!Regenerating()) return 0;
  LumiFirmwareAccess& access = FirmwareAccess();
  ExState state = 0;
  if (detectWord_.length() > 0) {
    state = access.BeginTransaction(conditions);
    if (state < 2) {
      state = std::max(state, access.SetPropertyItem(prNameR2308_DETECT_ENABLE, Connector(), DataItem(1ul), conditions));
      if (state < 2) state = std::max(state, access.SetProperty(prNameR2308_DETECT_WORDS, Connector(), detectWord_, conditions));
      state = std::max(state, state < 2 ? access.EndTransaction(conditions) : access.AbortTransaction(conditions));
    }
  } else {
    state = access.SetPropertyItemCommitted(prNameR2308_DETECT_ENABLE, Connector(), DataItem(0ul), conditions);
  }
  detectWord_.length(0);
  return std::max<ExState>(state, 0);
}

ExState LumiSequencerAnalyzer::Query(LumiTransActionItem& item, DataParcel& answer,
                                     ConditionList& conditions) {
  unsigned long value = 0;
  switch (item.subCode) {
    case kTimeOut: {
      const ExState read = ReadUInt(prNameS2349_LUMI_SYNC_DETECTWORD_TIMEOUT, Connector(), timeOut_, conditions);
      if (read >= 2) return read;
      value = timeOut_;
      break;
    }
    case kTimeOccurred: value = search_.earlyStop ? 1 : 0; break;
    case kBudget: value = search_.budgetMs; break;
    case kElapsed: value = search_.elapsedMs; break;
    case kEvaluated: value = static_cast<unsigned long>(search_.evaluated); break;
    case kPassed: value = static_cast<unsigned long>(search_.passed); break;
    case kOccurrences: {
      const ExState read = ReadUInt(prNameS2349_LUMI_SYNC_DETECTWORD_OCCURRENCES, Connector(), value, conditions);
      if (read >= 2) return read;
      break;
    }
    case kOffset: value = static_cast<unsigned long>(search_.offset); break;
    default: return 0;
  }
  answer.append(DataItem(value));
  return 0;
}

ExState LumiSequencerAnalyzer::Check(LumiTransActionItem& item, ConditionList& conditions) {
  if (item.subCode != kTimeOut || item.parameters.length() == 0) return 0;
  unsigned long value = 0;
  if (item.parameters[0].GetValue(value) != 0 || value == 0 || value >= kLongestTimeOutMs) return 0;
  const ExState state = FirmwareAccess().SetPropertyItem(prNameS2349_LUMI_SYNC_DETECTWORD_TIMEOUT,
                                                         Connector(), DataItem(value), conditions);
  if (state < 2) timeOut_ = value;
  return state;
}
