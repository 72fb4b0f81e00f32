// cablingtest.cpp - :SYSTem:TEST:GLOBal: adjacent slots in every frame and the system's cabling
#include <cstdlib>
#include <string>
#include <vector>

#include "../configuration/clockgrpinfoitem.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "moduleaddressing.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned kFrameRows = 30;
constexpr unsigned kSlotsPerFrame = 20;
constexpr unsigned long kQBusBit = 0x20;
constexpr unsigned long kLocalBusBit = 0x4;
constexpr unsigned long kEndOfTest = 6;
constexpr unsigned long kReceivingClock = 7;
const char* const kNoError = "No error";
const char* const kGapText = "There is no adjacent module. (An empty slot was detected.)";
const char* const kInvalidClockText = "invalid Clock Module configuration";
const char* const kQBusText =
    "needs connection to Q-Bus (flatband cable between central clock modules is missing)";

struct SlotEntry {
  unsigned long slot;
  unsigned long group;
  unsigned long module;
  unsigned long width;
};

// The modules of one frame in model order; never more than a frame's slots.
struct FrameRow {
  SlotEntry entries[kSlotsPerFrame];
  unsigned count = 0;
};

// The modules whose cabling is not tested: they are not on the local bus.
bool SkipsCabling(const Dstring& type) {
  return type == "R2313A" || type == "R2313B" || type == "R2317A" || type == "R2317B" ||
         type == "S2313A";
}

// One write of the test property on a clock module, a firmware transaction of its own.
ExState SetSysSelfTest(const Dstring& signal, unsigned long value, ConditionList& conditions) {
  // Once begun, the transaction is ended whatever the write answers, and the worse state is
  // returned.
  ExState state = KessAdmTransActionHdlg::BeginTransaction(conditions);
  if (state >= 2) return state;
  DataParcel parcel = UnsignedParcel(value);
  Raise(state, KessAdmTransActionHdlg::SetProperty(prNameR2350_SET_SYS_SELFTEST, signal, parcel,
                                                   conditions));
  Raise(state, KessAdmTransActionHdlg::EndTransaction(VcRcKeepRecord, conditions));
  return state;
}

// What the receiving module sees, a firmware transaction of its own; 0 unless the answer is
// one number.
ExState GetSysSelfTest(const Dstring& signal, unsigned long& value, ConditionList& conditions) {
  value = 0;
  ExState state = KessAdmTransActionHdlg::BeginTransaction(conditions);
  if (state >= 2) return state;
  DataParcel parcel;
  Raise(state,
        KessAdmTransActionHdlg::GetProperty(prName_GET_SYS_SELFTEST, signal, parcel, conditions));
  Raise(state, KessAdmTransActionHdlg::EndTransaction(VcRcKeepRecord, conditions));
  if (state < 2 && parcel.length() == 1) parcel[0].GetValue(value);
  return state;
}

// Bit 0 is set if the bus bit was seen after writing 5, bit 1 if it was seen after writing 4. Seen
// only after 5 gives code 1, no error; only after 4 gives 2, inverted; neither gives 0 and both
// give 3. The mask keeps the index inside the four texts.
const char* LocalBusText(unsigned long code) {
  static const char* const texts[] = {"Local Bus not connected", kNoError, "Local bus inverted",
                                      "Local Bus not terminated"};
  return texts[code & 3];
}

// The code packs four answers of two bits, pattern 0 lowest. A correct cable answers each pattern
// with its own number, 0, 1, 2, 3, which packs to 0xE4; swapped lines answer 0, 2, 1, 3, which is
// 0xD8. The mask 0x55 picks the MCLK bit of each answer and 0xAA the HRLS bit.
const char* SysClkInText(unsigned long code) {
  if (code == 0xE4) return kNoError;
  // Tested before the masks, since 0 would also match the test for a missing MCLK alone.
  if (code == 0) return "SYS CLK IN cable not connected";
  if (code == 0xD8) return "SYS CLK IN cable cross wired";
  if ((code & 0x55) == 0) return "SYS CLK IN (MCLK) not connected";
  // A correctly wired MCLK gives 0x44 under this mask, high for patterns 1 and 3; 0x11 is high for
  // 0 and 2, the inverse. For HRLS the pair is 0xA0 and 0x0A.
  if ((code & 0x55) == 0x11) return "SYS CLK IN (MCLK) cross wired";
  if ((code & 0xAA) == 0) return "SYS CLK IN (HRLS) not connected";
  if ((code & 0xAA) == 0x0A) return "SYS CLK IN (HRLS) cross wired";
  return "SYS CLK IN definitely the wrong cable used";
}

