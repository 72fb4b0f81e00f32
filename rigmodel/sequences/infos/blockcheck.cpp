// blockcheck.cpp - data module info: what each port group plays in a block and how it synchronises
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "hwengine/exportednames.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "rigmodel/sequences/seqblockcheck.h"
#include "rigmodel/sequences/seqeventtable.h"
#include "sequencerules.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

// Checks one block against what the port groups can play and rewrites their current symbols to
// match. CheckBlock first lets CheckGroupBlock settle each group, then compares the groups that
// synchronise. Within a group the segment entries come first, because they decide the symbol kind
// that the state entries and the synchronisation check depend on. Results for the block go into
// SeqBlockCheck, indexed by group or by front end, while groups_ and connectors_ hold the choices
// that must stay the same from block to block.
constexpr int kActiveAnalyzers = 1;
constexpr int kPassiveAnalyzers = 2;
// Symbol kinds of a group; 0 in symbolKind means that no entry has decided yet.
constexpr int kRotatingMemorySymbol = 1;
constexpr int kStreamedPatternSymbol = 2;
constexpr int kNoDataBlockSymbol = 3;
constexpr unsigned kFastBitSyncMode = 4;
constexpr unsigned long kDetectWordLength = 48;
// Seven characters, counting the blank, which is why the coding check below accepts a length of 7
// as well as 2.
constexpr const char* kAnalyzerCodingText = "01z lhx";
constexpr unsigned kSfi5HeaderDigits = 32;

// Widths a hardware PRWS of a degree cannot be spread over.
struct ForbiddenPrwsWidths {
  unsigned degree;
  std::initializer_list<unsigned> widths;
};

// One row per degree, since the search stops at the first row that matches. For degree 5 the
// widths are the multiples of its period 31, up to 248. A degree without a row, such as 13,
// accepts every width.
const ForbiddenPrwsWidths kForbiddenPrws[] = {
    {5, {31, 62, 93, 124, 155, 186, 217, 248}},
    {6, {3, 7, 9, 18, 21, 27, 36, 42, 45, 54, 63, 72, 81, 84, 90, 99, 105, 108, 117, 126, 135,
         144, 147, 153, 162, 168, 171, 180, 189, 198, 207, 210, 216, 225, 231, 234, 243, 252}},
    {7, {127, 254}},
    {8, {3, 5, 15, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 238, 255}},
    {9, {7, 73, 146, 219}},
    {10, {3, 11, 31, 33, 66, 93, 99, 132, 165, 198, 231}},
    {11, {23, 89}},
    {12, {3, 5, 7, 9, 13, 15, 21, 35, 39, 45, 63, 65, 91, 105, 117, 130, 195}},
    {14, {3, 43, 86, 127, 129, 172, 215}},
    {15, {7, 31, 151, 217}},
    {23, {47}},
};

bool ForbiddenPrws(unsigned degree, unsigned width) {
  for (const ForbiddenPrwsWidths& row : kForbiddenPrws)
    if (row.degree == degree)
      return std::find(row.widths.begin(), row.widths.end(), width) != row.widths.end();
  return false;
}

// An empty text passes, so a caller that needs digits has to check the length as well.
bool OnlyBinaryDigits(const STCString& text) {
  const char* digits = text.c_str();
  for (unsigned long i = 0; i < text.length(); ++i)
    if (digits[i] != '0' && digits[i] != '1') return false;
  return true;
}

// Sets the activity, or false when the group is already the other way.
bool SetActivity(int& activity, int wanted) {
  // 0 means undecided: the first call decides, a repeat of the same value passes, and a refusal
  // leaves the activity as it was.
  if (activity != 0 && activity != wanted) return false;
  activity = wanted;
  return true;
}

// The text a connector keeps for the whole sequence: set once, then the same.
bool KeepConnectorText(Dstring& kept, const Dstring& text) {
  // An empty text counts as not set yet. On a mismatch the kept text is unchanged, so the caller
  // can report it next to the new one.
  if (kept.length() == 0) kept = text;
  return kept == text;
}

}  // namespace

