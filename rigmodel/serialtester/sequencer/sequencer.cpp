// sequencer.cpp - the sequencer's start-up, pattern state, program preparation and writes
#include "serialtester/sequencer/sequencer.h"

#include <algorithm>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/patterns/patternbits.h"
#include "serialtester/sequencer/programsource.h"
#include "serialtester/settings/settingmgr.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"

namespace {

// Prepares and sends a module's sequencer program together with the description of its segments.
// Init writes the initial pair; later Generate reads the pattern selection, fetches the segments,
// rolls them out and fills description_ and program_, which WriteData and WriteProgram then send.
// The flag regenerate_ links the two halves: Reset, Recall, a changed pattern or a forced start
// set it, the writes do nothing without it, and WriteProgram clears it, so that call has to come
// last. Throughout, a state of 2 or more counts as failure and ends or skips the work that depends
// on it.
constexpr char kSequencerSystem[] = "S275XA";
constexpr char kSharedPrbs[] = "_Prbs";
constexpr char kPrbsN[] = "_PrbsN";
constexpr unsigned long kUserCommand = 65666;
constexpr int kNameBytes = 8;

// The constructor takes these names by position, so the order here must fit the segment indexes.
// The first two name the patterns, the last two the targets that receive the rolled-out copies.
const char* const kGeneratorSegments[] = {"GEN_PATA", "GEN_PATB", "GEN_ATAR", "GEN_BTAR"};
const char* const kAnalyzerSegments[] = {"ANA_PATA", "ANA_PATB", "ANA_ATAR", "ANA_BTAR"};

// Names take exactly 8 bytes. A shorter one is padded with zero bytes, so _Prbs gets three; one of
// 8 such as ANA_COMP has no terminator, and a longer one is cut.
void AppendName(Dstring& text, const std::string& name) {
  char bytes[kNameBytes] = {};
  std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kNameBytes), bytes);
  text.appendbin(bytes, kNameBytes);
}

// Writes the highest byte first whatever the host's byte order: 3 becomes 0, 0, 0, 3.
void AppendNumber(Dstring& text, std::uint32_t value) {
  const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
  text.appendbin(bytes, 4);
}

}  // namespace

LumiSequencer::LumiSequencer(LumiApplication* application, int moduleKind, int systemKind,
                             std::unique_ptr<LumiProgramSource> programs)
    : LumiTransActionAware(application),
      moduleKind_(moduleKind),
      systemKind_(systemKind),
      programs_(std::move(programs)),
      connector_(LumiFirmwareAccess::UserPortOf(moduleKind)) {
  const char* const* names = IsGenerator() ? kGeneratorSegments : kAnalyzerSegments;
  for (int i = 0; i < kSegmentCount; ++i) segmentNames_[i] = names[i];
}

// The segments are on loan from the database and have to go back before the object disappears.
LumiSequencer::~LumiSequencer() { ReleaseSegments(); }

int LumiSequencer::StateKind(int number) const { return programs_->StateKind(number); }

bool LumiSequencer::IsGenerator() const { return moduleKind_ == LumiFirmwareAccess::kGenerator; }

KESS_DBInterface& LumiSequencer::Database() const { return Application()->Database(); }

// A number outside 0 to 35, a negative one included, counts as a user pattern.
int LumiSequencer::ClassOfPattern(int patternSelect) {
  if (patternSelect >= 0 && patternSelect <= 5) return kHardwarePattern;
  if (patternSelect >= 6 && patternSelect <= 35) return kMemoryPattern;
  return kUserPattern;
}

// Negative results are raised to 0, so callers can merge states with max and compare with 2.
ExState LumiSequencer::ReadUInt(const Dstring& property, const char* port, unsigned long& value,
                                ConditionList& conditions) {
  return std::max<ExState>(FirmwareAccess().GetPropertyUInt(property, port, value, conditions, 1), 0);
}

ExState LumiSequencer::MakeOwnSegment(const char* name, const char* coding,
                                      ConditionList& conditions) {
  KESS_DBInterface& database = Database();
  STSegment* segment = nullptr;
  if (!database.GetObject(name, kSequencerSystem, segment, 1, 0))
    return ReportCondition(conditions, "SEQ_NULL_CREATION", name);
  segment->SetSemantic(1);
  segment->SetWidth(1);
  segment->SetLength(0);
  segment->SetCoding(coding);
  const ExState saved = database.SaveObject(segment, conditions, 1);
  // The segment goes back to the database whether or not it could be saved; the save's state is
  // returned afterwards.
  database.PassBack(segment);
  return saved;
}

