// settingmgr.cpp - *SAV, *RCL and *RST: the current setting, participants, recall and reset
#include "serialtester/settings/settingmgr.h"

#include <algorithm>
#include <filesystem>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/patterns/pattern.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsetting.h"

namespace {

// Saves, recalls and resets the whole setting through one database record that the firmware core
// and the registered participants fill and read back in turn. Check validates a parameter and
// Execute validates it again before acting; recalls and resets run with both modules stopped,
// saves do not. The "Common" item written by a save is what a recall looks for before it touches
// the instrument. States combine by maximum, and 2 or more means failure.
constexpr char kCommonItem[] = "Common";
constexpr unsigned long kCommonValue = 1;

// Reports that the record could not be fetched or passed back, or that a slot number gave no
// usable file name.
ExState UnknownSetting(ConditionList& conditions) {
  return ReportCondition(conditions, "KESS_STO_RCL_UNKNOWN_SETTING_NAME");
}

ExState SettingFile(ConditionList& conditions) {
  return ReportCondition(conditions, "LUMI_APP_WORKER_SEQ__SETTING_FILE");
}

// Whether the record's root list holds "Common" with the value 1.
bool IsCompleteSetting(STSetting& setting) {
  // The search works on the current list from its current position, so both are set first.
  setting.Change2RootList();
  setting.ResetList();
  if (setting.FindListItemByNameOnCurrentList(kCommonItem) == 0) return false;
  DataParcel value;
  unsigned long common = 0;
  // The order of the tests matters: value[0] is read only once the list is known to hold an item.
  return setting.GetListItemValue(value) == 0 && value.length() > 0 &&
         value[0].ValueType() == DIuintT && value[0].GetValue(common) == 0 &&
         common == kCommonValue;
}

// The slot number of a *SAV or *RCL parameter; false for a file name.
bool SlotNumber(const LumiTransActionItem& item, unsigned long& slot) {
  // The type decides, not the text: a string "5" is a file name, while a numeric 5 is slot 5.
  if (item.parameters.length() == 0 || item.parameters[0].ValueType() == DIstringT) return false;
  return item.parameters[0].GetValue(slot) == 0;
}

}  // namespace

LumiSettingMgr::LumiSettingMgr(LumiApplication* application, KESS_DBInterface* database)
    : LumiTransActionAware(application), database_(database) {}

// The participants are not owned: they go with their own owners.
LumiSettingMgr::~LumiSettingMgr() = default;

// Duplicates are not filtered: a worker registered twice is stored, recalled and reset twice.
void LumiSettingMgr::RegisterParticipant(LumiTransActionAware* worker) {
  participants_.push_back(worker);
}

// The worker goes into both lists: participants_ for the store, recall and reset calls, patterns_
// for the store requests alone.
void LumiSettingMgr::RegisterPatternParticipant(LumiPattern* worker) {
  RegisterParticipant(worker);
  patterns_.push_back(worker);
}

// A state of 1 does not stop the loop. With steps giving 0, 1, 2 the third is the last one called
// and 2 is returned; an empty list gives 0.
template <typename Step>
ExState LumiSettingMgr::EachParticipant(Step step) {
  ExState worst = 0;
  for (LumiTransActionAware* participant : participants_) {
    worst = std::max(worst, step(*participant));
    if (worst >= 2) break;
  }
  return worst;
}

