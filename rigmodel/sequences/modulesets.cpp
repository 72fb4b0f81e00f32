// modulesets.cpp - module sets, clock-module programming, default texts and analyzer queries
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "kessport.h"
#include "kessterminal.h"
#include "parser/chanlist.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "sequencerules.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// The list of :MEASurement:PARameters: a message brings it as one expression text, read here
// into its numbers; a parcel of numbers is taken as it is.
ExState ReadParameterList(const DataParcel& values, DataParcel& numbers,
                          ConditionList& conditions) {
  if (values.length() != 1 || values[0].ValueType() != DIstringT) {
    numbers = values;
    return 0;
  }
  Dstring text;
  values[0].GetValue(text);
  ParserExpression reader(text, conditions);
  return reader.Parse(numbers) == 0 ? 0 : 2;
}

constexpr unsigned kDefaultStopLatency = 22;
constexpr unsigned kDataStopLatency = 45;
constexpr unsigned kInstructionSignal = 4;
constexpr unsigned kStartStopSignal = 6;
constexpr unsigned long kMasterFeedback = 65535;
constexpr unsigned long kSlaveFeedback = 63;
constexpr unsigned kDefaultBlock = 80;
constexpr unsigned kShortestLatency = 4;
constexpr unsigned long kStartStopFromInput = 2;

// The R2311A group: data modules with their own synchronisation behaviour.
bool InR2311Group(int kind) { return kind >= kKindR2311a && kind <= kKindS2349a && kind != 8; }

unsigned long ParcelNumber(const DataParcel& value, unsigned long fallback) {
  double number = 0;
  return FirstNumber(value, number) ? static_cast<unsigned long>(number) : fallback;
}

}  // namespace

SeqFirmware ContextFirmware() {
  return SeqFirmware{*KessAdmTransActionHdlg::GetFirmwareInterface(),
                     KessAdmTransActionHdlg::GetSessionId()};
}

ClockGroupInfo& SequenceParser::AppendModuleSet() {
  moduleSets_.push_back(std::make_unique<ClockGroupInfo>());
  return *moduleSets_.back();
}

ExState SequenceParser::BuildModuleSets(ConditionList& conditions) {
  SetSequenceChanged();
  // The sets describe the modules present now: the central clock is looked for afresh.
  loopLevel_ = 0;
  centralClock_ = 0;
  hasDataModules_ = hasR2311Group_ = 0;
  moduleSets_.clear();
  analyzerSync_.clear();
  syncAnalyzerPin_ = sweepAnalyzerPin_ = systemPin_ = "";
  delaySweep_ = 0;
  syncAvailable_ = 0;
  instructionLength_ = instructionReserve_ = 0;
  stopLatencyBase_ = kDefaultStopLatency;

  ExState worst = 0;
  KessConfiguration* configuration = GetConfiguration();
  const unsigned groups = configuration != nullptr ? configuration->GetEntryCount() : 0;
  for (unsigned g = 0; g < groups; ++g) {
    AppendModuleSet();
    if (systemPin_.length() == 0) systemPin_ = configuration->GetEntryString(g, 0);
    ExState groupState = 0;
    for (unsigned m = 0; m < configuration->GetEntryData(g) && groupState < 2; ++m)
      Raise(groupState, AddModule(g, m, conditions));
    Raise(worst, groupState);
  }
  // Without a central clock module the default texts assume a factor of 4.
  unsigned textFactor = 4;
  Raise(worst, ProgramModules(textFactor, conditions));
  WriteDefaultTexts(textFactor);
  EmptyParsedLists();
  return worst;
}