ExState LumiSequencer::Init(ConditionList& conditions) {
  unsigned long mux = 0;
  ExState worst = std::max<ExState>(
      FirmwareAccess().GetPropertyUInt(prNameR23XX_SYS_MUX, connector_, mux, conditions), 0);
  // Later used as the divisor that turns a length into segment words. The users of it raise it to
  // at least 1, so a reading of 0 does no harm there.
  multiplexer_ = static_cast<long>(mux);
  Application()->Settings().RegisterParticipant(this);
  // The shared PRBS segment that every program's second name refers to.
  KESS_DBInterface& database = Database();
  // The segment is created only when the database does not have it yet; an existing one is used
  // unchanged.
  if (!database.ObjectExists(kSharedPrbs, kSequencerSystem, 1)) {
    STSegment* prbs = nullptr;
    if (!database.GetObject(kSharedPrbs, kSequencerSystem, prbs, 1, 0))
      return ReportCondition(conditions, "SEQ_NULL_CREATION", "__PCLR__");
    SegSetType(prbs, 2);
    prbs->SetParameter(SegRotatingS, STCString("()"));
    prbs->SetParameter(SegPolynomS, STCString("('2^5-1')"));
    prbs->SetParameter(SegPRxSTypeS, STCString("(PURE)"));
    prbs->SetParameter(SegPRxSLogicS, STCString("(NORMAL)"));
    worst = std::max(worst, database.SaveObject(prbs, conditions, 1));
    database.PassBack(prbs);
    // Without the stored segment the programs' second name would refer to nothing, so Init stops
    // before it writes to the firmware.
    if (worst >= 2) return worst;
  }
  // The write methods return at once while this is 0, so it has to be set before the three steps.
  regenerate_ = 1;
  LumiFirmwareAccess& access = FirmwareAccess();
  // Runs one write in its own transaction. The write is skipped if the transaction cannot begin;
  // the end is a commit below state 2 and an abort otherwise. A failed step does not stop the next
  // ones, but its state stays in worst and is returned.
  const auto step = [&](auto write) {
    ExState state = access.BeginTransaction(conditions);
    if (state < 2) state = std::max(state, write());
    state = std::max(state, state < 2 ? access.EndTransaction(conditions) : access.AbortTransaction(conditions));
    worst = std::max(worst, state);
  };
  step([&] { return WriteUserCommand(conditions); });
  step([&] {
    PrepareData(kInitialBlock, 1);
    return WriteData(conditions);
  });
  // This step has to be the last of the three, because WriteProgram clears regenerate_ and the
  // other writes would then do nothing.
  step([&] {
    Dstring program;
    programs_->BuildInitialProgram(program, 0);
    ComposeProgram(kInitialBlock, program);
    return WriteProgram(conditions);
  });
  // WriteProgram has normally done this already; here it also covers a third step whose
  // transaction did not begin.
  regenerate_ = 0;
  return worst;
}

ExState LumiSequencer::ReadPatternState(ConditionList& conditions) {
  unsigned long select = 0, changed = 0;
  ExState state = ReadUInt(prNameLUMI_PATTERN_SELECT, connector_, select, conditions);
  if (state >= 2) return state;
  state = std::max(state, ReadUInt(prNameLUMI_PATTERN_CHANGED_FLAG, connector_, changed, conditions));
  if (state >= 2) return state;
  // The members change only after both reads have succeeded, so a failure leaves the previous
  // selection and flag together as a pair.
  patternSelect_ = static_cast<int>(select);
  patternChanged_ = changed != 0;
  return state;
}

ExState LumiSequencer::Query(LumiTransActionItem&, DataParcel&, ConditionList&) { return 0; }
ExState LumiSequencer::Check(LumiTransActionItem&, ConditionList&) { return 0; }
ExState LumiSequencer::Execute(LumiTransActionItem&, ConditionList&) { return 0; }

ExState LumiSequencer::Refresh(LumiTransActionItem&, ConditionList& conditions) {
  const ExState state = ReadPatternState(conditions);
  // The request is only ever raised here. An unchanged pattern does not cancel one that is still
  // waiting to be written.
  if (state < 2 && patternChanged_) regenerate_ = 1;
  return state;
}

ExState LumiSequencer::Reset(ConditionList&) {
  regenerate_ = 1;
  return 0;
}

