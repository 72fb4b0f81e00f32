// moduleidentity.cpp - read properties of what a module is: BIOS version, messages, board numbers
#include "drivers/identity/moduleidentity.h"

#include <algorithm>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kMessageTimeOut = 1500;
constexpr unsigned long kStatusSelfTestRunning = 3;
constexpr unsigned long kLongestSerialNumber = 16;

}  // namespace

ExState ReadIdentityText(Property& property, unsigned long subCode, ConditionList& conditions,
                         bool selectPin) {
  ModuleAccess module;
  if (const ExState found = module.Find(property, conditions); found >= 2) return found;
  ExState selected = 0;
  if (selectPin && (selected = module.SelectPin(conditions)) >= 2) return selected;
  std::vector<unsigned char> reply;
  const ExState read = std::max(
      selected,
      module.ReadReply(modulereg::kReadBlock, subCode, reply, modulereg::kTimeOut, conditions));
  if (read >= 2) return read;
  const Dstring text = reply.size() > 4 ? ReplyText(reply) : Dstring("0");
  return std::max(read, property.SetResetValue(DataItem(text), conditions));
}

ExState RdPropR23XXaBiosVersion::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  Dstring version;
  const ExState read = ReadModuleBiosVersion(*module.instrument, *module.io, version, conditions);
  if (read < 2) value[0] = DataItem(version);
  return read;
}

ExState RdPropR23XXaRdMsgsFromBios::Link(ConditionList& conditions) {
  const struct {
    const char* name;
    unsigned long first, second;
    bool wait;
  } codes[] = {{"BIOS_INFO_MSG", 1, 20, false},
               {"PON_TEST_MSG", 24, 23, false},
               {"WAIT_SELF_TEST_MSG", 22, 21, true}};
  firstCode_ = 22;
  secondCode_ = 21;
  wait_ = false;
  for (const auto& row : codes) {
    if (GetName() == row.name) {
      firstCode_ = row.first;
      secondCode_ = row.second;
      wait_ = row.wait;
    }
  }
  return PinBound::Link(conditions);
}

ExState RdPropR23XXaRdMsgsFromBios::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  unsigned long selector = 0;
  const bool second = value.length() > 0 && value[0].GetValue(selector) == 0 && selector != 0;
  const unsigned long code = second ? secondCode_ : firstCode_;
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    value[0] = DataItem(Dstring("Offline"));
    return 0;
  }
  if ((code == 21 || code == 22) && !wait_) {
    unsigned long status = 0;
    const ExState state = module.io->RdModStat(*module.instrument, status, conditions);
    if (state >= 2 || status == kStatusSelfTestRunning) return state;
  }
  std::vector<unsigned char> reply;
  const ExState read =
      module.ReadReply(modulereg::kReadBlock, code, reply, kMessageTimeOut, conditions);
  if (read < 2) value[0] = DataItem(ReplyText(reply));
  return read;
}

ExState PropHdlrR23XXaSerNr::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return StartupError(conditions, PropertyName());
  const Dstring& text = property_->NewValue().s();
  if (text.length() <= kLongestSerialNumber) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FW_ERR_SER_NR_TOO_LONG");
  loader.ConditionArgument(text);
  loader.ConditionDone();
  return 2;
}

ExState RdPropR232XaPinNr::GetCurrentValue(DataParcel& value, ConditionList&) {
  value.append(DataItem(pinNumber_));
  return 0;
}

ExState RdPropR232XaPinNr::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  const ExState found = GetPin(pin, conditions);
  if (found < 2) pinNumber_ = static_cast<unsigned long>(pin->GetPinNumber());
  return found;
}
