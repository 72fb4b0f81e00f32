// calibrationaccess.h - register choice, reads and packing of calibration blocks
#pragma once

#include <vector>

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class AnchoredItem;
class Property;
struct ModuleAccess;

// The block commands of a per-pin access: 403 and 385 while "RUN_STOP" of the pin asks for the
// central module to run (sequencer control 2), else 402 and 384; 402 and 384 without it.
unsigned long CalReadCommand(const Property* runStop);
unsigned long CalWriteCommand(const Property* runStop);

// Reads the block of the selector (30 s), after the pin selection when `selectPin`.
ExState ReadCalBlock(const ModuleAccess& module, bool selectPin, unsigned long command,
                     unsigned long selector, std::vector<unsigned char>& block,
                     ConditionList& conditions);
// The same after finding the item's module; a failed find's result without a read.
ExState FindAndReadCalBlock(const AnchoredItem& item, bool selectPin, unsigned long command,
                            unsigned long selector, std::vector<unsigned char>& block,
                            ConditionList& conditions);

// Packs the table by the data kind into `block` (sized to the bytes written). A table that
// packs into no bytes is refused with FWFW_INVALID_CAL_TABLE: an empty block never goes to
// the module.
ExState PackCalBlock(const DataParcel& table, unsigned dataKind, std::vector<unsigned char>& block,
                     ConditionList& conditions);

// The link-time start of every calibration class: without an anchor FW_SYSTEM_STARTUP_ERR, 2.
ExState NeedsAnchor(const AnchoredItem& item, ConditionList& conditions);
