// moduleidentity.cpp - reading and checking a module's identification string into its identity
#include "hwengine/descriptions/descriptionpool.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/conditionreport.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstringlist.h"
#include "containers/rwordered.h"
#include "core/descriptions/defaultidstrings.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/systems/frontendgroups.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Items of an identification string before the front-end slots.
constexpr unsigned long kFixedItems = 7;
enum IdItem : unsigned long {
  kMaker = 0,
  kProduct = 1,
  kThirdField = 2,
  kOptions = 3,
  kDescription = 4,
  kSoftwareVersion = 5,
  kBootLoaderVersion = 6
};
// Items of one front-end slot.
enum FrontEndItem : unsigned long { kFeType = 0, kFeSecond = 1, kFeOptions = 2, kFeDescription = 3 };

// Module commands of the identification read.
constexpr unsigned long kIdentificationRegister = 32;
constexpr unsigned long kResetCommand = 4;
constexpr unsigned long kStartCommand = 1;
constexpr unsigned long kIdentificationCommand = 402;
constexpr unsigned long kBootLoaderQuery = 0;
constexpr unsigned long kIdentificationString = 1;
constexpr unsigned long kIdentificationSeconds = 30;
constexpr unsigned long kResetSeconds = 90;
const char kBootLoaderMark[] = "BOOT-LOADER";

// Products whose offline front ends are the ones the description file lists.
const char* const kFrontEndsFromDescription[] = {
    "R2318",  "R2318B", "R2311A", "R2314A", "R2313A", "R2317A", "R2385A", "R2388A",
    "R2313B", "R2317B", "R2338A", "R2336A", "S2313A", "S2346A", "S2349A", "R2396"};
// Products whose empty front-end slots do not count as front ends.
const char* const kClockProducts[] = {"R2350B", "R2353A", "R2357A"};

template <std::size_t N>
bool IsOneOf(const Dstring& text, const char* const (&list)[N]) {
  return std::any_of(std::begin(list), std::end(list),
                     [&](const char* candidate) { return text == candidate; });
}

bool IsSpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}

Dstring Trimmed(const char* begin, const char* end) {
  while (begin < end && IsSpaceOrTab(*begin)) ++begin;
  while (end > begin && IsSpaceOrTab(end[-1])) --end;
  // A length of 0 would make Dstring copy the whole rest of the text.
  return end > begin ? Dstring(begin, static_cast<unsigned long>(end - begin)) : Dstring("");
}

// A quoted text without its first and last character; "" when nothing is between them.
Dstring Unquoted(const Dstring& text) {
  return text.length() > 2 ? text.Mid(1, text.length() - 2) : Dstring("");
}

bool IsEmptySlot(const Dstring& type) {
  return type.length() == 0 || type == "0";
}

void AddNonEmptyOptions(const Dstring& list, DstringList& options) {
  DstringList items;
  DescriptionPool::SplitIdString(list, items);
  for (unsigned long i = 0; i < items.length(); ++i)
    if (items[i].length()) options.append(items[i]);
}

}  // namespace

void DescriptionPool::SplitIdString(const Dstring& text, DstringList& items) {
  items.remove();
  const char* const begin = text.c_str();
  const char* const end = begin + std::strlen(begin);
  const char* start = begin;
  int depth = 0;
  bool quoted = false;
  for (const char* p = begin; p < end; ++p) {
    if (*p == '"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (*p == '<') {
      if (++depth == 1) start = p + 1;
    } else if (*p == '>') {
      if (depth == 1) items.append(Trimmed(start, p));
      if (depth > 0) --depth;
    } else if (*p == ',' && depth == 1) {
      items.append(Trimmed(start, p));
      start = p + 1;
    }
  }
}

ExState DescriptionPool::GetDefaultIdString(const Instrument& instrument, Dstring& id,
                                            ConditionList& conditions) const {
  if (FindDefaultIdString(instrument.GetProductWithOption(), id)) return 0;
  return Report(conditions, 2, "FW_NO_DEFAULT_ID_STRING", instrument.GetProductWithOption());
}