ExState LumiSequencer::Store(STSetting* setting, ConditionList& conditions) {
  setting->Change2RootList();
  setting->ResetList();
  // The entry may already be in the setting, in which case it is reused. Otherwise it is made
  // first, with the system kind as its value, since the Sequencer item has to go on its sublist.
  if (!setting->FindListItemByNameOnCurrentList(SettingEntry())) {
    DataParcel kind;
    kind.append(DataItem(static_cast<unsigned long>(systemKind_)));
    const ExState added = setting->AddListItem(SettingEntry(), kind, conditions);
    if (added >= 2) return added;
  }
  setting->Change2SubList();
  const ExState state = setting->AddListItem("Sequencer", DataParcel(), conditions);
  // Going back up happens before the state is returned, so the setting is left on the upper list
  // even when the item could not be added.
  setting->Change2UpperList();
  return state;
}

ExState LumiSequencer::Recall(STSetting* setting, ConditionList& conditions) {
  setting->Change2RootList();
  setting->ResetList();
  DataParcel kind;
  unsigned long stored = 0;
  // The order of the tests matters: kind[0] may be read only once the value was fetched and is
  // known to have an element. A setting stored for another system kind is turned down here.
  const bool entry = setting->FindListItemByNameOnCurrentList(SettingEntry()) &&
                     setting->GetListItemValue(kind) == 0 && kind.length() > 0 &&
                     kind[0].GetValue(stored) == 0 && stored == static_cast<unsigned long>(systemKind_);
  bool sequencer = false;
  if (entry && setting->Change2SubList()) {
    sequencer = setting->FindListItemByNameOnCurrentList("Sequencer") != 0;
    setting->Change2UpperList();
  }
  if (!sequencer) return ReportCondition(conditions, "LUMI_APP_WORKER_SEQ__SETTING_FILE");
  // The setting holds no program, only the marker that was just checked, so the program has to be
  // generated anew.
  regenerate_ = 1;
  return 0;
}

ExState LumiSequencer::FetchSegment(int index, int mode, ConditionList& conditions) {
  const std::string& name = segmentNames_[index];
  if (!Database().GetObject(name.c_str(), kSequencerSystem, segments_[index], mode, 0)) {
    // Clearing the pointer keeps ReleaseSegments from passing back something that was not
    // obtained.
    segments_[index] = nullptr;
    return ReportCondition(conditions, "SEQ_NULL_CREATION", name.c_str());
  }
  return 0;
}

// Adds what the chosen block needs beyond pattern A, which Generate has already fetched. Patterns
// are fetched with mode 2, targets with mode 1. For both patterns that means pattern B, target B
// and target A. The range test relies on the block types from kPatternA to kPatternsAB being
// consecutive.
ExState LumiSequencer::FetchBlockSegments(int blockType, ConditionList& conditions) {
  std::vector<std::pair<int, int>> wanted;  // index, mode
  if (blockType == kPatternB || blockType == kPatternsAB) wanted = {{kPatB, 2}, {kTarB, 1}};
  if (blockType >= kPatternA && blockType <= kPatternsAB) wanted.emplace_back(kTarA, 1);
  for (const auto& [index, mode] : wanted) {
    if (FetchSegment(index, mode, conditions) >= 2) {
      // A failure gives back everything, pattern A included, so no half-fetched set remains.
      ReleaseSegments();
      return 2;
    }
  }
  return 0;
}

void LumiSequencer::ReleaseSegments() {
  for (STSegment*& segment : segments_) {
    if (segment != nullptr && Application() != nullptr) Database().PassBack(segment);
    // With the pointer cleared, a second call does nothing, which matters because Generate, a
    // failed fetch and the destructor may each call this.
    segment = nullptr;
  }
}

// Needs pattern A to be fetched, since its length is the starting point. The rolled-out length is
// also written to the firmware property before it is turned into words: 1024 with a multiplexer of
// 16 gives 64 segment words, and a multiplexer of 0 counts as 1.
ExState LumiSequencer::RollOutLength(std::uint64_t& rollOut, std::uint32_t& segmentWords,
                                     ConditionList& conditions) {
  const std::uint64_t words = segments_[kPatA]->GetLength();
  ExState state = LumiRollOutLength(words, multiplexer_, kRollOutLimit, Alternating(), rollOut, conditions);
  if (state >= 2) return state;
  state = std::max<ExState>(FirmwareAccess().SetPropertyItemCommitted(
      prNameLUMI_PATTERN_MEMORY_LENGTH_OUTROLLED, connector_,
      DataItem(static_cast<unsigned long>(rollOut)), conditions), 0);
  segmentWords = static_cast<std::uint32_t>(rollOut / static_cast<std::uint64_t>(std::max(multiplexer_, 1L)));
  return state;
}

