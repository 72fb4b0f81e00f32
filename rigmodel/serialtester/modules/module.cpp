// module.cpp - the serial tester modules' set-up and routing of commands by pin and sub code
#include "serialtester/modules/module.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "serialtester/patterns/pattern.h"
#include "serialtester/sequencer/programsource.h"
#include "serialtester/sequencer/sequencer.h"
#include "serialtester/settings/settingmgr.h"
#include "serialtester/alignment/errorlocation.h"
#include "serialtester/alignment/eyealign.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/alignment/locationport.h"
#include "serialtester/fetch/measurement.h"
#include "serialtester/frame/uniformworker.h"
#include "parser/parserclass.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"

namespace {

// The module kind that asks for the system kind.
constexpr int kSystemKindQuery = 8;
// The analyzer's sequencer command, queued without counting for the one-command rule.
constexpr int kSequencerSet = 101;

// One routing rule: Select takes the first row whose pin, direction and sub code all match.
struct RouteRow {
  unsigned long pin;
  bool query;
  LumiModule::Target target;
  const char* subCodes;  // "10-15,34": single codes and ranges
};

using T = LumiModule;
// Queries and commands have separate rows because their sub codes differ: on pin 1, the pattern
// worker answers 25 as a query but does not accept it as a command. Pins without a row, such as 4,
// are accepted without effect.
constexpr RouteRow kGeneratorRoutes[] = {
    {1, true, T::kMapper, "10-15,34,36-40,60-66"},
    {1, true, T::kPattern, "16-19,21-26,28-32"},
    {1, false, T::kMapper, "9-15,34-40,59-66"},
    {1, false, T::kPattern, "16-19,21-24,26,28-32"},
    {2, true, T::kMapper, "36-40,43-46,60-63"},
    {2, false, T::kMapper, "35-40,60-63"},
    {3, true, T::kTrigger, "48,50-58"},
    {3, false, T::kTrigger, "48,49,51-55,58"},
    {6, true, T::kMapper, "43-45,122"},
    {6, false, T::kMapper, "122"},
    {9, true, T::kMapper, "43-45,47"},
    {9, false, T::kMapper, "43-45,47"},
    {10, true, T::kMapper, "36-42,60-63"},
    {10, false, T::kMapper, "35-42,60-63"},
    {11, true, T::kMapper, "36-42,60-63"},
    {11, false, T::kMapper, "35-42,60-63"},
};

// Rows of the same pin and direction must not share a sub code, since the first match wins and
// would hide the later row. Direction can change the worker: on pin 1, a query of 81 goes to the
// mapper and a command 81 to the error location.
constexpr RouteRow kAnalyzerRoutes[] = {
    {1, true, T::kPattern, "16-26,28-32"},
    {1, true, T::kMapper, "43-46,60,61,63,65-68,81,83,85-87,110,111,114,115,123-126,130-132"},
    {1, true, T::kEyeAlign, "69-80,109,112,113"},
    {1, true, T::kErrorLocation, "82,84"},
    {1, true, T::kMeasurement, "88-100"},
    {1, true, T::kSequencer, "101-108"},
    {1, false, T::kPattern, "16-24,26,28-32"},
    {1, false, T::kMapper, "43-45,60,61,63,65-68,83,85-87,110,111,114,115,127-130,133"},
    {1, false, T::kEyeAlign, "69,70,73-77,79,80,109,112,113"},
    {1, false, T::kErrorLocation, "81"},
    {1, false, T::kMeasurement, "88-93,95-100"},
    {1, false, T::kSequencer, "101"},
    {2, true, T::kMapper, "43-45,63,116-121"},
    {2, false, T::kMapper, "63,116,117,119-121"},
    {7, true, T::kTrigger, "48,50"},
    {7, false, T::kTrigger, "48,49"},
    {10, true, T::kMapper, "60,61"},
    {10, false, T::kMapper, "60,61"},
};

// Walks the list entry by entry. For 34 in "10-15,34", the first entry gives 10 to 15 and fails,
// then 34 is read as the range 34 to 34 and matches. Lists may hold only numbers, '-' and ',': at
// any other separator, such as ';', strtol stops and the loop no longer advances.
bool ListsSubCode(const char* list, int subCode) {
  while (*list != '\0') {
    char* end = nullptr;
    const long first = std::strtol(list, &end, 10);
    long last = first;
    if (*end == '-') last = std::strtol(end + 1, &end, 10);
    if (subCode >= first && subCode <= last) return true;
    list = *end == ',' ? end + 1 : end;
  }
  return false;
}

const char* ModuleWord(int kind) {
  if (kind == LumiFirmwareAccess::kGenerator) return "generator";
  if (kind == LumiFirmwareAccess::kAnalyzer) return "analyzer";
  return "";
}

// Operation codes 1 to 4 select a keyword; 0 and anything past the table give an empty one.
const char* OperationKeyword(unsigned opCode) {
  static const char* const kKeywords[] = {"", ":SOURce", ":OUTPut", ":INPut", ":SENSe"};
  return opCode < std::size(kKeywords) ? kKeywords[opCode] : "";
}

// The header holds the handle at index 0 and the pin at index 1. A command without a pin counts as
// pin 1.
unsigned long ItemPin(const LumiTransActionItem& item) {
  unsigned long pin = 1;
  if (item.header.length() > 1) item.header[1].GetValue(pin);
  return pin;
}

}  // namespace