ExState DescriptionPool::PrepareModule(Instrument& instrument, ConditionList& conditions) {
  ModuleIo& io = *moduleIo_;
  unsigned long status = 0;
  ExState worst = io.RdModStat(instrument, status, conditions);
  if (worst >= 2) return worst;
  if (status != 0) {
    const unsigned long count = status == ModStatOther || status == ModStatError ? 0 : status;
    worst = std::max(worst, io.WrDataInRegWithWait(instrument, kIdentificationRegister,
                                                   DataItem(kResetCommand), count, conditions,
                                                   kResetSeconds));
    if (worst >= 2) return worst;
  }
  worst = std::max(worst, io.WrDataInRegWithWait(instrument, kIdentificationRegister,
                                                 DataItem(kStartCommand), 0, conditions,
                                                 kIdentificationSeconds));
  if (worst >= 2) return worst;
  // The wait's own conditions count only when the module did not get idle.
  ConditionList waitConditions;
  const ExState idle =
      io.WaitForExpStatWithWait(instrument, 0, OtherStatIsError, waitConditions, kResetSeconds);
  if (idle > 1) {
    conditions.append(waitConditions);
    return idle;
  }
  if (idle == 1)
    worst = std::max(worst, io.WrDataInRegWithWait(instrument, kIdentificationRegister,
                                                   DataItem(kStartCommand), 0, conditions,
                                                   kIdentificationSeconds));
  return worst;
}

ExState DescriptionPool::ReadModuleIdString(Instrument& instrument, Dstring& id,
                                            ConditionList& conditions) {
  ModuleIo& io = *moduleIo_;
  // One byte more than a module answers keeps the text terminated.
  std::unique_ptr<char[]> buffer(new char[ModuleIo::kBlockBytes + 1]());
  unsigned long length = 0;
  ExState worst = 0;
  if (IsLumiFirmwareProcess()) {
    worst = io.RdCplxDataWithWait(instrument, kIdentificationCommand, kBootLoaderQuery, length,
                                  buffer.get(), 0, conditions, kIdentificationSeconds);
    buffer[std::min(length, ModuleIo::kBlockBytes)] = '\0';
    if (std::strstr(buffer.get(), kBootLoaderMark) && moduleUpdate_)
      moduleUpdate_(*this, IndexOf(instrument));
    if (worst >= 2) return worst;
  }
  length = 0;
  buffer[0] = '\0';
  worst = std::max(
      worst, io.RdCplxDataWithWait(instrument, kIdentificationCommand, kIdentificationString,
                                   length, buffer.get(), 0, conditions, kIdentificationSeconds));
  if (worst >= 2) return worst;
  length = std::min(length, ModuleIo::kBlockBytes);
  buffer[length] = '\0';
  id = length ? Dstring(buffer.get(), length) : Dstring("");
  return worst;
}