ExState SequenceParser::AddModule(unsigned group, unsigned module, ConditionList& conditions) {
  KessConfiguration& configuration = *GetConfiguration();
  const Dstring type = configuration.GetModuleTypeText(group, module);
  const int kind = ModuleKindOfType(type);
  const Dstring pin = SeqPinName(group + 1, module + 1, 1);
  ClockGroupInfo& set = *moduleSets_.back();
  const unsigned connectors = configuration.GetConnectorCount(group, module);
  if (IsClockKind(kind)) {
    centralClock_ = 1;
    set.Append(MakeModuleInfo(type, configuration.GetEntryString(group, 0), group, module,
                              connectors, connectors, conditions));
    return 0;
  }
  if (kind == kKindNoData) {
    set.Append(MakeModuleInfo(type, pin, group, module, 0, 0, conditions));
    return 0;
  }
  ExState worst = 0;
  // The R2396A's port groups split after its first two front ends.
  unsigned split = connectors;
  if (kind == kKindR2396a) {
    DataParcel first;
    Raise(worst, GetProperty(prName_NrOfCons, pin, first, conditions));
    if (worst >= 2) return worst;
    const unsigned firstSize = static_cast<unsigned>(ParcelNumber(first, 0));
    DataParcel second;
    Raise(worst, GetProperty(prName_NrOfCons, SeqPinName(group + 1, module + 1, firstSize + 1),
                             second, conditions));
    if (worst >= 2) return worst;
    split = firstSize + static_cast<unsigned>(ParcelNumber(second, 0));
  }
  std::unique_ptr<R23xxInfo> info =
      MakeModuleInfo(type, pin, group, module, connectors, split, conditions);
  if (!info) return 2;
  auto& data = static_cast<R23x8aInfo&>(*info);
  set.Append(std::move(info));
  Raise(worst, FindRecModeConnector(group, module, kind == kKindR2396a, conditions));
  if (worst >= 2) return worst;
  if (kind != kKindR2396a) {
    hasDataModules_ = 1;
    if (InR2311Group(kind)) hasR2311Group_ = 1;
  }
  stopLatencyBase_ = kDataStopLatency;
  DataParcel instructions;
  Raise(worst, GetProperty(prNameR2308_SEQ_INSTR, pin, instructions, conditions));
  if (worst >= 2) return worst;
  instructionLength_ =
      std::max(instructionLength_, static_cast<unsigned>(instructions.length()));
  Raise(worst, data.ReadConnectorSetup(ContextFirmware(), conditions));
  if (kind == kKindS2346a || kind == kKindS2349a) instructionReserve_ = 2;
  return worst;
}

// The first connector of the module with a receive mode makes synchronisation available;
// the R2396A family also provides the delay-sweep analyzer.
ExState SequenceParser::FindRecModeConnector(unsigned group, unsigned module, bool sweep,
                                             ConditionList& conditions) {
  Dstring& wanted = sweep ? sweepAnalyzerPin_ : syncAnalyzerPin_;
  if (wanted.length() != 0 && syncAvailable_ != 0) return 0;
  const unsigned connectors = GetConfiguration()->GetConnectorCount(group, module);
  for (unsigned c = 1; c <= connectors; ++c) {
    const Dstring pin = SeqPinName(group + 1, module + 1, c);
    int exists = 0;
    const ExState state = ExistProperty(prNameR2322_KESS_REC_MODE, pin, exists, conditions);
    if (state >= 2) return state;
    if (exists == 0) continue;
    if (wanted.length() == 0) wanted = pin;
    if (sweep && syncAnalyzerPin_.length() == 0) syncAnalyzerPin_ = pin;
    syncAvailable_ = 1;
    return state;
  }
  return 0;
}

ExState SequenceParser::ProgramModules(unsigned& textFactor, ConditionList& conditions) {
  const ExState begun = BeginTransaction(conditions);
  if (begun != 3 && begun >= 2) return begun;
  ExState worst = 0;
  for (unsigned g = 0; g < moduleSets_.size(); ++g) {
    const ClockGroupInfo& set = *moduleSets_[g];
    for (unsigned m = 0; m < set.Count(); ++m) {
      const int kind = set.At(m).GetModuleKind();
      if (IsClockKind(kind)) {
        Raise(worst, ProgramClockModule(g, m, textFactor, conditions));
      } else if (m == 0) {
        Raise(worst, ReportCondition(conditions, "SEQ_DATAMOD_0"));
      } else if (kind == kKindR2396a || IsPlainDataKind(kind)) {
        Raise(worst, ProgramDataModule(set.At(m), conditions));
      }
    }
  }
  if (begun != 3) Raise(worst, EndTransaction(VcRcNewRecord, conditions));
  return worst;
}