LumiModule::LumiModule(LumiApplication* application)
    : LumiTransActionAware(application),
      unavailable_(new LumiUniformWorker(application)) {}

// Defaulted here and not in the header, because deleting the workers through unique_ptr needs
// their complete types, several of which the header only declares.
LumiModule::~LumiModule() = default;

ExState LumiModule::InitModule(int kind, LumiDelayControl* delayControl,
                               ConditionList& conditions) {
  expectedKind_ = kind;
  int presence = 0;
  ExState worst = FirmwareAccess().ModulePresence(kind, presence, conditions);
  if (presence != kind) {
    // A kind of 1 makes Select refuse every command. The returned state can still be below 2, so
    // callers have to check ModuleKind to learn that the module is absent.
    moduleKind_ = 1;
    return worst;
  }
  moduleKind_ = kind;
  // The same firmware call with a special kind yields the system kind, which must be known before
  // the sequencer is built.
  worst = std::max(worst, FirmwareAccess().ModulePresence(kSystemKindQuery, systemKind_,
                                                           conditions));
  if (worst >= 2) return worst;
  mapper_ = std::make_unique<LumiFirmwareMapper>(Application(), kind, delayControl);
  worst = std::max(worst, mapper_->Init(conditions));
  if (worst >= 2) return worst;
  pattern_ = std::make_unique<LumiPattern>(Application(), kind);
  worst = std::max(worst, pattern_->Init(conditions));
  if (worst >= 2) return worst;
  trigger_ = std::make_unique<LumiTriggerOutput>(Application(), kind);
  worst = std::max(worst, trigger_->Init(conditions));
  if (worst >= 2) return worst;
  if (kind == LumiFirmwareAccess::kGenerator)
    sequencer_ = std::make_unique<LumiSequencerGenerator>(Application(), systemKind_, MakeLumiProgramSource());
  else
    sequencer_ = std::make_unique<LumiSequencerAnalyzer>(Application(), systemKind_, MakeLumiProgramSource());
  worst = std::max(worst, sequencer_->Init(conditions));
  if (worst >= 2) return worst;
  if (kind == LumiFirmwareAccess::kAnalyzer) {
    eyeAlign_ = std::make_unique<LumiEyeAlign>(Application());
    // Unlike the other workers' set-up, this call does not contribute to the returned state.
    eyeAlign_->Init();
  }
  return worst;
}

