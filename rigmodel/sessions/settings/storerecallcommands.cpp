// storerecallcommands.cpp - the setting commands: queueing, name checks and the two passes
#include <cstring>

#include "basetypes/dataparcel.h"
#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/meta/owncopy.h"
#include "sessions/settings/storerecallcodes.h"
#include "settingsdb/kessdbinterface.h"

namespace {

// Queues the setting commands and carries them out in two passes. SetCommand queues an item;
// ExecuteItem later settles its names, checks whether it may run and, for a save, fills the
// record, and CheckItem then does the remaining work. The item carries the names and the record
// from the first pass to the second, so the order of the two matters. The registered handlers take
// part through the store, recall and reset hooks.
constexpr int kNameQuerySubCode = 1;  // MMEMory:SETTing:NAME?

bool Matches(const Dstring& text, const char* pattern) {
  return RWCString(text.c_str()).index(RWCRegexp(pattern)) != RW_NPOS;
}

}  // namespace

KessAdmStoRcl::~KessAdmStoRcl() = default;

// Handlers are called in the order of registration and are not deleted here, so each must live as
// long as the hooks can run; null is ignored.
void KessAdmStoRcl::RegisterHandler(KessAdmTransActionHdlg* handler) {
  if (handler != nullptr) handlers_.push_back(handler);
}

// Save, delete and rename run inside one firmware transaction; load and new open their own
// and are refused while the model runs the system. Each stops a running system around it.
ExState KessAdmStoRcl::SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                                  ConditionList& conditions) {
  const ExState state = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  if (state >= 2) return state;
  // The test relies on the codes running from 1 to 5 without a gap. Another code is queued too,
  // but without a pause, and ExecuteItem refuses it.
  if (subCode >= kSettingLoad && subCode <= kSettingRename) {
    if (subCode != kSettingLoad && subCode != kSettingNew) SetContextFlag();
    RequestPause();
  }
  if (subCode == kSettingLoad || subCode == kSettingNew) SetContextBit();
  return state;
}

ExState KessAdmStoRcl::QueryCommand(int, int subCode, DataParcel&, DataParcel&,
                                    DataParcel& output, ConditionList& conditions) {
  if (subCode != kNameQuerySubCode) return Refuse(conditions, "KESS_INVALID_FUNTION_SUB_OP_CODE");
  output.append(DataItem(OwnCopy(GetSettingName())));
  return 0;
}

// A name may be given as a path below the "Settings" root ("Settings\abc"); what remains
// must be a letter followed by letters, digits and underscores.
int KessAdmStoRcl::NameCheck(TransActionItem* item) {
  int result = 1;
  // Without a string here newName keeps what TakeNames put in, so a save without a name goes to
  // the current setting. A second entry is the recall option that ParseRecallOption reads.
  if ((item->side.length() == 1 || item->side.length() == 2) &&
      item->side[0].ValueType() == DIstringT)
    item->newName = OwnCopy(item->side[0].s());
  Dstring& name = item->newName;
  // A NUL byte would hide the rest of the name from the checks.
  if (std::strlen(name.c_str()) != name.length()) result = 2;
  const char* text = name.c_str();
  const char* separator = std::strchr(text, '\\');
  if (separator == nullptr) separator = std::strchr(text, '/');
  if (result == 1 && separator != nullptr) {
    if (Matches(name, " *Settings")) {
      // Only the part up to the first separator goes: "Settings\abc" leaves "abc", while
      // "Settings\a\b" leaves "a\b" and fails the next check.
      name = Dstring(separator + 1);
    } else {
      result = 2;
    }
  }
  if (result == 1 && !Matches(name, "^[A-Za-z]+[A-Za-z0-9_]*$")) result = 2;
  // Upper case makes the later comparison with the reserved name ignore case: "untitled" turns
  // into "UNTITLED" and is refused by load and save.
  name.toUpper();
  return result;
}

ExState KessAdmStoRcl::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  switch (item->subCode) {
    case kSettingLoad:
      if (TakeNames(item, GetSettingName(), conditions) >= 2) return 2;
      return CheckSingleLoad(item, conditions);
    case kSettingSave:
      if (TakeNames(item, GetSettingName(), conditions) >= 2) return 2;
      return StoreIntoSetting(item, conditions);
    case kSettingNew: return CheckSingleNew(item, conditions);
    case kSettingDelete: return ExecuteDelete(item, conditions);
    case kSettingRename: return 0;  // accepted; it changes nothing
  }
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

