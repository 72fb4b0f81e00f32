// errstategrid.cpp - the analyzer memory's grid: a read-only segment grid with its own menu
#include "resultviews/errstategrid.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndfield.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/gridtypes.h"
#include "segments/editor/segmentedit.h"

NDPFld ErrStateGridManager::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void ErrStateGridManager::CppRegister() { RegisterAs("ErrStateGridManager", SegmentGridManager::Class()); }

ErrStateGridManager::ErrStateGridManager() : ErrStateGridManager(Class(), nullptr) {}

ErrStateGridManager::ErrStateGridManager(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<ErrStateGridManager, SegmentGridManager>(klass, construct) {}

ErrStateGridManager::ErrStateGridManager(const char* module, const char* name)
    : VyrKitClass<ErrStateGridManager, SegmentGridManager>(module, name) {
  ApplyLayoutFields(Class());
}

int ErrStateGridManager::CreateChildren(ConditionList& conditions) {
  if (int result = SegmentGridManager::CreateChildren(conditions)) return result;
  if (SegmentEdit* edit = GetEdit()) edit->NoEdit(1);
  return FindOneBounds(conditions);
}

int ErrStateGridManager::HookOn(long block, long port, const Dstring& segment, ConditionList& conditions) {
  FWBlocker blocker("ErrStateGridManager::HookOn", conditions);
  if (int result = blocker.Block()) return result;
  Dstring shown;
  if (int result = GetSegmentName(block, port, shown, conditions)) return result;
  if (segment != shown || !IsInitialized()) return SegmentGridManager::HookOn(block, port, segment, conditions);
  // The same memory after another run: its children read it anew.
  RemoveChildren();
  if (int result = CreateChildren(conditions)) return result;
  Invalidate();
  return 0;
}

namespace {

bool IsErrStateItem(unsigned short id) {
  switch (id) {
    case griditem::kCopy:
    case griditem::kGoTo:
    case griditem::kFind:
    case griditem::kAddrDecimal:
    case griditem::kAddrHex:
    case griditem::kAddrOctal:
    case griditem::kDataBinary:
    case griditem::kDataHex:
    case griditem::kDataOctal: return true;
    default: return false;
  }
}

}  // namespace

unsigned long ErrStateGridManager::NfyGetMenuItemState(unsigned short id) {
  return IsErrStateItem(id) ? SegmentGridManager::NfyGetMenuItemState(id) : 0;
}

unsigned int ErrStateGridManager::NfyItemHit(unsigned short id) {
  return IsErrStateItem(id) ? SegmentGridManager::NfyItemHit(id) : 0;
}