ExState SequenceParser::ProgramClockModule(unsigned group, unsigned module, unsigned& textFactor,
                                           ConditionList& conditions) {
  if (module != 0) return ReportCondition(conditions, "SEQ_CLKMOD_NOT_0");
  KessConfiguration& configuration = *GetConfiguration();
  const Dstring& system = configuration.GetEntryString(group, 0);
  ExState worst = 0;
  auto set = [&](const char* property, const Dstring& signal, unsigned long value) {
    DataParcel parcel = UnsignedParcel(value);
    Raise(worst, SetProperty(property, signal, parcel, conditions));
  };
  if (group > 0) {
    set(prNameR2350_CLK_MODE, system, 2);
    set(prNameTheMaster, system, 0);
    set(prNameR2350_FB_ENABLE, system, kSlaveFeedback);
    if (loopLevel_ != 5) Raise(worst, ReportCondition(conditions, "SEQ_CENTRAL_SLAVE_COMBO"));
  } else {
    loopLevel_ = 5;
    centralClock_ = 1;
    DataParcel factor;
    Raise(worst, GetProperty(prNameR23XX_SYS_MUX, system, factor, conditions));
    textFactor = static_cast<unsigned>(ParcelNumber(factor, textFactor));
    set(prNameR2350_CLK_MODE, system, moduleSets_.size() > 1 ? 1 : 0);
    set(prNameTheMaster, system, 1);
    set(prNameR2350_FB_ENABLE, system, kMasterFeedback);
  }
  // Every clock group lists at least seven signals.
  set(prNameR2350_ECL_ENABLE, configuration.GetEntryString(group, kEventSignal), 1);
  if (instructionLength_ != 0) {
    // The latency covers the instruction list, and never less than the clock module's
    // shortest latency.
    set(prNameR2350_INSTR_LAT, configuration.GetEntryString(group, kInstructionSignal),
        std::max(instructionLength_, kShortestLatency));
  }
  return worst;
}

ExState SequenceParser::ProgramDataModule(const R23xxInfo& info, ConditionList& conditions) {
  if (info.GetModuleKind() != kKindR2396a && centralClock_ == 0)
    return ReportCondition(conditions, "SEQ_GIGA_NOT_CONTROLED_BY_CENTRAL");
  const Dstring& pin = info.Name();
  ExState worst = 0;
  if (info.GetModuleKind() == kKindR2396a) {
    DataParcel terminate = UnsignedParcel(1);
    if (Raise(worst, SetProperty(prNameR23x8_ECL_TRIG_TERM, pin, terminate, conditions)) >= 2)
      return worst;
  }
  DataParcel empty;
  for (unsigned i = 0; i < instructionLength_; ++i) empty.append(DataItem(0ul));
  if (Raise(worst, SetProperty(prNameR2308_SEQ_INSTR, pin, empty, conditions)) >= 2) return worst;
  DataParcel latency = UnsignedParcel(stopLatencyBase_ + instructionLength_);
  return Raise(worst, SetProperty(prNameR23x8_SEQ_STOP_LATENCY, pin, latency, conditions));
}

Dstring SequenceParser::DefaultEvents() const {
  if (centralClock_ == 0) return Dstring("()");
  Dstring text("(3.0");
  for (int e = 0; e < 10; ++e) text += ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
  text += ")";
  return text;
}