ExState DescriptionPool::ReadInstrumentIdentity(const Dstring& name, int useDefault,
                                                RWOrdered& frontEnds, ModuleInfo& info,
                                                ConditionList& conditions) {
  info.Clear();
  frontEnds.clearAndDestroy();
  Instrument* const instrument = FindInstrument(name);
  if (!instrument) return 0;
  if (!moduleIo_) {
    return Report(conditions, 2, "FW_IOINTF_NOT_INITIALIZED");
  }

  ExState worst = 0;
  Dstring id;
  bool usedDefault = useDefault != 0;
  if (!usedDefault) {
    worst = PrepareModule(*instrument, conditions);
    if (worst >= 2) return worst;
    worst = std::max(worst, ReadModuleIdString(*instrument, id, conditions));
    if (worst >= 2) return worst;
    usedDefault = id.length() == 0;
  }
  if (usedDefault) {
    if (ExState refused = GetDefaultIdString(*instrument, id, conditions)) return refused;
  }

  DstringList items;
  SplitIdString(id, items);
  bool usedDefaultFrontEnds = false;
  if (items.length() == kFixedItems) {
    // A module that reports no front ends gets the default ones of its product.
    Dstring defaultId;
    if (ExState refused = GetDefaultIdString(*instrument, defaultId, conditions)) return refused;
    DstringList defaults;
    SplitIdString(defaultId, defaults);
    if (defaults.length() < kFixedItems) {
      return Report(conditions, 2, "FW_DEFAULT_ID_STRING_NOT_VALID",
                    instrument->GetProductWithOption());
    }
    Dstring completed("< ");
    for (unsigned long i = 0; i < kFixedItems; ++i) completed += items[i] + ", ";
    for (unsigned long i = kFixedItems; i < defaults.length(); ++i) {
      if (i > kFixedItems) completed += ", ";
      completed += defaults[i];
    }
    completed += " >";
    SplitIdString(completed, items);
    usedDefaultFrontEnds = true;
  }
  if (items.length() < kFixedItems) {
    ConditionListLoader loader(conditions);
    if (usedDefault) {
      loader.ConditionToken("FW_DEFAULT_ID_STRING_NOT_VALID");
      loader.ConditionArgument(instrument->GetProductWithOption());
    } else {
      loader.ConditionToken("FW_ID_STRING_NOT_VALID");
      loader.ConditionArgument(name);
      loader.ConditionArgument(id);
    }
    loader.ConditionDone();
    return 2;
  }

  const Dstring& product = items[kProduct];
  const Dstring& type = instrument->GetType();
  if ((product.length() > 5 && product != type) ||
      (product.length() == 5 && product != type.Left(5))) {
    return Report(conditions, 2, "FW_PRODUCT_STRING_MISMATCH", name, product, type);
  }
  if (biosCheck_ && biosCheck_(*this, *instrument, conditions) >= 2) return 2;

  info.SetInstrumentName(name);
  info.SetMaker(items[kMaker]);
  info.SetProduct(product);
  info.SetThirdField(items[kThirdField]);
  info.SetSoftwareVersion(items[kSoftwareVersion]);
  info.SetBootLoaderVersion(items[kBootLoaderVersion]);
  info.SetDescription(Unquoted(items[kDescription]));
  DstringList options;
  AddNonEmptyOptions(items[kOptions], options);
  for (unsigned long i = 0; i < options.length(); ++i) info.AddOption(options[i]);

  const bool offline = instrument->GetIoPathToken() == IoPathOffline;
  const bool describedFrontEnds = offline && instrument->IsFrontEndListGiven();
  const bool typesFromDescription = describedFrontEnds && IsOneOf(product, kFrontEndsFromDescription);
  const bool emptySlotsCount = describedFrontEnds || (!offline && !IsOneOf(product, kClockProducts));
  bool anyCounted = false;
  for (unsigned long i = kFixedItems; i < items.length(); ++i) {
    DstringList slot;
    SplitIdString(items[i], slot);
    auto* frontEnd = new FrontEnd;
    const Dstring slotType = typesFromDescription ? instrument->GetFrontEnd(i - kFixedItems)
                                                  : (slot.length() ? slot[kFeType] : Dstring(""));
    frontEnd->SetType(slotType);
    if (!IsEmptySlot(slotType)) {
      anyCounted = true;
      if (slot.length() > kFeSecond) frontEnd->SetSerialNumber(slot[kFeSecond]);
      if (slot.length() > kFeDescription) frontEnd->SetDescription(Unquoted(slot[kFeDescription]));
      if (slot.length() > kFeOptions) {
        DstringList slotOptions;
        AddNonEmptyOptions(slot[kFeOptions], slotOptions);
        for (unsigned long o = 0; o < slotOptions.length(); ++o) frontEnd->AddOption(slotOptions[o]);
      }
    } else if (emptySlotsCount) {
      anyCounted = true;
    }
    frontEnds.append(frontEnd);
  }

  if (!usedDefault && !usedDefaultFrontEnds && !anyCounted)
    return ReadInstrumentIdentity(name, 1, frontEnds, info, conditions);
  return worst;
}
