// moduleaccess.cpp - pin selection, module replies and the store command sequence
#include "drivers/shared/moduleaccess.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/anchoreditem.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kReplyTextOffset = 4;

}  // namespace

ExState ModuleAccess::Find(const AnchoredItem& item, ConditionList& conditions) {
  if (const ExState found = item.GetPin(pin, conditions); found >= 2) return found;
  instrument = pin->GetPinInstrument();
  io = item.GetModuleIo();
  if (instrument == nullptr || io == nullptr) return StartupError(conditions, kDeepFailure);
  return 0;
}

bool ModuleAccess::IsOffline() const { return instrument->GetIoPathToken() == IoPathOffline; }

ExState ModuleAccess::SelectPin(ConditionList& conditions) const {
  return Write(kPinSelectRegister, DataItem(static_cast<unsigned long>(pin->GetPinNumber())),
               conditions);
}

ExState ModuleAccess::SelectPinWithStatus(unsigned long& status, ConditionList& conditions) const {
  return WriteWithStatus(kPinSelectRegister,
                         DataItem(static_cast<unsigned long>(pin->GetPinNumber())), status,
                         conditions);
}

ExState ModuleAccess::Write(unsigned long reg, const DataItem& value,
                            ConditionList& conditions) const {
  return io->WrDataInRegWithWait(*instrument, reg, value, 0, conditions, modulereg::kTimeOut);
}

ExState ModuleAccess::WriteWithStatus(unsigned long reg, const DataItem& value,
                                      unsigned long& status, ConditionList& conditions) const {
  return io->WrDataInRegWithError(*instrument, reg, value, 0, status, OtherStatAccepted,
                                  conditions);
}

bool ModuleAccess::FindForDriver(const AnchoredItem& driver, ExState& worst,
                                 ConditionList& conditions) {
  const ExState found = Find(driver, conditions);
  worst = std::max(worst, found);
  return found < 2;
}

ExState LinkPinNumber(const AnchoredItem& item, DataItem& number, ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = item.GetPin(pin, conditions); found >= 2) return found;
  number = DataItem(static_cast<unsigned long>(pin->GetPinNumber()));
  return 0;
}

int AgainUntilReady(ExState result, unsigned long status, ExState& worst) {
  worst = std::max(worst, result);
  return result < 2 && status != modulereg::kReady ? 1 : 0;
}

int ModuleAccess::FindAndSelectPin(const AnchoredItem& item, ExState& worst,
                                   ConditionList& conditions) {
  if (const ExState found = Find(item, conditions); found >= 2) {
    worst = std::max(worst, found);
    return 0;
  }
  unsigned long status = 0;
  worst = std::max(worst, SelectPinWithStatus(status, conditions));
  if (worst >= 2) return 0;
  return status == modulereg::kReady ? -1 : 1;
}

ExState ModuleAccess::ReadReply(unsigned long command, unsigned long subCode,
                                std::vector<unsigned char>& reply, unsigned long seconds,
                                ConditionList& conditions) const {
  reply.assign(ModuleIo::kBlockBytes, 0);
  unsigned long length = 0;
  const ExState result = io->RdCplxDataWithWait(*instrument, command, subCode, length, reply.data(),
                                                0, conditions, seconds);
  reply.resize(result < 2 ? std::min<unsigned long>(length, ModuleIo::kBlockBytes) : 0);
  return result;
}

Dstring ReplyText(const std::vector<unsigned char>& reply) {
  if (reply.size() <= kReplyTextOffset) return Dstring("");
  const auto begin = reply.begin() + kReplyTextOffset;
  const auto end = std::find(begin, reply.end(), 0);
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(&*begin), static_cast<unsigned long>(end - begin));
  return text;
}

ExState WriteStoreCommand(ModuleIo& io, Instrument& instrument, unsigned long command,
                          unsigned long closingSeconds, ConditionList& conditions) {
  const struct {
    unsigned long reg, value, seconds;
  } steps[] = {{modulereg::kStoreCommand, modulereg::kStoreOpening, modulereg::kTimeOut},
               {modulereg::kStoreCommand, command, modulereg::kTimeOut},
               {modulereg::kFrame, modulereg::kFrameClosing, closingSeconds}};
  ExState worst = 0;
  for (const auto& step : steps) {
    const ExState result = io.WrDataInRegWithWait(instrument, step.reg, DataItem(step.value), 0,
                                                  conditions, step.seconds);
    worst = std::max(worst, result);
    if (result >= 2) break;
  }
  return worst;
}