ExState R23x8aInfo::CheckBlock(SeqBlockCheck& block, ConditionList& conditions) {
  // Every group is settled before any are compared, because the loop below needs takesPart and
  // symbolKind of all of them.
  for (unsigned g = 0; g < portGroups_; ++g) {
    if (CheckGroupBlock(g, block, conditions) >= 2) return 2;
    // Stays 1 for later blocks once one block plays rotating memory; Reset clears it and
    // UsesRotatingMemory reads it.
    if (groups_[g].rotating == 0 && block.symbolKind[g] == kRotatingMemorySymbol) groups_[g].rotating = 1;
  }
  const unsigned G = GroupIndex() + 1, M = ModuleIndex() + 1;
  int syncKind = 0;
  for (unsigned g = 0; g < portGroups_; ++g) {
    // CheckGroupSync sets takesPart, so groups without a synchronising receiver may play another
    // symbol kind.
    if (block.takesPart[g] == 0) continue;
    if (syncKind == 0) syncKind = block.symbolKind[g];
    else if (block.symbolKind[g] != syncKind)
      return ReportCondition(conditions, "SEQ_SYNC_KIND_ON_MODULE_NOT_UNIQUE", block.block, G, M);
    if (block.mode != kFastBitSyncMode) continue;
    // The group's first connector stands for the whole group in the fast synchronisation figures.
    const unsigned c = first_[g];
    const unsigned f = GetFrontEndIndex(c);
    const bool hardware = block.hardwarePrbs[f] != 0;
    if (!CanFastBitSync(GetConnectorMux(c), block.width[f], hardware))
      return ReportCondition(conditions, "SEQ_FAST_BITSYNC_NOT_POSSIBLE", block.block, G, M);
    const unsigned clocks = GetBitSyncClocks(GetConnectorMux(c), block.width[f], hardware, block.degree[f]);
    // The block needs at least two words more than the synchronisation takes. With clocks = 10, a
    // block of 11 words is refused and one of 12 passes; at a systemMux of 16 the message asks for
    // 12 * 16 = 192.
    if (clocks + 1 >= block.words)
      return ReportCondition(conditions, "SEQ_FAST_BITSYNC_NOT_POSSIBLE_NOT_ENOUGH_SEQ_CLKS",
                             block.block, G, M,
                             static_cast<unsigned long>(clocks + 2) * block.systemMux);
  }
  return 0;
}

// Works in passes over the group's connectors: segments, then states, then synchronisation, and
// last the streamed flags. The entries are changed in place, so later passes see what earlier ones
// wrote.
ExState R23x8aInfo::CheckGroupBlock(unsigned g, SeqBlockCheck& block, ConditionList& conditions) {
  block.takesPart[g] = 0;
  block.symbolKind[g] = 0;
  block.activity[g] = 0;
  SymbolTableEntry& symbol = groups_[g].current;
  // Stays true until a receiver is found that has something to do in this block; an idle group
  // skips the synchronisation check.
  bool idle = true;
  for (unsigned c = first_[g]; c < end_[g]; ++c) {
    SeqConnectorEntry& entry = symbol.entries[c];
    const unsigned f = GetFrontEndIndex(c);
    block.width[f] = static_cast<unsigned>(entry.width);
    block.degree[f] = 0;
    block.hardwarePrbs[f] = 0;
    if (connectors_[c].receiveMode == paramKessRecModeWave) {
      if (!SetActivity(block.activity[g], kActiveAnalyzers))
        return ReportCondition(conditions, "SEQ_ANA_ACTIVE_PASSIVE", block.block, GroupIndex() + 1,
                               ModuleIndex() + 1);
      // A wave receiver plays no segment. Its entry becomes a null segment with a don't-care fill,
      // and the empty state keeps the state pass from touching it.
      entry = SeqConnectorEntry{0, 0, 1, kFillDontCare, 0, kNullSegmentName, nullptr, ""};
      continue;
    }
    // States have to wait for the second pass, because their treatment depends on the symbol kind
    // that the segments settle here.
    if (entry.name == kNullSegmentName || entry.state.length() != 0) continue;
    if (CheckSegmentEntry(g, c, block, idle, conditions) >= 2) return 2;
  }
  // Also reached when the group's segments are all hardware PRBS, since those leave the kind
  // undecided. Such a symbol is one word long.
  if (block.symbolKind[g] == 0) {
    block.symbolKind[g] = kNoDataBlockSymbol;
    symbol.length = 1;
  }
  for (unsigned c = first_[g]; c < end_[g]; ++c)
    if (symbol.entries[c].state.length() != 0 && connectors_[c].receiveMode != paramKessRecModeWave &&
        CheckStateEntry(g, c, block, idle, conditions) >= 2)
      return 2;
  if (block.mode != 0 && !idle && CheckGroupSync(g, block, conditions) >= 2) return 2;

  if (block.symbolKind[g] == kStreamedPatternSymbol) {
    symbol.streamed = 1;
    symbol.hardwarePrbs = 0;
    // A streamed pattern plays on both connectors of a pair of which one is used.
    for (unsigned c = first_[g]; c + 1 < end_[g]; c += std::max(connectors_[c].frontEndSize, 1u)) {
      // Copies when exactly one of the two is used; with both or neither in use the entries stay
      // as they are. This comes after the synchronisation check, which has then seen the entries
      // as they were written.
      if (connectors_[c].frontEndSize != 2 || connectors_[c].used == connectors_[c + 1].used) continue;
      if (connectors_[c].used != 0) symbol.entries[c + 1] = symbol.entries[c];
      else symbol.entries[c] = symbol.entries[c + 1];
    }
  } else {
    symbol.streamed = symbol.hardwarePrbs = 0;
  }
  return 0;
}

