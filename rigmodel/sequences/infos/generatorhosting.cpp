// generatorhosting.cpp - data module infos that forward the parser's steps to their generators
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "hwengine/exportednames.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqemission.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned long kAutoPolarity = 65536;
constexpr unsigned kDataExtraSteps = 5;

// The mode code the module's synchronisation data carries.
unsigned long SyncModeCode(unsigned mode, bool hardwarePrbs) {
  switch (mode) {
    case 1: return 4;
    case 2: return hardwarePrbs ? 0 : 2;
    case 3: return hardwarePrbs ? 1 : 3;
    default: return 11;
  }
}

void AppendPins(DataParcel& data, const std::vector<unsigned>& pins) {
  data.append(DataItem(static_cast<unsigned long>(pins.size())));
  for (unsigned f = 0; f < R23x8aInfo::kMaxPinFields; ++f)
    data.append(DataItem(static_cast<unsigned long>(f < pins.size() ? pins[f] : 0)));
}

}  // namespace

GeneratorHostingInfo::GeneratorHostingInfo(const Dstring& name, unsigned group, unsigned module,
                                           unsigned connectors, unsigned portGroups,
                                           unsigned split, int prbsCapability)
    : R23x8aInfo(name, group, module, connectors, portGroups, split, prbsCapability) {}

GeneratorHostingInfo::~GeneratorHostingInfo() = default;

void GeneratorHostingInfo::Reset() {
  R23x8aInfo::Reset();
  for (auto& generator : generators_) generator->ResetProgram();
  syncData_ = DataParcel();
}

void GeneratorHostingInfo::CloseBlock() {
  for (unsigned g = 0; g < portGroups_; ++g) generators_[g]->BeginBlock();
}

void GeneratorHostingInfo::SyncTiming(unsigned group, unsigned words, double berThreshold,
                                      double ratio, double (&timing)[3]) const {
  unsigned largest = 1;
  for (unsigned c = first_[group]; c < end_[group]; ++c) largest = std::max(largest, connectors_[c].mux);
  const double h = berThreshold > 0.00001 ? berThreshold * 1000000 : 10;
  timing[0] = h / berThreshold;
  timing[1] = h / berThreshold / ratio + 2.0 * words * largest;
  timing[2] = h + 1;
}

ExState GeneratorHostingInfo::EmitBlock(const SeqBlockEmission& block, ConditionList& conditions) {
  DataParcel data;
  double largest[3] = {0, 0, 0};
  std::vector<unsigned> pins;
  unsigned long lastValue = 0;
  unsigned long lastMode = 0;
  bool firstSync = true;
  const unsigned long polarity = block.autoPolarity != 0 ? kAutoPolarity : 0;
  for (unsigned g = 0; g < portGroups_; ++g) {
    const unsigned c = first_[g];
    const unsigned f = GetFrontEndIndex(c);
    DataBlockSettings settings = block.data;
    settings.participation = block.takesPart[g];
    settings.firstGenerator = SyncBlockPerGroup() || firstSync ? 1 : 0;
    settings.select[0] = static_cast<int>(groups_[g].currentIndex);
    settings.preDelay[0] = GetBitSyncClocks(GetConnectorMux(c), block.width[f],
                                            block.hardwarePrbs[f] != 0, block.degree[f]);
    if (GetModuleKind() == kKindR2396a && f + 1 < 4)
      settings.preDelay[1] = GetBitSyncClocks(GetConnectorMux(c + 1), block.width[f + 1],
                                              block.hardwarePrbs[f + 1] != 0, block.degree[f + 1]);
    int value = 0;
    generators_[g]->AddBlock(settings, value);
    if (block.takesPart[g] == 0) continue;
    firstSync = false;
    double timing[3];
    SyncTiming(g, block.blockWords, block.berThreshold, block.smallestRatio, timing);
    bool hardware = false;
    const unsigned lastFrontEnd = end_[g] > c ? GetFrontEndIndex(end_[g] - 1) : f;
    for (unsigned e = f; e <= lastFrontEnd && e < 4; ++e) hardware = hardware || block.hardwarePrbs[e] != 0;
    const unsigned long mode = SyncModeCode(block.mode, hardware);
    if (SyncBlockPerGroup()) {
      std::vector<unsigned> groupPins;
      for (unsigned k = c; k < end_[g]; ++k) groupPins.push_back(connectors_[k].biosPin);
      if (groupPins.size() > kMaxPinFields)
        return ReportCondition(conditions, "SEQ_SYNC_TOO_MANY_PINS", GroupIndex() + 1,
                               ModuleIndex() + 1, g + 1,
                               static_cast<unsigned long>(groupPins.size()), kMaxPinFields);
      for (double t : timing) data.append(DataItem(t));
      AppendPins(data, groupPins);
      for (unsigned long number : {static_cast<unsigned long>(value), mode, polarity})
        data.append(DataItem(number));
      continue;
    }
    for (int i = 0; i < 3; ++i) largest[i] = std::max(largest[i], timing[i]);
    for (unsigned k = c; k < end_[g]; ++k)
      if (connectors_[k].used != 0) pins.push_back(connectors_[k].biosPin);
    if (pins.size() > kMaxPinFields)
      return ReportCondition(conditions, "SEQ_SYNC_TOO_MANY_PINS", GroupIndex() + 1,
                             ModuleIndex() + 1, g + 1, static_cast<unsigned long>(pins.size()),
                             kMaxPinFields);
    lastValue = static_cast<unsigned long>(value);
    lastMode = mode;
  }
  if (!pins.empty()) {
    for (double t : largest) data.append(DataItem(t));
    AppendPins(data, pins);
    for (unsigned long number : {lastValue, lastMode, polarity}) data.append(DataItem(number));
  }
  for (unsigned long i = 0; i < data.length(); ++i) syncData_.append(data[i]);
  return 0;
}