// Does nothing unless the pattern has changed, start is 1 or a request is still waiting. Otherwise
// old results are dropped first, and then each step supplies the next: the pattern class leads to
// a block type and lengths, these decide which segments to fetch and roll out, and the description
// and program follow. Nothing is sent from here.
ExState LumiSequencer::Generate(int start, ConditionList& conditions) {
  const ExState read = ReadPatternState(conditions);
  if (read >= 2) return read;
  if (patternChanged_) regenerate_ = 1;
  if (start == 1) regenerate_ = 1;
  if (!regenerate_) return 0;
  description_.length(0);
  program_.length(0);
  ClearPrepared();
  ReleaseSegments();
  // Pattern A comes before BuildProgram because the length calculation reads it.
  if (FetchSegment(kPatA, 2, conditions) >= 2) return 2;
  int blockType = kNoBlock;
  std::uint64_t rollOut = 0;
  std::uint32_t segmentWords = 1;
  ExState state = BuildProgram(ClassOfPattern(patternSelect_), blockType, rollOut, segmentWords, conditions);
  if (state >= 2) return state;
  if (FetchBlockSegments(blockType, conditions) >= 2) return 2;
  state = std::max(state, PrepareTargets(blockType, rollOut, conditions));
  if (state >= 2) return state;
  PrepareData(blockType, segmentWords);
  ComposeProgram(blockType, program_);
  return state;
}

ExState LumiSequencer::PrepareTargets(int blockType, std::uint64_t rollOut, ConditionList& conditions) {
  return RollOut(blockType, rollOut, conditions);
}

// Repeats each trace of the source cyclically until it fills the rolled-out length and stores the
// result in the target. Traces start on byte borders: with length 10 and 1 bit per vector a row is
// 2 bytes, of which 10 bits are the period. Rolled out to 80, each trace becomes 80 bits, or 10
// bytes, with no padding inside the repeats.
ExState LumiSequencer::CopyRolledOut(STSegment& source, STSegment& target, std::uint64_t rollOut,
                                     ConditionList& conditions) {
  const unsigned bits = source.GetCoding_bitsUsed();
  const std::uint64_t period = std::uint64_t{source.GetLength()} * bits;
  const std::uint64_t rowBytes = (period + 7) / 8;
  std::vector<std::uint8_t> row(rowBytes);
  STByteStream& from = source.GetByteStream();
  STByteStream& to = target.GetByteStream();
  to.reset();
  for (unsigned trace = 0; trace < source.GetWidth(); ++trace) {
    // The buffer is shared by the traces, so it is cleared each time; a trace that cannot be
    // positioned on is written as zeros and not as a repeat of the one before.
    std::fill(row.begin(), row.end(), 0);
    if (from.setPointer(STByteStream::kRead, trace * rowBytes) == 0) from.get(row.data(), rowBytes);
    const std::vector<std::uint8_t> out = CyclicBits(row.data(), period, 0, rollOut * bits);
    to.put(out.data(), out.size());
  }
  SegSetType(&target, SegGetType(&source));
  target.SetWidth(source.GetWidth());
  target.SetCoding(source.GetCoding());
  target.SetSemantic(source.GetSemantic());
  // The length is the one property that differs from the source; the type, width, coding and
  // semantic are carried over.
  target.SetLength(static_cast<unsigned>(rollOut));
  return Database().SaveObject(&target, conditions, 1);
}

// A missing source or target is skipped without an error. With both patterns, B is still copied if
// A failed, and the worse state is returned.
ExState LumiSequencer::RollOut(int blockType, std::uint64_t rollOut, ConditionList& conditions) {
  ExState state = 0;
  if ((blockType == kPatternA || blockType == kPatternsAB) && segments_[kPatA] && segments_[kTarA])
    state = std::max(state, CopyRolledOut(*segments_[kPatA], *segments_[kTarA], rollOut, conditions));
  if ((blockType == kPatternB || blockType == kPatternsAB) && segments_[kPatB] && segments_[kTarB])
    state = std::max(state, CopyRolledOut(*segments_[kPatB], *segments_[kTarB], rollOut, conditions));
  return state;
}