ExState R23x8aInfo::CheckSegmentEntry(unsigned g, unsigned c, SeqBlockCheck& block, bool& idle,
                                      ConditionList& conditions) {
  Connector& connector = connectors_[c];
  SeqConnectorEntry& entry = groups_[g].current.entries[c];
  const unsigned G = GroupIndex() + 1, M = ModuleIndex() + 1;
  const Dstring& mode = connector.receiveMode;
  const unsigned mux = connector.mux;
  const int type = SegGetType(entry.segment);
  int& kind = block.symbolKind[g];
  // The range test relies on the segment types being numbered in a row from SegTypeMemory to
  // SegTypeSfi5.
  if (type < SegTypeMemory || type > SegTypeSfi5)
    return ReportCondition(conditions, "SEQ_SEG_SEMANTIC_UNKNOWN", block.block, entry.name);
  // An empty receive mode marks a connector that is not a receiver, so a generator's segment does
  // not end the idle state.
  if (mode.length() != 0) idle = false;
  STSegment& segment = *entry.segment;
  if (type == SegTypeMemory) {
    // Memory segments carry semantic 1 and the PRBS types semantic 2; the other branch makes the
    // matching test.
    if (segment.GetSemantic() != 1)
      return ReportCondition(conditions, "SEQ_MEMORY_NO_MEMORY", block.block, entry.name);
    const STCString& coding = segment.GetCoding();
    const Dstring codingText(coding.c_str());
    const unsigned long digits = coding.length();
    const bool known = codingText == SegCoding01 || codingText == SegCoding0_X1 || codingText == kAnalyzerCodingText;
    const bool expecting = mode == paramKessRecModeEco || mode == paramKessRecModeEcap ||
                           mode == paramKessRecModeCcap;
    // Four grounds for refusal: an unknown coding, a generator coding that is not 2 or 7
    // characters long, a capturing receiver, and an expecting receiver at its full mux when it has
    // a degraded limit. In the last case a 7-character coding fails, while the same coding passes
    // if maxMuxDegraded is 0.
    if (!known || (mode.length() == 0 && digits != 2 && digits != 7) || mode == paramKessRecModeCapt ||
        (expecting && digits >= 4 && mux == connector.maxMux && connector.maxMuxDegraded != 0))
      return ReportCondition(conditions, "SEQ_MEMORY_CODING", block.block, entry.name, codingText);
    const int own = SegGetRotating(&segment) != 0 ? kRotatingMemorySymbol : kStreamedPatternSymbol;
    // The first memory segment fixes the kind for the group; rotating and streamed memory cannot
    // share one block of it.
    if (kind == 0) kind = own;
    else if (kind != own) return ReportCondition(conditions, "SEQ_SEQ_CONFLICT", block.block, G, M);
    if (own == kStreamedPatternSymbol) {
      // A streamed segment occupies the same text as a software PRBS, so a connector keeps to one
      // such name for the whole sequence.
      if (!KeepConnectorText(connector.softwarePrbs, entry.name))
        return ReportCondition(conditions, "SEQ_PRBS_OR_ALGO_CONFLICT", block.block, entry.name,
                               connector.softwarePrbs);
      // The zero test must come first because it guards the remainder. At mux 16 a length of 1000
      // leaves 8 bits over and is refused, while 1024 gives 64 words.
      if (mux == 0 || segment.GetLength() % mux != 0)
        return ReportCondition(conditions, "SEQ_ROTATING_LENGTH_MULTIPLE_MUX", block.block,
                               entry.name);
      // In words, not bits. CheckPrbsEntry compares later software PRBS periods with the reserved
      // value.
      groups_[g].reserved = groups_[g].current.length = segment.GetLength() / mux;
    }
  } else {
    if (segment.GetSemantic() != 2)
      return ReportCondition(conditions, "SEQ_NO_MEMORY_MEMORY", block.block, entry.name);
    if (CheckPrbsEntry(g, c, block, conditions) >= 2) return 2;
  }
  // A receiver that compares the data is active.
  const bool compares = mode == paramKessRecModeEcap || mode == paramKessRecModeCcap ||
                        (mode == paramKessRecModeEco && (mux == connector.maxMux || connector.maxMuxDegraded == 0));
  // The conflict appears when a state of the same group has asked for the other activity. An ECO
  // receiver counts as comparing at full mux, or at any mux if it has no degraded limit.
  if (compares && !SetActivity(block.activity[g], kActiveAnalyzers))
    return ReportCondition(conditions, "SEQ_ANA_ACTIVE_PASSIVE", block.block, G, M);
  return 0;
}

