// kessdbinterface.h - one system's access to the settings database: hand-outs, saves, lists
#pragma once

#include <memory>

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class DstringList;
class STItem;
class STLibClientMgr;
class STProfile;
class STSegment;
class STSetting;
class SqliteDb;
class SqliteTransaction;
class SystemStore;
class HandoutTable;

// The settings database of one system (its namespace): settings under their
// names, segments in folders, and one profile. A setting's name is also the
// folder of its segments; "" is the folder of the global segments.
//
// Records are handed out and passed back: GetObject (and LookForObject) give
// the live record when it is already handed out and count one more reference;
// PassBack releases one. A record changes the database only through SaveObject
// and SaveObjectAs, each one transaction. Names are 1 to 255 bytes without NUL
// (a folder may be empty). Listings come in byte order of the names.
//
// One interface serves one thread at a time; interfaces on other threads or in
// other processes each open their own connection to the file. Records still
// handed out when the interface is destroyed go with it.
//   KESS_DBInterface db(&manager);
//   db.InitDsrIntf("SYSTEM1", conditions);
//   STSetting* setting = nullptr;
//   if (db.GetObject("MYSETTING", setting, 1)) {
//     ... fill it ...
//     db.SaveObject(setting, conditions, 1);
//     db.PassBack(setting);
//   }
class KESS_DBInterface {
public:
  explicit KESS_DBInterface(STLibClientMgr* manager);
  ~KESS_DBInterface();
  KESS_DBInterface(const KESS_DBInterface&) = delete;
  KESS_DBInterface& operator=(const KESS_DBInterface&) = delete;

  // Binds the interface to the system's namespace (created when new) and opens
  // the database: 0, or 2 with conditions. The two names serve the instrument
  // application and the serial tester.
  ExState InitDsrIntf(const Dstring& systemName, ConditionList& conditions);
  ExState InitKessIntf(const Dstring& resourceName, ConditionList& conditions);

  // A setting: mode 1 for writing (an empty record when the name is not
  // stored; it is stored only by SaveObject), mode 2 for reading (the name must
  // be stored). Non-zero on success.
  int GetObject(const Dstring& name, STSetting*& setting, int mode);
  // A segment of a folder, with the same modes; flag is not used. Non-zero on
  // success.
  int GetObject(const Dstring& name, const Dstring& folder, STSegment*& segment, int mode, int flag);
  // A segment of a folder for a caller that writes its pattern data whole (an
  // import): a private record with the stored shape, coding, semantic, type and
  // parameters (an empty segment when none is stored) whose pattern data is not
  // loaded, so its byte stream starts empty. Nothing stored or handed out
  // changes until SaveObject stores it under its name; the byte stream then
  // replaces the stored pattern data, or, while it is still empty, the stored
  // pattern data stays. A live hand-out of the name then takes the saved
  // record. Non-zero on success.
  int GetObjectForRewrite(const Dstring& name, const Dstring& folder, STSegment*& segment);
  // The system's profile (empty when none is stored). Non-zero on success.
  int GetObject(STProfile*& profile);
  // Finds a segment for playing: the folder's segment (handed out or stored),
  // else the global one of that name. 1 when found and handed out, else 0.
  int LookForObject(const Dstring& name, const Dstring& folder, STSegment*& segment);
  // Releases one hand-out: non-zero, or 0 for a record this interface has not
  // handed out (or has taken back completely).
  int PassBack(STItem* object);

  // Store a handed-out record under its name; mode is not used.
  ExState SaveObject(STSetting* setting, ConditionList& conditions, int mode = 1);
  ExState SaveObject(STSegment* segment, ConditionList& conditions, int mode = 1);
  ExState SaveObject(STProfile* profile, ConditionList& conditions, int mode = 1);
  // Stores a copy of a handed-out segment as name in folder, replacing what is
  // stored there; mode is not used.
  ExState SaveObjectAs(const Dstring& name, const Dstring& folder, STSegment* segment,
                       ConditionList& conditions, int mode);

  // Removes a setting together with its folder's segments (also a folder
  // without a setting), in one transaction.
  ExState RemoveObject(const Dstring& name, ConditionList& conditions);
  ExState RemoveObject(const Dstring& name, const Dstring& folder, ConditionList& conditions);
  // Non-zero when a setting of that name or a segment in that folder is stored.
  int ObjectExists(const Dstring& name);
  // Non-zero when the segment is stored (mode 1; other modes give 0).
  int ObjectExists(const Dstring& name, const Dstring& folder, int mode);
  // The names of the stored settings, or of the stored segments of a folder.
  ExState ListOfObjectNames(DstringList& names, ConditionList& conditions);
  ExState ListOfObjectNames(const Dstring& folder, DstringList& names, ConditionList& conditions);

  // Record files: the stored setting name as the two files "Data" (its lists and sequence
  // text) and "Prop" (its property folders) in folder, each replaced whole.
  ExState ExportSettingFiles(const Dstring& name, const Dstring& folder, ConditionList& conditions);
  // Reads both files of folder and decodes them; only when both are sound they are stored as
  // the setting name in one transaction, and a live hand-out of the name takes them. Files
  // that are missing or not record files change nothing.
  ExState ImportSettingFiles(const Dstring& name, const Dstring& folder, ConditionList& conditions);

  // Makes the saves and removals that follow one transaction, up to CommitChanges; without
  // the commit (DropChanges, or the interface's end) none of them stays. One at a time.
  ExState BeginChanges(ConditionList& conditions);
  ExState CommitChanges(ConditionList& conditions);
  void DropChanges();

private:
  bool Bound() const;
  ExState RequireBound(ConditionList& conditions);
  ExState StorageFailure(ConditionList& conditions);
  // Hands out the live segment of (name, folder) or loads the stored one.
  int HandOutSegment(const Dstring& name, const Dstring& folder, STSegment*& segment, bool create);
  // A saved rewrite record's contents go to the live hand-out of its name.
  void UpdateLiveSegment(const STSegment& saved, bool dataReplaced);
  ExState StoreSegment(STSegment* segment, const Dstring& name, const Dstring& folder,
                       ConditionList& conditions);

  STLibClientMgr* manager_;
  std::unique_ptr<SqliteDb> db_;
  std::unique_ptr<SystemStore> store_;
  std::unique_ptr<HandoutTable> handouts_;
  std::unique_ptr<SqliteTransaction> changes_;  // last: rolled back before the connection goes
};