// The clock module drives and the tested module listens: each write is followed by a read on the
// other side, so the two must stay paired in this order. On failure the text is left as it was.
ExState CheckLocalBus(const Dstring& clock, const Dstring& module, std::string& text,
                      ConditionList& conditions) {
  unsigned long code = 0;
  for (unsigned long step = 0; step < 2; ++step) {
    unsigned long seen = 0;
    if (const ExState state = SetSysSelfTest(clock, step == 0 ? 5 : 4, conditions); state >= 2)
      return state;
    if (const ExState state = GetSysSelfTest(module, seen, conditions); state >= 2) return state;
    if (seen & kLocalBusBit) code |= 1ul << step;
  }
  text = LocalBusText(code);
  return 0;
}

// The four patterns on the SYS CLK IN lines: from a clock module to a module of its group
// (first write 2 or 3, second 0 or 1), or between the central clock modules (10 or 11, then
// 8 or 9, the receiving clock module switched to listen).
ExState CheckClockCable(const Dstring& clock, const Dstring& receiver, bool central,
                        std::string& text, ConditionList& conditions) {
  unsigned long code = 0;
  for (unsigned long k = 0; k < 4; ++k) {
    // Bit 1 of k picks the first write and bit 0 the second: pattern 2 writes 3 then 0 towards a
    // module of the group, or 11 then 8 between clock modules.
    ExState state = SetSysSelfTest(clock, (central ? 10 : 2) + (k >> 1), conditions);
    if (state < 2) state = SetSysSelfTest(clock, (central ? 8 : 0) + (k & 1), conditions);
    // For the first group, sender and receiver are the same clock module; the switch to listening
    // would follow its own pattern writes, so it is left out.
    if (state < 2 && central && !(receiver == clock))
      state = SetSysSelfTest(receiver, kReceivingClock, conditions);
    unsigned long seen = 0;
    if (state < 2) state = GetSysSelfTest(receiver, seen, conditions);
    if (state >= 2) return state;
    // Pattern k lands in bits 2k and 2k+1; an answer of 3 to pattern 3 adds 0xC0.
    code |= (seen & 3) << (2 * k);
  }
  text = SysClkInText(code);
  return 0;
}

// The no-error text is neutral: it gives way to a real message and survives only if both sides
// have it.
std::string JoinedTexts(const std::string& first, const std::string& second) {
  if (first == kNoError) return second;
  if (second == kNoError) return first;
  return first + "," + second;
}

}  // namespace

// Widths count slots; CheckSlotGaps uses them as the largest distance allowed to the next module.
// Types not listed count as one slot.
unsigned long KessConfiguration::GetModuleSlotWidth(const Dstring& type) {
  if (type == "R2357A") return 2;
  if (type == "R2313A" || type == "R2313B" || type == "R2317A" || type == "R2317B") return 3;
  return 1;
}

// The modules are first sorted into rows by frame, then neighbours in each row are compared. A
// frame reports only its first gap, and the search goes on in the next frame.
ExState KessConfiguration::CheckSlotGaps(unsigned long mode, bool& gapFound,
                                         ConditionList& conditions) {
  gapFound = false;
  std::vector<FrameRow> frames(kFrameRows);
  ExState state = 0;
  for (const AddressedModule& at : AddressedModules(*this, 0, 0)) {
    DstringList info;
    Raise(state, ListModuleInfo(GetModuleName(static_cast<unsigned>(at.group - 1),
                                              static_cast<unsigned>(at.module - 1)),
                                info, conditions));
    if (state >= 2) return state;
    const unsigned long slot = std::strtoul(InfoText(info, kModuleSlotField).c_str(), nullptr, 10);
    const unsigned long frame =
        std::strtoul(InfoText(info, kModuleFrameField).c_str(), nullptr, 10);
    // Frames outside the table and modules beyond a frame's slots stay out of the check.
    if (slot == 0 || frame < 1 || frame > kFrameRows) continue;
    FrameRow& row = frames[frame - 1];
    if (row.count == kSlotsPerFrame) continue;
    row.entries[row.count++] = {slot, at.group, at.module,
                                GetModuleSlotWidth(InfoText(info, kModuleTypeField))};
  }
  for (const FrameRow& row : frames) {
    for (unsigned i = 1; i < row.count && state < 2; ++i) {
      const SlotEntry& before = row.entries[i - 1];
      const SlotEntry& entry = row.entries[i];
      // A module 3 slots wide in slot 4 allows its neighbour in slot 7, a distance of 3; a
      // neighbour in slot 8 leaves one slot empty and is a gap.
      if (entry.slot - before.slot <= before.width) continue;
      std::vector<Dstring> bios;
      Raise(state, CollectModuleMessages(prName_BIOS_INFO_MSG, mode, entry.group, entry.module,
                                         bios, conditions));
      if (state >= 2) break;
      Raise(state,
            BuildSelfTestRecords({Dstring(kGapText)}, bios, entry.group, entry.module, conditions));
      gapFound = true;
      break;
    }
    if (state >= 2) break;
  }
  return state;
}