// Splits into two ways. A PRBS the hardware can make is saved for its own symbol and leaves the
// data symbol empty; any other is treated as streamed data, whose period reserves the group's
// length.
ExState R23x8aInfo::CheckPrbsEntry(unsigned g, unsigned c, SeqBlockCheck& block,
                                   ConditionList& conditions) {
  Connector& connector = connectors_[c];
  SeqConnectorEntry& entry = groups_[g].current.entries[c];
  STSegment& segment = *entry.segment;
  const unsigned G = GroupIndex() + 1, M = ModuleIndex() + 1;
  const unsigned f = GetFrontEndIndex(c);
  const int type = SegGetType(&segment);
  const unsigned n = static_cast<unsigned>(SegGetPolynom(&segment));
  const unsigned long width = static_cast<unsigned long>(entry.width);
  // Stored for both ways, since CheckBlock passes the degree on to GetBitSyncClocks.
  block.degree[f] = n;
  if (HardwarePrbsPossible(segment)) {
    if (!KeepConnectorText(connector.hardwarePrbs, entry.name))
      return ReportCondition(conditions, "SEQ_HW_PRBS_CONFLICT", block.block, entry.name,
                             connector.hardwarePrbs);
    // Accepts degrees 1 to 15, 23 and 31. The SFI5 test below narrows this further to 7, 11, 15,
    // 23 and 31.
    if (n < 1 || (n > 15 && n != 23 && n != 31))
      return ReportCondition(conditions, "SEQ_HW_PRBS_POLYNOM_RANGE", block.block, entry.name, n);
    if (type == SegTypeSfi5) {
      const unsigned port = static_cast<unsigned>(entry.port);
      if (n != 7 && n != 11 && n != 15 && n != 23 && n != 31)
        return ReportCondition(conditions, "SEQ_SFI5_UNSUPPORTED_POLYNOM", block.block, entry.name);
      if (width != 1 && width != 17)
        return ReportCondition(conditions, "SEQ_SFI5_UNSUPPORTED_PORT_WIDTH", block.block,
                               entry.name, port, width);
      const STCString framing = SegGetFramingBytes(&segment);
      const STCString header = SegGetExpHeader(&segment);
      // The lengths are tested before the digits because OnlyBinaryDigits accepts an empty text.
      if (framing.length() != kSfi5HeaderDigits || header.length() != kSfi5HeaderDigits)
        return ReportCondition(conditions, "SEQ_SFI5_UNSUPPORTED_HEADER_WIDTH", block.block,
                               entry.name, port);
      if (!OnlyBinaryDigits(framing) || !OnlyBinaryDigits(header))
        return ReportCondition(conditions, "SEQ_SFI5_HEADER_INVALID_DATA", block.block, entry.name,
                               port);
      if (block.mode == kFastBitSyncMode)
        return ReportCondition(conditions, "SEQ_SFI5_CANNOT_DO_FAST_BITSYNC", block.block,
                               entry.name, port);
    }
    if (type == SegTypePrws && ForbiddenPrws(n, static_cast<unsigned>(width)))
      return ReportCondition(conditions, "SEQ_HW_PWBS_POLYNOM_WIDTH_COMBINATION", block.block,
                             entry.name, n, width);
    // The data symbol plays nothing here: the hardware PRBS symbol plays the saved entry.
    SaveHardwarePrbsEntry(c, entry);
    block.hardwarePrbs[f] = 1;
    // Port, trace, width and attach survive, because the synchronisation check still compares the
    // ports of the entries.
    entry = SeqConnectorEntry{entry.port, entry.trace, entry.width, kFillLow, entry.attach,
                              kNullSegmentName, nullptr, ""};
    // Returns without setting the symbol kind, so a hardware PRBS can sit beside either rotating
    // or streamed data in the group.
    return 0;
  }
  const int prbsKind = SegGetPRxSType(&segment);
  if (GetModuleKind() == kKindR2318a && prbsKind != 1 && (block.mode == 2 || block.mode == 3))
    return ReportCondition(conditions, "SEQ_BIT_SYNC_MEM_PRBS_NOT_POSSIBLE", block.block, G, M);
  if (type == SegTypeSfi5)
    return ReportCondition(conditions, "SEQ_SFI5_MUST_USE_HARDWARE_PRWS", block.block, entry.name);
  if (!KeepConnectorText(connector.softwarePrbs, entry.name))
    return ReportCondition(conditions, "SEQ_PRBS_OR_ALGO_CONFLICT", block.block, entry.name,
                           connector.softwarePrbs);
  // The limit of 15 also bounds the shift below: the longest period is 32767.
  if (n < 1 || n > 15) return ReportCondition(conditions, "SEQ_PRBS_POLYNOM_RANGE", block.block,
                                              entry.name, n);
  const unsigned long period = (1ul << n) - 1;
  unsigned& reserved = groups_[g].reserved;
  // The first software PRBS fixes the period for the group and later ones must have the same.
  // Degree 7 gives 127 words; at mux 16 the message shows 127 * 16 = 2032 bits.
  if (reserved == 0) reserved = static_cast<unsigned>(period);
  else if (reserved != period)
    return ReportCondition(conditions, "SEQ_PRBS_POLYNOM_MISMATCH_OR_ALGO_LENGTH", block.block,
                           entry.name, period * connector.mux,
                           static_cast<unsigned long>(reserved) * connector.mux, G, M);
  groups_[g].current.length = reserved;
  if (prbsKind == 0) return ReportCondition(conditions, "SEQ_PRBS_TYPE_UNKNOWN", block.block,
                                            entry.name);
  if (prbsKind == 2) {
    // The detect word takes 48 bits, or 48 for each line of a PRWS, and what is left of the period
    // may hold errors. Degree 7 leaves 127 - 48 = 79. A PRWS of width 4 would need 192, so nothing
    // is available and any error count is refused.
    const unsigned long used = type == SegTypePrws ? kDetectWordLength * width : kDetectWordLength;
    // The comparison keeps the unsigned difference from wrapping round when the detect words need
    // more than the period.
    const unsigned long available = period > used ? period - used : 0;
    const unsigned long errors = SegGetPRxSErrValue(&segment);
    if (errors > available)
      return ReportCondition(conditions, "SEQ_PRBS_NO_ERRORS", block.block, entry.name, errors,
                             available);
  }
  if (prbsKind == 4) {
    unsigned long zeros = 0, ones = 0;
    SegGetPRxSExtendedRun(&segment, zeros, ones);
    // For degree 7 the longest extended run is 127 - 7 - 1 = 119, for zeros and ones alike.
    const unsigned long limit = period - n - 1;
    if (zeros > limit || ones > limit)
      return ReportCondition(conditions, "SEQ_PRBS_ZEROS_OR_ONES", block.block, entry.name,
                             zeros != 0 ? zeros : ones, limit);
  }
  int& kind = block.symbolKind[g];
  // A software PRBS is played as streamed data, so it clashes with rotating memory in the same
  // group.
  if (kind == 0) kind = kStreamedPatternSymbol;
  else if (kind != kStreamedPatternSymbol) return ReportCondition(conditions, "SEQ_SEQ_CONFLICT",
                                                                  block.block, G, M);
  return 0;
}

