// lumiidentity.cpp - the serial tester modules' product number and BIOS message log
#include "drivers/serialtester/lumiidentity.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"

namespace {

constexpr unsigned long kGeneratorIdentity = 0x40010D0F;
constexpr unsigned long kAnalyzerIdentity = 0x40010E18;
constexpr unsigned long kMessageLogCode = 0x10002;
// The variant flag: a big-endian word at byte 24 of the identification block.
constexpr std::size_t kVariantOffset = 24;
constexpr std::size_t kVariantEnd = kVariantOffset + 4;

struct SisterModel {
  const char* own;
  const char* sister;
};
constexpr SisterModel kSisters[] = {{"FE_S2346A", "FE_S2342A"},
                                    {"FE_S2349A", "FE_S2340A"},
                                    {"FE_S2346A_LUMI", "FE_S2342A_LUMI"}};
constexpr const char* kOtherSister = "FE_S2340A_LUMI";

const char* SisterOf(const Dstring& own) {
  for (const SisterModel& model : kSisters)
    if (own == model.own) return model.sister;
  return kOtherSister;
}

bool IsGeneratorKind(const Dstring& own) { return own == "FE_S2346A" || own == "FE_S2346A_LUMI"; }

}  // namespace

ExState RdPropLumiProdNo::Link(ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) return 0;
  ExState worst = module.SelectPin(conditions);
  if (worst >= 2) return worst;
  const Dstring own = TextOf(ResetValue());
  std::vector<unsigned char> block;
  worst = std::max(worst, module.ReadReply(modulereg::kReadBlock,
                                           IsGeneratorKind(own) ? kGeneratorIdentity
                                                                : kAnalyzerIdentity,
                                           block, modulereg::kTimeOut, conditions));
  if (worst >= 2 || block.size() < kVariantEnd) return worst;
  if (block[kVariantOffset] == 0 && block[kVariantOffset + 1] == 0 &&
      block[kVariantOffset + 2] == 0 && block[kVariantOffset + 3] == 0)
    return worst;
  const DataItem sister{Dstring(SisterOf(own))};
  ConditionList ignored;
  SetResetValue(sister, ignored);
  CorrectNewValue(sister);
  CorrectCurrentValue(sister);
  return worst;
}

ExState RdPropLumiReadMessageLog::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  Dstring text("Offline-Mode: no BIOS Message-Log available");
  ExState worst = 0;
  if (!module.IsOffline()) {
    worst = module.SelectPin(conditions);
    std::vector<unsigned char> block;
    if (worst < 2)
      worst = std::max(worst, module.ReadReply(modulereg::kReadBlock, kMessageLogCode, block,
                                               modulereg::kTimeOut, conditions));
    if (worst >= 2)
      text = "Error Occured: no BIOS Message-Log available";
    else
      text = block.size() > 4 ? ReplyText(block) : Dstring("0");
  }
  ValueParcel().remove();
  ValueParcel().append(DataItem(text));
  value.remove();
  value.append(DataItem(text));
  return worst;
}