// An unsuitable clock module type is reported as text with state 0, not as a failure. The Q-Bus
// and central cable tests need more than one group; a single group only has its types checked.
ExState KessConfiguration::CheckClockModule(unsigned group, std::string& text,
                                            ConditionList& conditions) {
  text.clear();
  const unsigned groups = GetEntryCount();
  if (groups == 0 || !IsClockModuleType(GetModuleTypeText(0, 0)) ||
      !IsClockModuleType(GetModuleTypeText(group, 0))) {
    text = kInvalidClockText;
  } else if (groups > 1) {
    unsigned long seen = 0;
    if (const ExState state = GetSysSelfTest(GetEntryString(group, 0), seen, conditions);
        state >= 2)
      return state;
    if ((seen & kQBusBit) == 0) text = kQBusText;
    std::string central;
    const ExState state =
        CheckClockCable(GetEntryString(0, 0), GetEntryString(group, 0), true, central, conditions);
    if (state >= 2) return state;
    if (central != kNoError) text = text.empty() ? central : text + "," + central;
  }
  if (text.empty()) text = kNoError;
  return 0;
}

// Gathers one text per module in group and module order, the clock module first, and hands them
// over as one list. Modules that SkipsCabling names still add a no-error text, so the texts keep
// step with the modules.
ExState KessConfiguration::CheckCabling(unsigned long mode, ConditionList& conditions) {
  std::vector<Dstring> texts;
  for (unsigned g = 0; g < GetEntryCount(); ++g) {
    std::string clockText;
    if (const ExState state = CheckClockModule(g, clockText, conditions); state >= 2) return state;
    texts.push_back(Dstring(clockText.c_str()));
    // Module 0 is the clock module, already covered by CheckClockModule.
    for (unsigned m = 1; m < GetEntryData(g); ++m) {
      std::string localBus = kNoError;
      std::string clockCable = kNoError;
      if (!SkipsCabling(GetModuleTypeText(g, m))) {
        const Dstring clock = GetEntryString(g, 0);
        const Dstring module = ModuleSignal(*this, {g + 1ul, m + 1ul});
        if (const ExState state = CheckLocalBus(clock, module, localBus, conditions); state >= 2)
          return state;
        if (const ExState state = CheckClockCable(clock, module, false, clockCable, conditions);
            state >= 2)
          return state;
      }
      texts.push_back(Dstring(JoinedTexts(localBus, clockCable).c_str()));
    }
  }
  std::vector<Dstring> bios;
  ExState state = CollectModuleMessages(prName_BIOS_INFO_MSG, mode, 0, 0, bios, conditions);
  if (state < 2) Raise(state, BuildSelfTestRecords(texts, bios, 0, 0, conditions));
  return state;
}

ExState KessConfiguration::ResetSystemSelfTest(ConditionList& conditions) {
  ExState state = 0;
  for (unsigned g = 0; g < GetEntryCount() && state < 2; ++g)
    Raise(state, SetSysSelfTest(GetEntryString(g, 0), kEndOfTest, conditions));
  return state;
}

ExState KessConfiguration::RunGlobalTest(const DataParcel& side, ConditionList& conditions) {
  unsigned long mode = 0, group = 0, module = 0;
  ExState state = ParseTestArguments(side, mode, group, module, conditions);
  // Any state but 0 ends the test here, even one below 2, before anything is written to the clock
  // modules.
  if (state != 0) return state;
  bool gapFound = false;
  Raise(state, CheckSlotGaps(mode, gapFound, conditions));
  if (state < 2 && !gapFound) Raise(state, CheckCabling(mode, conditions));
  // Runs after a failed check or a found gap as well, so that the clock modules are not simply
  // left in the last test pattern.
  Raise(state, ResetSystemSelfTest(conditions));
  return state;
}