void GeneratorHostingInfo::MarkInfiniteLoop2() {
  for (unsigned g = 0; g < portGroups_; ++g) generators_[g]->RememberLoopStart();
}

void GeneratorHostingInfo::RecordBlockLabel(const Dstring& label, int reaction) {
  for (unsigned g = 0; g < portGroups_; ++g) generators_[g]->LinkBlock(label, reaction);
}

void GeneratorHostingInfo::EndLoop(unsigned level, unsigned count, unsigned loopLevels) {
  for (unsigned g = 0; g < portGroups_; ++g) {
    DataSequencerGeneration& generator = *generators_[g];
    if (level == 1 && count != 1) generator.CloseCountedLoop();
    else if (level == 2 && count == kInfiniteCount) generator.CloseInfiniteLoop();
    else if (level >= 2 && level <= 5 && count != 1)
      generator.CloseLoopByJump(static_cast<int>(level), static_cast<int>(loopLevels));
  }
}

void GeneratorHostingInfo::PrepareSequenceEnd(int receive, const SeqEventTable& table) {
  for (unsigned g = 0; g < portGroups_; ++g)
    generators_[g]->SetFeedbackLineModes(receive, AnalyzerFlagOfGroup(g), table);
}

void GeneratorHostingInfo::SetEventSource(unsigned connector, int event) {
  if (connector < connectors_.size()) generators_[GeneratorOfConnector(connector)]->SetErrorLineMode(event);
}

ExState GeneratorHostingInfo::EndSequence(const SeqSequenceEnd& end, ConditionList&) {
  for (unsigned g = 0; g < portGroups_; ++g) {
    DataFinishSettings settings = end.data;
    settings.wave = end.receiveMode == paramKessRecModeWave && end.waveConnector >= first_[g] &&
                    end.waveConnector < end_[g];
    generators_[g]->FinishProgram(settings);
  }
  return 0;
}

ExState GeneratorHostingInfo::CheckGenerators(ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned g = 0; g < portGroups_; ++g) Raise(worst, generators_[g]->CheckStateCount(conditions));
  return worst;
}

ExState GeneratorHostingInfo::DownloadCompact(unsigned, float berThreshold, float accuracy,
                                              SeqFirmware fw, ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned g = 0; g < portGroups_; ++g)
    Raise(worst, DownloadGroupProgram(g, *generators_[g], fw, conditions));
  if (syncData_.length() == 0) return worst;
  return Raise(worst, SetValue(prName_UniBackSyncParams, ConnectorPin(0),
                               SyncParameters(berThreshold, accuracy), fw, conditions));
}

DataParcel GeneratorHostingInfo::SyncParameters(float berThreshold, float accuracy) const {
  DataParcel value;
  for (unsigned long number : {0ul, 3ul, 2ul, 1ul}) value.append(DataItem(number));
  for (float number : {berThreshold, berThreshold, -0.75f, 0.75f, accuracy, 0.0f, 0.0f, 0.0f})
    value.append(DataItem(number));
  for (unsigned long i = 0; i < syncData_.length(); ++i) value.append(syncData_[i]);
  return value;
}

R231xaInfo::R231xaInfo(const Dstring& name, unsigned group, unsigned module, unsigned connectors,
                       int prbsCapability, int speedClass)
    : GeneratorHostingInfo(name, group, module, connectors, connectors, 1, prbsCapability),
      speedClass_(speedClass) {
  for (auto& generator : generators_) generator = std::make_unique<R231xaSequenceGeneration>();
}

ExState R231xaInfo::ReadSetup(unsigned muxFactor, unsigned steps, bool clockSource, bool receive,
                              SeqFirmware fw, ConditionList& conditions) {
  ExState worst = SetValue(prNameSingleSteps, Name(),
                           UnsignedParcel(clockSource ? steps + kDataExtraSteps : 0), fw, conditions);
  return Raise(worst, R23x8aInfo::ReadSetup(muxFactor, steps, clockSource, receive, fw, conditions));
}

void R231xaInfo::BeginSequence(int) {
  for (unsigned g = 0; g < portGroups_; ++g)
    static_cast<R231xaSequenceGeneration&>(*generators_[g]).StartProgram(speedClass_, 1);
}

unsigned R231xaInfo::GeneratorOfConnector(unsigned connector) const {
  return std::min(GetFrontEndIndex(connector), 1u);
}

R2396aInfo::R2396aInfo(const Dstring& name, unsigned group, unsigned module, unsigned connectors,
                       unsigned split)
    : GeneratorHostingInfo(name, group, module, connectors, 2, split, 1) {
  for (auto& generator : generators_) generator = std::make_unique<R2396aSequenceGeneration>();
}

void R2396aInfo::BeginSequence(int eventsFlag) {
  for (unsigned g = 0; g < portGroups_; ++g)
    static_cast<R2396aSequenceGeneration&>(*generators_[g]).StartProgram(eventsFlag, 1);
}

unsigned R2396aInfo::GetBitSyncClocks(unsigned, unsigned, bool hardwarePrbs, unsigned degree) const {
  return hardwarePrbs ? degree + 1 : 0;
}

int R2396aInfo::AnalyzerFlagOfGroup(unsigned group) const {
  for (unsigned c = first_[group]; c < end_[group]; ++c)
    if (AnalyzerInSync(GetFrontEndIndex(c)) != 0) return 1;
  return 0;
}