// Turns a state into a constant fill on the null segment where it has one, then works out what the
// state asks of the group's receivers. It needs the final symbol kind of the block.
ExState R23x8aInfo::CheckStateEntry(unsigned g, unsigned c, SeqBlockCheck& block, bool& idle,
                                    ConditionList& conditions) {
  Connector& connector = connectors_[c];
  SeqConnectorEntry& entry = groups_[g].current.entries[c];
  const Dstring state = entry.state;
  const Dstring& mode = connector.receiveMode;
  const bool capture = mode == paramKessRecModeCapt;
  const int kind = block.symbolKind[g];
  // 0 means the state has no constant level here. PAUSE on a capturing receiver is such a case and
  // falls to the second branch below.
  int fill = 0;
  if (state == "PAUSE0" || state == "EXPECTED0") fill = kFillLow;
  else if (state == "PAUSE1" || state == "EXPECTED1") fill = kFillHigh;
  else if ((state == "PAUSE" && !capture) || state == "DONTCARE") fill = kFillDontCare;
  if (fill != 0) {
    entry.fill = fill;
    entry.name = kNullSegmentName;
    if (mode.length() != 0 && state != "PAUSE") idle = false;
    // Beside streamed data the state takes up the connector's one software text, so PAUSE0 in one
    // block and PAUSE1 in another conflict. Rotating memory and blocks without data have no such
    // limit.
    if (kind != kRotatingMemorySymbol && kind != kNoDataBlockSymbol && !KeepConnectorText(connector.softwarePrbs, state))
      return ReportCondition(conditions, "SEQ_PRBS_OR_ALGO_CONFLICT", block.block, state,
                             connector.softwarePrbs);
  } else if ((state == "ACQUIRE" || state == "PAUSE" || state == "CAPTNOCAPT") && kind == kNoDataBlockSymbol) {
    // Nothing else plays in the group, so the entry gets a null segment at low level.
    entry.name = kNullSegmentName;
    entry.fill = kFillLow;
  }
  if (mode.length() == 0) return 0;
  // Only the analyzers' states decide whether the group's receivers are active or passive.
  const bool compares = mode == paramKessRecModeEcap || mode == paramKessRecModeCcap ||
                        (mode == paramKessRecModeEco &&
                         (connector.mux == connector.maxMux || connector.maxMuxDegraded == 0));
  // 0 places no demand on the group, as with PAUSE0 or an EXPECTED state on a receiver that does
  // not compare. PAUSE beside ACQUIRE in one group is refused, because one wants passive and the
  // other active.
  int wanted = 0;
  if (state == "CAPTNOCAPT" || state == "ACQUIRE" || state == "DONTCARE") wanted = kActiveAnalyzers;
  else if ((state == "EXPECTED0" || state == "EXPECTED1") && compares) wanted = kActiveAnalyzers;
  else if (state == "PAUSE") wanted = kPassiveAnalyzers;
  if (wanted != 0 && !SetActivity(block.activity[g], wanted))
    return ReportCondition(conditions, "SEQ_ANA_ACTIVE_PASSIVE", block.block, GroupIndex() + 1,
                           ModuleIndex() + 1);
  return 0;
}