// Fills description_ from scratch: the system name, then rows of a name, nine numbers and a second
// name. The two PRBS rows are always there, so a block that adds nothing gives 1 + 2 * 11 = 23
// items; a generator playing both patterns adds two rows, which makes 45. The count goes in as the
// first number of a pattern's row.
void LumiSequencer::PrepareData(int blockType, std::uint32_t count) {
  const unsigned long m = static_cast<unsigned long>(std::max(multiplexer_, 1L));
  const auto numbers = [this](std::initializer_list<unsigned long> values) {
    for (unsigned long v : values) description_.append(DataItem(v));
  };
  const auto name = [this](const std::string& text) { description_.append(DataItem(Dstring(text.c_str()))); };
  const auto entry = [&](const std::string& segment, unsigned long c, unsigned long flag) {
    name(segment);
    numbers({c, 1, 1, m, 0, 1, 0, 0, flag});
    name(segment);
  };
  description_.length(0);
  name(kSequencerSystem);
  name(kPrbsN);
  numbers({1, 1, 1, m, 0, 1, IsGenerator() ? 1ul : 4ul, 0, 0});
  name(ownSegment_);
  name(kSharedPrbs);
  numbers({1, 1, 1, m, 0, 1, 0, 0, 0});
  name(kSharedPrbs);
  if (IsGenerator()) {
    if (blockType == kPrbsBlock) entry(segmentNames_[kPatA], count, 1);
    if (blockType == kPatternA || blockType == kPatternsAB) entry(segmentNames_[kTarA], count, 0);
    if (blockType == kPatternB || blockType == kPatternsAB) entry(segmentNames_[kTarB], count, 0);
  } else if (blockType == kPrbsBlock) {
    // An analyzer adds a comparison row in the PRBS case and one target row for pattern A. Blocks
    // with pattern B add nothing here, since only the generator branch handles them.
    entry(segmentNames_[kPatA], count, 1);
    name("ANA_COMP");
    numbers({1, 1, 1, m, 0, 1, 1, 0, 0});
    name("ANA_COMP");
  } else if (blockType == kPatternA) {
    entry(segmentNames_[kTarA], count, 0);
  }
}

// Appends the number of names and the names themselves to the program. Their order is fixed by the
// program, whose segment arguments are positions in this list: 0 and 1 are the PRBS names, the
// first target is 2 and, when both patterns play, the second is 3. That case adds 4 + 4 * 8 = 36
// bytes.
void LumiSequencer::ComposeProgram(int blockType, const Dstring& program) {
  std::vector<std::string> names;
  if (blockType == kInitialBlock) names = {kPrbsN, kSharedPrbs};
  const bool generator = IsGenerator();
  if (blockType == kPrbsBlock)
    names = generator ? std::vector<std::string>{kPrbsN, kSharedPrbs, kSharedPrbs}
                      : std::vector<std::string>{kPrbsN, kSharedPrbs, kSharedPrbs, "ANA_COMP"};
  if (blockType == kPatternA) names = {kPrbsN, kSharedPrbs, segmentNames_[kTarA]};
  if (generator && blockType == kPatternB) names = {kPrbsN, kSharedPrbs, segmentNames_[kTarB]};
  if (generator && blockType == kPatternsAB)
    names = {kPrbsN, kSharedPrbs, segmentNames_[kTarA], segmentNames_[kTarB]};
  // A block type without names for this module leaves program_ as it was and writes no dump.
  if (names.empty()) return;
  // Generate passes program_ itself as the argument, so the text is built in a copy and assigned
  // at the end.
  Dstring text = program;
  AppendNumber(text, static_cast<std::uint32_t>(names.size()));
  for (const std::string& n : names) AppendName(text, n);
  program_ = text;
  programs_->Dump(blockType != kInitialBlock ? 1 : 0, generator ? 0 : 1, program_);
}

ExState LumiSequencer::WriteUserCommand(ConditionList& conditions) {
  if (!regenerate_) return 0;
  return FirmwareAccess().SetPropertyItem(prName_USR_CMD, connector_, DataItem(kUserCommand), conditions);
}

ExState LumiSequencer::WriteData(ConditionList& conditions) {
  if (!regenerate_) return 0;
  const ExState state = FirmwareAccess().SetProperty(prNameR23x8_DATA, connector_, description_, conditions);
  // The description is used up by the write, whatever its result. The flag regenerate_ stays set,
  // because WriteProgram still has to run.
  description_.length(0);
  return state;
}

ExState LumiSequencer::WriteProgram(ConditionList& conditions) {
  if (!regenerate_) return 0;
  DataParcel text;
  text.append(DataItem(program_));
  ExState state = FirmwareAccess().SetProperty(prNameR23XX_SEQ_COMPACT, connector_, text, conditions);
  program_.length(0);
  // Cleared whatever the write returned, so another write needs a new request and a newly
  // generated program.
  regenerate_ = 0;
  // Resetting the flag in the firmware keeps the next ReadPatternState from reporting the same
  // change again, which would rebuild the program each time.
  state = std::max(state, FirmwareAccess().SetPropertyItem(prNameLUMI_PATTERN_CHANGED_FLAG, connector_,
                                                           DataItem(0ul), conditions));
  return state;
}