// Without a pattern worker, as on an absent module, this does nothing and returns 0.
ExState LumiModule::ForwardPatternTracking(int flag, ConditionList& conditions) {
  return pattern_ ? pattern_->TrackToAnalyzer(flag, conditions) : 0;
}

// Rebuilds the command text from the item, so that the reported condition can quote it along with
// the module, the direction, the keyword and the pin. An empty header leaves the handle empty.
ExState LumiModule::Refuse(const char* token, int kind, const LumiTransActionItem& item,
                           bool query, ConditionList& conditions) {
  Dstring handle;
  if (item.header.length() > 0) item.header[0].GetValue(handle);
  const Dstring command = Application()->GetParser()->ConstructCommand(
      handle, static_cast<int>(item.opCode), item.subCode, item.header, query ? 1 : 0);
  return ReportCondition(conditions, token, command, ModuleWord(kind), query ? "query" : "command",
                         OperationKeyword(item.opCode), ItemPin(item));
}

ExState LumiModule::Select(const LumiTransActionItem& item, bool query,
                           LumiTransActionAware*& target, bool& uncounted,
                           ConditionList& conditions) {
  target = nullptr;
  uncounted = false;
  // Before InitModule both kinds are 0 and therefore equal, so the second test is needed to refuse
  // commands then.
  if (moduleKind_ != expectedKind_ || moduleKind_ < 2)
    return Refuse("LUMI_APP_WORKER__COMMAND_FOR_NONEXISTENT_MODULE_TYPE", expectedKind_, item,
                  query, conditions);
  const bool generator = moduleKind_ == LumiFirmwareAccess::kGenerator;
  const RouteRow* rows = generator ? kGeneratorRoutes : kAnalyzerRoutes;
  const std::size_t count = generator ? std::size(kGeneratorRoutes) : std::size(kAnalyzerRoutes);
  const unsigned long pin = ItemPin(item);
  bool pinListed = false;
  for (std::size_t row = 0; row < count; ++row) {
    if (rows[row].pin != pin) continue;
    // Set before direction and sub code are compared, which separates an unknown pin from a known
    // one with a wrong sub code. On a generator, pin 4 is ignored, while pin 2 with sub code 48 is
    // refused.
    pinListed = true;
    if (rows[row].query != query || !ListsSubCode(rows[row].subCodes, item.subCode)) continue;
    // A worker whose set-up failed leaves its commands not available.
    target = Worker(rows[row].target);
    if (target == nullptr) target = unavailable_.get();
    // True only for the analyzer's command 101, as the generator table has no sequencer rows. The
    // regenerate mark is cleared already here, before RouteSet queues the command.
    uncounted = rows[row].target == kSequencer && sequencer_ && !query &&
                item.subCode == kSequencerSet;
    if (uncounted) sequencer_->ClearRegenerate();
    return 0;
  }
  if (!pinListed) return 0;
  return Refuse("LUMI_APP_WORKER__KEYWORD_PINNUMBER_SUBKEYWORD_COMBINATION_NOT_SUPPORTED",
                moduleKind_, item, query, conditions);
}

// The base class has no error location or measurement, so those targets give null here;
// LumiAnalyzer overrides this to supply them.
LumiTransActionAware* LumiModule::Worker(Target target) {
  switch (target) {
    case kMapper: return mapper_.get();
    case kTrigger: return trigger_.get();
    case kPattern: return pattern_.get();
    case kSequencer: return sequencer_.get();
    case kEyeAlign: return eyeAlign_.get();
    default: return nullptr;
  }
}

// For a pin without a row, the answer is left untouched and the state is 0.
ExState LumiModule::Query(LumiTransActionItem& item, DataParcel& answer,
                          ConditionList& conditions) {
  LumiTransActionAware* target = nullptr;
  bool uncounted = false;
  const ExState state = Select(item, true, target, uncounted, conditions);
  if (state >= 2 || target == nullptr) return state;
  return target->Query(item, answer, conditions);
}