// Leaves the answer untouched. The range test relies on the three subcodes being consecutive, 4 to
// 6.
ExState LumiSettingMgr::Query(LumiTransActionItem& item, DataParcel&, ConditionList& conditions) {
  if (item.subCode >= kSaveSubCode && item.subCode <= kResetSubCode) return 0;
  return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

ExState LumiSettingMgr::Check(LumiTransActionItem& item, ConditionList& conditions) {
  if (item.subCode == kResetSubCode) return 0;
  if (item.subCode != kSaveSubCode && item.subCode != kRecallSubCode)
    return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  const bool saving = item.subCode == kSaveSubCode;
  unsigned long slot = 0;
  if (SlotNumber(item, slot)) {
    // Slot 0 can be recalled but not saved, because Execute treats recalling it as a factory
    // reset. So 0 passes for *RCL and is refused for *SAV, and 10 is refused for both.
    const unsigned long first = saving ? 1 : 0;
    if (slot < first || slot > kLastSlot)
      return ReportCondition(conditions, "LUMI_APP_FRAME_SETTING__SETTING_NUMBER_OUTRANGED", slot,
                             saving ? "1..9" : "0..9");
    return 0;
  }
  std::string file;
  return ParameterFile(item, saving, file, conditions) ? 0 : 2;
}

// A file name must stay inside the user setting directory; a recalled file must be readable.
bool LumiSettingMgr::ParameterFile(const LumiTransActionItem& item, bool saving,
                                   std::string& file, ConditionList& conditions) {
  unsigned long slot = 0;
  if (SlotNumber(item, slot)) {
    if (SlotFile(slot, file)) return true;
    UnknownSetting(conditions);
    return false;
  }
  Dstring name;
  // Without a parameter the name stays empty, which NamedFile refuses.
  if (item.parameters.length() > 0) item.parameters[0].GetValue(name);
  const bool inside = NamedFile(name, file);
  if (saving) {
    if (!inside) SettingFile(conditions);
    return inside;
  }
  // A name outside the directory and a file that can't be opened give the same condition on
  // recall.
  if (inside && RecallableFile(file)) return true;
  ReportCondition(conditions, "LUMI_APP_FRAME_SETTING__FILE_DOES_NOT_EXIST");
  return false;
}

ExState LumiSettingMgr::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  if (item.subCode == kResetSubCode)
    return AroundStoppedModules([&] { return ResetSetting(conditions); }, conditions);
  if (item.subCode != kSaveSubCode && item.subCode != kRecallSubCode)
    return ReportCondition(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
  const bool saving = item.subCode == kSaveSubCode;
  unsigned long slot = 0;
  // Must come before the file handling: otherwise slot 0 would be looked up as an ordinary slot
  // file.
  if (!saving && SlotNumber(item, slot) && slot == 0)
    return AroundStoppedModules([&] { return FactoryReset(conditions); }, conditions);
  std::string file;
  if (saving) {
    // The archive is exported from the stored record, so the record is brought up to date first.
    // If the file name is then refused, the new current setting stays stored.
    const ExState saved = SaveCurrentSetting(conditions);
    if (saved >= 2) return saved;
    if (!ParameterFile(item, true, file, conditions)) return 2;
    return std::max(saved, SaveToSlot(file, conditions));
  }
  // The file is checked inside the action, so a bad name still passes through the restart and run
  // requests that follow.
  return AroundStoppedModules(
      [&]() -> ExState {
        if (!ParameterFile(item, false, file, conditions)) return 2;
        return RecallFromSlot(file, conditions);
      },
      conditions);
}

// Every step runs whatever the earlier ones returned, so a failed action can't leave out the
// restart. The analyzer is stopped first and restarted last. If the action gives 2 and the rest 0,
// the result is 2.
template <typename Action>
ExState LumiSettingMgr::AroundStoppedModules(Action action, ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  ExState worst = access.StopModule(LumiFirmwareAccess::kAnalyzer, conditions);
  worst = std::max(worst, access.StopModule(LumiFirmwareAccess::kGenerator, conditions));
  worst = std::max(worst, action());
  worst = std::max(worst, access.RestartModule(LumiFirmwareAccess::kGenerator, conditions));
  worst = std::max(worst, access.RestartModule(LumiFirmwareAccess::kAnalyzer, conditions));
  LumiApplication& application = *Application();
  worst = std::max(worst, application.SetRunStopRequest(LumiFirmwareAccess::kAnalyzer, 3, conditions));
  return std::max(worst, application.SetRunStopRequest(LumiFirmwareAccess::kGenerator, 2, conditions));
}

// Rebuilds the record from empty: the marker, the participants' parts, then the firmware's.
// SaveObject is reached only when all of these stayed below 2, so a partly filled record is not
// saved.
ExState LumiSettingMgr::SaveCurrentSetting(ConditionList& conditions) {
  STSetting* setting = nullptr;
  if (database_->GetObject(LumiFirmwareAccess::kSystemName, setting, 1) == 0) return UnknownSetting(conditions);
  setting->Clear();
  setting->Change2RootList();
  setting->ResetList();
  ExState worst = 0;
  if (setting->FindListItemByNameOnCurrentList(kCommonItem) == 0) {
    DataParcel common;
    common.append(DataItem(kCommonValue));
    worst = std::max<ExState>(setting->AddListItem(kCommonItem, common, conditions), 0);
  }
  if (worst < 2)
    worst = std::max(worst, EachParticipant([&](LumiTransActionAware& participant) {
                       return participant.Store(setting, conditions);
                     }));
  if (worst < 2) worst = std::max(worst, FirmwareAccess().StoreSetting(setting, conditions));
  if (worst < 2) worst = std::max(worst, database_->SaveObject(setting, conditions, 1));
  // Once GetObject has succeeded the record is passed back on every path, after a failure too.
  if (database_->PassBack(setting) == 0) worst = std::max(worst, UnknownSetting(conditions));
  return worst;
}

// Called at release and at power-on. A *SAV goes straight to SaveCurrentSetting and sets no
// request.
void LumiSettingMgr::RequestPatternStores() {
  for (LumiPattern* pattern : patterns_) pattern->SetStoreRequest(1);
}

ExState LumiSettingMgr::SaveOnRelease(ConditionList& conditions) {
  RequestPatternStores();
  return SaveCurrentSetting(conditions);
}

// Clears the application's condition lists even when the recall then fails. An incomplete record
// is reported without changing firmware or participants.
ExState LumiSettingMgr::RecallCurrentSetting(ConditionList& conditions) {
  Application()->ClearConditionLists();
  STSetting* setting = nullptr;
  if (database_->GetObject(LumiFirmwareAccess::kSystemName, setting, 2) == 0) return UnknownSetting(conditions);
  ExState worst = 0;
  if (!IsCompleteSetting(*setting)) {
    worst = SettingFile(conditions);
  } else {
    LumiFirmwareAccess& access = FirmwareAccess();
    // Held over the firmware's recall and the participants' parts together, and released before
    // the record is passed back.
    MutexHold hold(access.SessionMutex());
    worst = access.RecallSetting(setting, conditions);
    // The firmware's properties come first; participants are called only if that recall and the
    // start of the transaction both stayed below 2.
    if (worst < 2) {
      worst = std::max(worst, access.BeginTransaction(conditions));
      if (worst < 2)
        worst = std::max(worst, EachParticipant([&](LumiTransActionAware& participant) {
                           return participant.Recall(setting, conditions);
                         }));
      worst = std::max(worst, access.EndTransaction(conditions, 0));
    }
  }
  if (database_->PassBack(setting) == 0) worst = std::max(worst, UnknownSetting(conditions));
  return worst;
}

ExState LumiSettingMgr::ResetSetting(ConditionList& conditions) {
  Application()->ClearConditionLists();
  LumiFirmwareAccess& access = FirmwareAccess();
  MutexHold hold(access.SessionMutex());
  // A statement of its own, so the firmware is reset before the participants. They are reset even
  // when this fails, and the higher state is returned.
  const ExState reset = access.ResetSystem(conditions);
  return std::max(reset, EachParticipant([&](LumiTransActionAware& participant) {
                    return participant.Reset(conditions);
                  }));
}

// The *RCL 0 action: same order as ResetSetting, but with HardReset in place of ResetSystem.
ExState LumiSettingMgr::FactoryReset(ConditionList& conditions) {
  const ExState reset = FirmwareAccess().HardReset(conditions);
  return std::max(reset, EachParticipant([&](LumiTransActionAware& participant) {
                    return participant.Reset(conditions);
                  }));
}

// A start without a usable record starts from the reset state and leaves no error queued; a
// reset that fails too keeps its conditions, so that the failed start says why.
ExState LumiSettingMgr::PowerOnRecall(ConditionList& conditions) {
  RequestPatternStores();
  // Conditions are collected apart from the caller's list, so those of a failed recall can be
  // dropped once the reset has worked.
  ConditionList recalled;
  const ExState state = RecallCurrentSetting(recalled);
  if (state == 0) return 0;
  // A usable record with a state of 1 is kept: its conditions are passed on and no reset follows.
  if (state == 1) {
    conditions.append(recalled);
    return 1;
  }
  ConditionList reset;
  const ExState resetState = ResetSetting(reset);
  // A reset state of 1 also counts as success: recall 2 and reset 1 return 0 with nothing
  // appended. With reset 2 only the reset's conditions are appended, not the recall's.
  if (resetState < 2) return 0;
  conditions.append(reset);
  return resetState;
}