Dstring SequenceParser::DefaultSequence(unsigned loopLevel, unsigned factor) {
  // A factor of 0 reads as 1.
  factor = std::max(factor, 1u);
  const unsigned block = kDefaultBlock % factor == 0 ? kDefaultBlock : 2 * factor;
  Dstring text;
  text.sprintf("(3.0,'',(LOOP%u,0,INF,'00',(BLOCK,0,%u,0,'00',())))", loopLevel, block);
  return text;
}

void SequenceParser::WriteDefaultTexts(unsigned factor) {
  eventsText_ = DefaultEvents();
  sequenceText_ = DefaultSequence(loopLevel_, factor);
}

void SequenceParser::RecheckAnalyzerSettings() {
  ConditionList discarded;
  if (syncUsed_ != 0 && sweepAnalyzerPin_.length() != 0) {
    DataParcel value;
    GetProperty(prName_REC_DEL_SWEEP_AVA, sweepAnalyzerPin_, value, discarded);
    const unsigned long sweep = ParcelNumber(value, 0);
    if (sweep == 0 && delaySweep_ != 0) SetSequenceChanged();
    delaySweep_ = sweep;
  }
  if (systemPin_.length() == 0) return;
  DataParcel factor;
  GetNewValueOfProperty(prNameR23XX_SYS_MUX, systemPin_, factor, discarded);
  if (ParcelNumber(factor, muxFactor_) != muxFactor_) SetSequenceChanged();
}

ExState SequenceParser::PrepareCompile(ConditionList& conditions) {
  DataParcel factor;
  ExState worst = GetProperty(prNameR23XX_SYS_MUX, systemPin_, factor, conditions);
  if (worst >= 2) return worst;
  muxFactor_ = static_cast<unsigned>(ParcelNumber(factor, muxFactor_));
  DataParcel period;
  if (Raise(worst, GetProperty(prNameR23XX_SYS_PERIOD, systemPin_, period, conditions)) >= 2)
    return worst;
  FirstNumber(period, systemPeriod_);
  receiveMode_ = "";
  wavePin_ = "";
  if (syncAnalyzerPin_.length() != 0) {
    DataParcel mode;
    Raise(worst, GetProperty(prNameR2322_KESS_REC_MODE, syncAnalyzerPin_, mode, conditions));
    Dstring text(paramKessRecModeEco);
    FirstText(mode, text);
    if (text != paramKessRecModeEco && text != paramKessRecModeWave && centralClock_ == 0)
      return ReportCondition(conditions, "SEQ_CENTRAL_NEEDED_FOR_RECEIVE", text);
    if (text == paramKessRecModeWave) {
      DataParcel wave;
      Raise(worst, GetProperty(prNameR2322_KESS_REC_WAVE_PARS, syncAnalyzerPin_, wave, conditions));
      ChanList pins;
      Dstring channels;
      if (wave.length() > 1 && wave[0].GetValue(channels) == 0 &&
          pins.Expression(channels, conditions) < 2) {
        pins.Reset();
        void* data = nullptr;
        if (!pins.IsDone()) wavePin_ = pins.CurrentItem(data);
      }
    }
    receiveMode_ = text;
    delaySweep_ = 0;
    if (sweepAnalyzerPin_.length() != 0) {
      DataParcel sweep;
      if (Raise(worst, GetProperty(prName_REC_DEL_SWEEP_AVA, sweepAnalyzerPin_, sweep,
                                   conditions)) >= 2)
        return worst;
      delaySweep_ = ParcelNumber(sweep, 0);
    }
  }
  bool startStop = false;
  if (hasDataModules_ != 0) {
    DataParcel source;
    if (Raise(worst, GetProperty(prNameR2350_ST_ST_CD_SRC,
                                 GetConfiguration()->GetEntryString(0, kStartStopSignal), source,
                                 conditions)) >= 2)
      return worst;
    startStop = ParcelNumber(source, 0) == kStartStopFromInput;
  }
  const bool wave = hasR2311Group_ != 0 && receiveMode_ != paramKessRecModeWave;
  const ExState begun = BeginTransaction(conditions);
  if (begun >= 2 && begun != 3) return Raise(worst, begun);
  for (const auto& set : moduleSets_)
    Raise(worst, set->ReadSetupAll(muxFactor_, instructionLength_ - std::min(instructionLength_,
                                                                             instructionReserve_),
                                   startStop, wave, ContextFirmware(), conditions));
  if (begun != 3) Raise(worst, EndTransaction(VcRcNewRecord, conditions));
  return worst;
}