// previousName and newName start as current; the name the command gives replaces newName and
// must pass the check.
ExState KessAdmStoRcl::TakeNames(TransActionItem* item, const Dstring& current,
                                 ConditionList& conditions) {
  item->previousName = OwnCopy(current);
  item->newName = OwnCopy(current);
  if (NameCheck(item) == 1) return 0;
  return Refuse(conditions, "KESS_SPECIFIED_PATH_NOT_SUPPORTED_OR_NAME_INVALID", item->newName);
}

ExState KessAdmStoRcl::ExecuteDelete(TransActionItem* item, ConditionList& conditions) {
  // Starting from an empty name instead of the current one makes a delete without a name fail the
  // check.
  if (TakeNames(item, Dstring(), conditions) >= 2) return 2;
  if (item->newName == GetSettingName())
    return Refuse(conditions, "KESS_CAN_NOT_DELETE_CURRENT_SETTING", GetSettingName());
  // Here the setting is only looked up; CheckItem removes it in the second pass.
  if (GetDbInterface()->ObjectExists(item->newName) != 0) return 0;
  return Refuse(conditions, "DB_SETTING_DOES_NOT_EXISTS", item->newName);
}

ExState KessAdmStoRcl::CheckSingleLoad(TransActionItem* item, ConditionList& conditions) {
  if (item->newName.length() == 0 || item->newName == kUntitledSetting)
    return Refuse(conditions, "KESS_INVALID_OR_RESERVED_SETTING_NAME");
  return CheckSingleNew(item, conditions);
}

ExState KessAdmStoRcl::CheckSingleNew(TransActionItem*, ConditionList& conditions) {
  // The item itself counts as one, so 2 means that another command is queued with it.
  if (QueuedItemCount() >= 2) return Refuse(conditions, "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
  return 0;
}

ExState KessAdmStoRcl::CheckItem(TransActionItem* item, ConditionList& conditions) {
  ExState state = 0;
  switch (item->subCode) {
    case kSettingLoad: state = Recall(item, conditions); break;
    case kSettingSave: state = SaveToDatabase(item, conditions); break;
    case kSettingNew: state = New(item, conditions); break;
    case kSettingDelete: return GetDbInterface()->RemoveObject(item->newName, conditions);
    case kSettingRename: return 0;
    default: return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  }
  // Delete and rename return before this point, and a load, save or new that ends in a state other
  // than 0 leaves the mark as it was.
  if (state == 0) touched_ = 0;
  return state;
}

ExState KessAdmStoRcl::ParseRecallOption(TransActionItem* item, unsigned short& mask,
                                         ConditionList& conditions) {
  const unsigned long option = item->side.length() == 2 ? item->side[1].u() : 0;
  // The masks fit together: 0x7F0 without the delay bit 0x200 is 0x5F0. A missing second entry
  // counts as option 0; an option above 2 leaves the mask untouched.
  switch (option) {
    case 0: mask = kAllCategories; return 0;
    case 1: mask = kAllButDelays; return 0;
    case 2: mask = kDelaysAlone; return 0;
  }
  return Refuse(conditions, "KESS_INVALID_STORE_RECALL_ARGUMENT");
}

ExState KessAdmStoRcl::StoreHooks(STSetting* setting, ConditionList& conditions) {
  ExState state = 0;
  for (KessAdmTransActionHdlg* handler : handlers_) {
    state = handler->StoreToSetting(setting, conditions);
    // SaveToDatabase runs these hooks before it opens the database transaction, so a stop here
    // leaves nothing to undo there.
    if (state >= 2) break;
  }
  return state;
}

ExState KessAdmStoRcl::RecallHooks(const Dstring& handle, STSetting* setting,
                                   ConditionList& conditions) {
  ExState worst = 0;
  for (KessAdmTransActionHdlg* handler : handlers_)
    if (Raise(worst, handler->RecallFromSetting(handle, setting, conditions)) >= 2) break;
  return worst;
}

ExState KessAdmStoRcl::ResetHooks(const Dstring& handle, ConditionList& conditions) {
  ExState worst = 0;
  // Unlike in the other two hooks, a failing handler does not end the loop: the rest still get
  // their turn.
  for (KessAdmTransActionHdlg* handler : handlers_)
    Raise(worst, handler->RegisterScpiStrings(handle, conditions));
  return worst;
}