// The command is queued on the worker itself, not on the module, which is why the module's own
// Check and Execute have nothing to do.
ExState LumiModule::RouteSet(int client, const LumiTransActionItem& item,
                             ConditionList& conditions) {
  LumiTransActionAware* target = nullptr;
  bool uncounted = false;
  const ExState state = Select(item, false, target, uncounted, conditions);
  if (state >= 2 || target == nullptr) return state;
  return target->Enqueue(client, item, conditions, uncounted);
}

ExState LumiModule::Check(LumiTransActionItem&, ConditionList&) { return 0; }
ExState LumiModule::Execute(LumiTransActionItem&, ConditionList&) { return 0; }

LumiAnalyzer::LumiAnalyzer(LumiApplication* application) : LumiModule(application) {}

// No fetch cycle may reach the measurement once it goes.
LumiAnalyzer::~LumiAnalyzer() { Application()->Fetch().UnregisterAnalyzer(this); }

// The analyzer passes no delay control. The kind is tested besides the state, because an absent
// module may return a state below 2 and must not get a measurement.
ExState LumiAnalyzer::InitAnalyzer(ConditionList& conditions) {
  ExState worst = InitModule(LumiFirmwareAccess::kAnalyzer, nullptr, conditions);
  if (worst >= 2 || ModuleKind() != LumiFirmwareAccess::kAnalyzer) return worst;
  measurement_ = std::make_unique<LumiMeasurement>(Application());
  // *RST and *RCL make the measurement reload its gate and sync settings and start anew.
  Application()->Settings().RegisterParticipant(measurement_.get());
  worst = std::max(worst, measurement_->Initialise(conditions));
  // An alignment request is started and advanced by the measurement's cycles.
  measurement_->PlugCycleStep(LumiMeasurement::kAlignmentStep, EyeAlign());
  if (worst >= 2) return worst;
  // Polled from here on, so that an error location that fails to start leaves the measurement
  // running. The application starts its workers under the session lock, which every fetch cycle
  // takes first: no cycle comes before the location step is plugged in.
  Application()->Fetch().RegisterAnalyzer(this);
  errorLocation_ = std::make_unique<LumiErrorLocation>(Application(), MakeLocationPort());
  worst = std::max(worst, errorLocation_->Initialise(measurement_.get(), conditions));
  // Plugged in even when the error location's set-up failed; the failure shows only in the
  // returned state.
  measurement_->PlugCycleStep(LumiMeasurement::kLocationStep, errorLocation_.get());
  return worst;
}

// The port receives a plain pointer to the sequencer, so InitModule must have succeeded first. The
// error location that takes the port is a member of this class and is destroyed before the base
// class releases the sequencer.
std::unique_ptr<LumiLocationPort> LumiAnalyzer::MakeLocationPort() {
  return std::make_unique<LumiFirmwareLocationPort>(Application(), Sequencer());
}

// Without a measurement a poll does nothing and counts as a success.
ExState LumiAnalyzer::Poll(LumiResultTable& table, ConditionList& conditions) {
  return measurement_ != nullptr ? measurement_->Step(table, conditions) : 0;
}

// An analyzer without a measurement is reported as idle, so nobody waits for a module that is
// absent.
ExState LumiAnalyzer::IsBusy(bool& busy, ConditionList& conditions) {
  busy = false;
  return measurement_ != nullptr
             ? measurement_->IsBusy(busy, Application()->Fetch().Cycling(), conditions)
             : 0;
}

void LumiAnalyzer::RequestStop() {
  if (measurement_ != nullptr) measurement_->RequestStop();
}

// The result points into the measurement and is valid only as long as that exists.
LumiOverheat* LumiAnalyzer::Overheat() {
  return measurement_ != nullptr ? &measurement_->Overheat() : nullptr;
}

LumiTransActionAware* LumiAnalyzer::Worker(Target target) {
  if (target == kErrorLocation) return errorLocation_.get();
  return target == kMeasurement ? measurement_.get() : LumiModule::Worker(target);
}
