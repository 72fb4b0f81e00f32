// settingsave.cpp - saving a setting: the firmware store, the handlers' hooks and its folder
#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/settings/storerecallcodes.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"

namespace {

// Hands the item's record back to the database.
void PassBackSetting(TransActionItem* item) {
  KessAdmTransActionHdlg::GetDbInterface()->PassBack(item->setting);
  item->setting = nullptr;
}

}  // namespace

// First pass of a save: the firmware properties go into the record, which the item holds
// until the second pass saves it.
ExState KessAdmStoRcl::StoreIntoSetting(TransActionItem* item, ConditionList& conditions) {
  if (item->newName == kUntitledSetting)
    return Refuse(conditions, "KESS_INVALID_OR_RESERVED_SETTING_NAME");
  if (GetDbInterface()->GetObject(item->newName, item->setting, 1) == 0)
    return Refuse(conditions, "KESS_STO_RCL_CAN_NOT_CREATE_A_SETTING");
  item->setting->Clear();
  const ExState state = StoreProperties(kAllCategories, item->setting, conditions);
  if (state >= 2) PassBackSetting(item);
  return state;
}

// Second pass of a save. Under a new name the target's folder becomes a copy of the current
// setting's folder; the folder and the record are replaced in one database transaction, so
// that a failure leaves the target as it was.
ExState KessAdmStoRcl::SaveToDatabase(TransActionItem* item, ConditionList& conditions) {
  if (item->setting == nullptr) return Refuse(conditions, "KESS_INTERNAL_STO_RCL_NO_SETTING_EXISTS");
  ExState result = StoreHooks(item->setting, conditions);
  if (result >= 2) {
    PassBackSetting(item);
    return result;
  }
  KESS_DBInterface* database = GetDbInterface();
  Raise(result, database->BeginChanges(conditions));
  const bool newName = item->previousName != item->newName;
  if (result < 2 && newName) {
    ConditionList scratch;
    RemoveFolderObjects(item->newName, scratch);
    Raise(result, CopyFolderObjects(item->previousName, item->newName, conditions));
  }
  if (result < 2) Raise(result, database->SaveObject(item->setting, conditions, 1));
  if (result < 2) {
    Raise(result, database->CommitChanges(conditions));
  } else {
    database->DropChanges();
  }
  if (result < 2 && newName) SetSettingName(item->newName);
  PassBackSetting(item);
  return result;
}

ExState KessAdmStoRcl::CopyFolderObjects(const Dstring& from, const Dstring& to,
                                         ConditionList& conditions) {
  KESS_DBInterface* database = GetDbInterface();
  DstringList objects;
  ExState result = database->ListOfObjectNames(from, objects, conditions);
  for (unsigned long i = 0; i < objects.length() && result < 2; ++i) {
    STSegment* segment = nullptr;
    if (database->GetObject(objects[i], from, segment, 1, 0) == 0) {
      Raise(result, Refuse(conditions, "KESS_INTERNAL_STO_RCL_GET_SEGMENT_ERROR"));
      break;
    }
    Raise(result, database->SaveObjectAs(objects[i], to, segment, conditions, 1));
    database->PassBack(segment);
  }
  return result;
}

ExState KessAdmStoRcl::RemoveFolderObjects(const Dstring& folder, ConditionList& conditions) {
  KESS_DBInterface* database = GetDbInterface();
  if (database->ObjectExists(folder) == 0) return 0;
  DstringList objects;
  ExState state = database->ListOfObjectNames(folder, objects, conditions);
  if (state >= 2) return state;
  for (unsigned long i = 0; i < objects.length() && state < 2; ++i)
    state = database->RemoveObject(objects[i], folder, conditions);
  return state;
}

void KessAdmStoRcl::RemoveAllObjects(const Dstring& folder) {
  ConditionList scratch;
  RemoveFolderObjects(folder, scratch);
}