unsigned SequenceParser::WaveConnectorOf(const R23xxInfo& info) const {
  unsigned long group = 0, module = 0, connector = 0;
  if (!PinNumbers(wavePin_, group, module, connector) || connector == 0 ||
      group != info.GroupIndex() + 1 || module != info.ModuleIndex() + 1)
    return R23x8aInfo::kNoWaveConnector;
  return static_cast<unsigned>(connector - 1);
}

ExState SequenceParser::QuerySyncValue(DataParcel& output, ConditionList& conditions) {
  KessConfiguration* configuration = GetConfiguration();
  const unsigned groups = configuration != nullptr ? configuration->GetEntryCount() : 0;
  for (unsigned g = 0; g < groups; ++g) {
    for (unsigned m = 0; m < configuration->GetEntryData(g); ++m) {
      for (unsigned c = 0; c < configuration->GetConnectorCount(g, m); ++c) {
        const Dstring* pin = configuration->GetConnectorName(g, m, c);
        if (pin == nullptr) continue;
        int exists = 0;
        ExState state = ExistProperty(prName_REC_DEL_SWEEP_AVA, *pin, exists, conditions);
        DataParcel value;
        if (state < 2 && exists != 0)
          state = GetProperty(prName_REC_DEL_SWEEP_AVA, *pin, value, conditions);
        if (state >= 2) {
          output.append(DataItem(0ul));
          return state;
        }
        if (exists != 0 && ParcelNumber(value, 0) == 1) {
          output.append(DataItem(1ul));
          return state;
        }
      }
    }
  }
  output.append(DataItem(0ul));
  return 0;
}

ExState SequenceParser::QueryAnalyzerList(DataParcel& output, ConditionList&) {
  ChanList pins;
  for (const AnalyzerSyncItem& entry : analyzerSync_)
    if (entry.participating != 0)
      pins.Append(entry.group, entry.module, entry.connector, nullptr);
  output.append(DataItem(pins.asExpression()));
  return 0;
}

// Parameters that arrive while the sequence changed wait for the next download.
ExState SequenceParser::ApplyMeasurementParameters(const DataParcel& values,
                                                   ConditionList& conditions) {
  DataParcel numbers;
  if (ReadParameterList(values, numbers, conditions) >= 2) return 2;
  if (IsSequenceChanged() != 0) {
    *measurementParameters_ = numbers;
    return 0;
  }
  *measurementParameters_ = DataParcel();
  if (KessSchemeGeneral* scheme = GetSchemeHandler()) {
    for (unsigned p = 1; p <= scheme->GetPortCount(0); ++p) {
      const KessPort* port = scheme->PortAt(0, p);
      for (unsigned t = 1; t <= port->GetTerminalCount(); ++t) {
        const KessTerminal* terminal = port->TerminalAt(t);
        if (terminal == nullptr) return ReportCondition(conditions,
                                                        "KESS_SCHEME_INVALID_PORT_SUFFIX");
        DataParcel numbers;
        SplitPinName(terminal->GetPin(), numbers);
        if (numbers.length() != 3) continue;  // not connected
        MarkConnectorMeasured(static_cast<int>(numbers[0].u()), static_cast<int>(numbers[1].u()),
                              static_cast<int>(numbers[2].u()), terminal->GetInvolved());
      }
    }
  }
  return ForEachModule([&](R23xxInfo& info) {
    return info.SetMeasurementParameters(numbers, ContextFirmware(), conditions);
  });
}