// The first loop checks the receivers that synchronise and finds how many bits each can use; the
// second marks the front ends that take part and adds their events. CheckGroupBlock calls it for
// blocks with a synchronisation mode and a group that is not idle.
ExState R23x8aInfo::CheckGroupSync(unsigned g, SeqBlockCheck& block, ConditionList& conditions) {
  const unsigned G = GroupIndex() + 1, M = ModuleIndex() + 1;
  const SymbolTableEntry& symbol = groups_[g].current;
  const unsigned long length = symbol.length;
  int port = -1;
  unsigned firstConnector = 0;
  for (unsigned c = first_[g]; c < end_[g]; ++c) {
    Connector& connector = connectors_[c];
    if (connector.used == 0 || connector.receiveMode.length() == 0 ||
        connector.receiveMode == paramKessRecModeWave)
      continue;
    const SeqConnectorEntry& entry = symbol.entries[c];
    // The first receiver sets the port, and the others in the group must be on the same one.
    if (port < 0) {
      port = entry.port;
      firstConnector = c;
    } else if (entry.port != port) {
      return ReportCondition(conditions, "SEQ_SYNC_CONNECTORS_NOT_IN_SAME_PORT", block.block, G, M,
                             firstConnector + 1, c + 1);
    }
    // Fast bit synchronisation is exempt from the delay sweep that the other modes need.
    if (connector.delaySweep == 0 && block.mode != kFastBitSyncMode)
      return ReportCondition(conditions, "SEQ_SYNC_PORT_CURRENTLY_UNAVAILABLE", block.block,
                             static_cast<unsigned long>(entry.port));
    block.takesPart[g] = 1;
    // Bits per pass of the symbol: a mux of 16 and a length of 127 words give 2032.
    const unsigned long played = connector.mux * length;
    const int hardware = block.hardwarePrbs[GetFrontEndIndex(c)];
    unsigned bits = 0;
    if (block.mode == 1) {
      if (block.countBits) bits = block.countBits(static_cast<unsigned>(played), hardware, entry);
    } else {
      // Outside mode 1 a connector can synchronise on one segment or state per sequence. The two
      // texts filled below mark it as taken until Reset.
      if (connector.syncSegment.length() != 0 || connector.syncState.length() != 0)
        return ReportCondition(conditions, "SEQ_SYNC_SEG_CONFLICTS_WITH_ALREADY_USED", block.block);
      connector.syncSegment = entry.name;
      connector.syncState = entry.state;
      if (block.mode == kFastBitSyncMode) {
        bits = static_cast<unsigned>(played);
      } else if (block.makeDetectWord) {
        // A small segment has been repeated to fill the symbol, so the detect word is sought in
        // the vectors it really uses.
        const unsigned long wordBits = symbol.smallSegment ? symbol.vectorsUsed : played;
        if (block.makeDetectWord(static_cast<unsigned>(block.systemMux * length),
                                 static_cast<unsigned>(wordBits), hardware, entry,
                                 connector.detectWords, bits, conditions) >= 2)
          return 2;
      }
    }
    // Also catches a missing countBits or makeDetectWord callback, since bits then keeps its 0.
    if (bits == 0)
      return ReportCondition(conditions, "SEQ_SYNC_NO_BITS", block.block,
                             entry.state.length() != 0 ? entry.state : entry.name);
    // Keeps the worst case over the receivers. 48 usable bits in 1024 played give 0.046875.
    block.smallestRatio = std::min(block.smallestRatio, static_cast<double>(bits) / played);
    if (block.mode != kFastBitSyncMode) {
      for (int event : {5, 1, block.mode != 1 && block.syncFlag != 0 ? 6 : 0})
        if (block.events != nullptr && block.events->AddEvent(event, conditions) >= 2) return 2;
      block.analyzerSync = 1;
    }
  }
  // The front ends of the group whose receivers play in the block record or compare.
  for (unsigned c = first_[g]; c < end_[g]; c += std::max(connectors_[c].frontEndSize, 1u)) {
    const Connector& connector = connectors_[c];
    // The loop steps by front end, so the second connector of a pair is seen here through the
    // first one.
    const bool pairUsed = connector.frontEndSize == 2 && c + 1 < end_[g] && connectors_[c + 1].used != 0;
    if ((connector.used == 0 && !pairUsed) || connector.receiveMode.length() == 0 ||
        connector.receiveMode == paramKessRecModeWave)
      continue;
    analyzerInSync_[GetFrontEndIndex(c)] = 1;
    int event = 0;
    // Capturing asks for event 2 if the group is active, and ECAP for event 1. Other modes add no
    // event but are still marked as in synchronisation.
    if (connector.receiveMode == paramKessRecModeCapt && block.activity[g] == kActiveAnalyzers) event = 2;
    else if (connector.receiveMode == paramKessRecModeEcap) event = 1;
    if (event == 0) continue;
    if (block.events != nullptr && block.events->AddEvent(event, conditions) >= 2) return 2;
    block.analyzerSync = 1;
  }
  return 0;
}
