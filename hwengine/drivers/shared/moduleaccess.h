// moduleaccess.h - the module accesses that many module drivers repeat: pin select, block reads
#pragma once

#include <vector>

#include "basetypes/exstate.h"

class AnchoredItem;
class ConditionList;
class DataItem;
class Dstring;
class Instrument;
class ModuleIo;
class Pin;

// The first pin of the item with its instrument and module access; FW_SYSTEM_STARTUP_ERR and
// 2 when one of them is missing.
struct ModuleAccess {
  Pin* pin = nullptr;
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;

  ExState Find(const AnchoredItem& item, ConditionList& conditions);
  bool IsOffline() const;
  // The pin number into register 127, waiting up to 30 s.
  ExState SelectPin(ConditionList& conditions) const;
  // The same with the module's status (1: ready) instead of a wait.
  ExState SelectPinWithStatus(unsigned long& status, ConditionList& conditions) const;
  // The value into the register, waiting up to 30 s.
  ExState Write(unsigned long reg, const DataItem& value, ConditionList& conditions) const;
  // The same with the module's status (1: ready) instead of a wait.
  ExState WriteWithStatus(unsigned long reg, const DataItem& value, unsigned long& status,
                          ConditionList& conditions) const;
  // Finds the driver's module; raises `worst` and answers false without one.
  bool FindForDriver(const AnchoredItem& driver, ExState& worst, ConditionList& conditions);
  // Finds the item's module and selects its pin for a driver: -1 when the pin is selected and
  // the driver goes on, else the driver's answer (1: the module is busy, run again; 0: failed,
  // with `worst` raised).
  int FindAndSelectPin(const AnchoredItem& item, ExState& worst, ConditionList& conditions);
  // A module reply: command (402, 403, ...) with the sub-code; `reply` becomes the bytes the
  // module answered (empty when the read fails).
  ExState ReadReply(unsigned long command, unsigned long subCode, std::vector<unsigned char>& reply,
                    unsigned long seconds, ConditionList& conditions) const;
};

// Finds the item's first pin and keeps its number in `number`; what finding the pin answers.
ExState LinkPinNumber(const AnchoredItem& item, DataItem& number, ConditionList& conditions);

// Raises `worst` by the result of a write with status read-back and answers whether the driver
// runs again: while the result stays below 2 and the module has not reported ready.
int AgainUntilReady(ExState result, unsigned long status, ExState& worst);

// The text of a module reply: from byte 4 up to the first zero byte or the end of the reply;
// empty when the reply holds no more than 4 bytes.
Dstring ReplyText(const std::vector<unsigned char>& reply);

// The store sequence of a module command on registers 33 and 34, after the caller's opening
// 0x20001 in register 33: 0x40001 and the command into register 34 (30 s each), then 0x20002
// into register 33 (waiting `closingSeconds`). Stops at the first failed write; the result
// is the worst of the writes.
ExState WriteStoreCommand(ModuleIo& io, Instrument& instrument, unsigned long command,
                          unsigned long closingSeconds, ConditionList& conditions);
