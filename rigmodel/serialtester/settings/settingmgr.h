// settingmgr.h - the serial tester's current setting, its slot files, recall and reset
#pragma once

#include <list>
#include <string>

#include "rigmodel/lumitransaction.h"

class KESS_DBInterface;
class LumiPattern;

// The worker of *SAV, *RCL and *RST. It keeps the whole serial tester's setting as the record
// "S275XA" of the settings database: the firmware core stores the module properties into it and
// every participant (a worker with state outside the firmware) adds its own part. Participants
// register while they are initialised and are called back in registration order. Slot files
// and client file names lie inside the user setting directory.
//   LumiSettingMgr settings(&application, &database);
//   settings.RegisterParticipant(&systemWorker);
//   settings.PowerOnRecall(conditions);
//   settings.SaveCurrentSetting(conditions);
class LumiSettingMgr : public LumiTransActionAware {
public:
  static constexpr int kSaveSubCode = 4, kRecallSubCode = 5, kResetSubCode = 6;
  static constexpr unsigned long kLastSlot = 9;

  LumiSettingMgr(LumiApplication* application, KESS_DBInterface* database);
  ~LumiSettingMgr() override;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

  void RegisterParticipant(LumiTransActionAware* worker);
  // A module's pattern worker: a participant whose store request the setting saves set.
  void RegisterPatternParticipant(LumiPattern* worker);

  ExState SaveCurrentSetting(ConditionList& conditions);
  // An instrument handle goes: the pattern workers save their edited patterns with the setting.
  ExState SaveOnRelease(ConditionList& conditions);
  // At start-up: the stored setting, or the reset state when there is none that can be used.
  ExState PowerOnRecall(ConditionList& conditions);
  ExState RecallCurrentSetting(ConditionList& conditions);
  ExState ResetSetting(ConditionList& conditions);
  ExState FactoryReset(ConditionList& conditions);
  // A slot file, by its name in the user setting directory: a slot number's or a client's.
  ExState SaveToSlot(const std::string& file, ConditionList& conditions);
  ExState RecallFromSlot(const std::string& file, ConditionList& conditions);

  // The user setting directory (created on first use), ending with a separator.
  static std::string SettingDirectory();
  // The file name of slot n; false when its path would be too long.
  static bool SlotFile(unsigned long slot, std::string& file);
  // A client's file name in the user setting directory; false for a name that leads out of it
  // (checked again where it is opened) or a path that would be too long.
  static bool NamedFile(const Dstring& name, std::string& file);
  // Whether the file in the user setting directory opens for reading.
  static bool RecallableFile(const std::string& file);
  // The folder where the record's two files are written for an archive, ending with a
  // separator; false when it would be too long.
  static bool RecordFolder(std::string& folder);

private:
  // Calls step on every participant in registration order, stopping at a state of 2 or more.
  template <typename Step>
  ExState EachParticipant(Step step);
  void RequestPatternStores();
  // Execute of *RCL and *RST: the modules stopped around action, then their run requested.
  template <typename Action>
  ExState AroundStoppedModules(Action action, ConditionList& conditions);
  // The slot file of a *SAV or *RCL parameter; false with the condition added.
  bool ParameterFile(const LumiTransActionItem& item, bool saving, std::string& file,
                     ConditionList& conditions);
  // The archive steps of a slot save and recall; false when any of them failed.
  bool WriteArchive(const std::string& file);
  bool ReadArchive(const std::string& file);

  KESS_DBInterface* database_;
  std::list<LumiTransActionAware*> participants_;
  std::list<LumiPattern*> patterns_;
};
