// kessdbinterface.cpp - one system's access to the settings database: hand-outs, saves, lists
#include "settingsdb/kessdbinterface.h"

#include <vector>

#include "basetypes/dstringlist.h"
#include "bytes.h"
#include "handouttable.h"
#include "objectnames.h"
#include "opendatabase.h"
#include "recordaccess.h"
#include "recordformats.h"
#include "segmentsize.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdbconditions.h"
#include "sqlitedb.h"
#include "systemstore.h"

using Result = SystemStore::Result;
using HandoutKind = HandoutTable::Kind;

namespace {

// Gives one system access to its stored settings, segments and profile through records that stay
// owned by a handout table. InitDsrIntf must succeed first: it opens the database and binds the
// store that the loads, saves, removals and lists go through. A get returns the live record if
// there is one and otherwise loads a row, and PassBack drops the reference. Segment saves meet in
// StoreSegment, which also brings a live shared record up to date after a rewrite. BeginChanges
// and CommitChanges can bracket several calls in one write transaction.
constexpr int kModeWrite = 1;
constexpr int kModeRead = 2;
constexpr int kSegmentKind = 1;  // ObjectExists(name, folder, mode) asks for a segment

// Callers run this only after their query succeeded, so a failed listing leaves the caller's names
// as they were.
ExState ListToCaller(const std::vector<std::string>& stored, DstringList& names) {
  names.remove();
  for (const std::string& name : stored) names.append(DstringOf(name));
  return 0;
}

}  // namespace

// The manager is only remembered here; its path is read when InitDsrIntf opens the database, so it
// has to exist until then.
KESS_DBInterface::KESS_DBInterface(STLibClientMgr* manager)
    : manager_(manager), handouts_(std::make_unique<HandoutTable>()) {}

KESS_DBInterface::~KESS_DBInterface() = default;

ExState KESS_DBInterface::InitDsrIntf(const Dstring& systemName, ConditionList& conditions) {
  if (!IsObjectName(systemName)) return ReportInvalidName(conditions, systemName);
  // A later call reuses the open connection and only binds again. The member is set after a
  // successful open, so a failed attempt leaves it null and the next call tries once more.
  if (db_ == nullptr) {
    auto db = std::make_unique<SqliteDb>();
    if (!OpenDatabase(*db, manager_->DatabasePath(), conditions)) return 2;
    db_ = std::move(db);
  }
  std::int64_t system = 0;
  // When binding fails, the function returns before store_ is replaced, so an earlier binding
  // stays in force.
  if (SystemStore::Bind(*db_, BytesOf(systemName), system) != Result::Done)
    return ReportStorageError(conditions, *db_);
  store_ = std::make_unique<SystemStore>(*db_, system);
  return 0;
}

ExState KESS_DBInterface::InitKessIntf(const Dstring& resourceName, ConditionList& conditions) {
  return InitDsrIntf(resourceName, conditions);
}

bool KESS_DBInterface::Bound() const { return store_ != nullptr; }

// Returns 1 with a counted reference, or 0 with a null setting. For a name that is not stored,
// write mode hands out a new empty record and read mode returns 0; the new record reaches the
// database only through a save.
int KESS_DBInterface::GetObject(const Dstring& name, STSetting*& setting, int mode) {
  setting = nullptr;
  if (!Bound() || !IsObjectName(name) || (mode != kModeWrite && mode != kModeRead)) return 0;
  const std::string key = BytesOf(name);
  // A live record is shared whatever the mode, so callers asking for the same name work on one
  // object and see each other's unsaved edits.
  if (STItem* live = handouts_->Acquire(HandoutKind::Setting, "", key)) {
    setting = static_cast<STSetting*>(live);
    return 1;
  }
  auto fresh = std::make_unique<STSetting>();
  const Result loaded = store_->LoadSetting(key, *fresh);
  if (loaded == Result::Failed || (loaded == Result::Missing && mode == kModeRead)) return 0;
  // Saving takes the key from the record's own name, so it has to be set before the record is
  // handed out.
  RecordAccess::Name(*fresh, name, Dstring());
  setting = static_cast<STSetting*>(handouts_->Add(HandoutKind::Setting, "", key, std::move(fresh)));
  return 1;
}

// Shared path of GetObject and LookForObject, which have already checked the binding and the
// names. On 0 the segment argument is left as the caller set it, which is null in both.
int KESS_DBInterface::HandOutSegment(const Dstring& name, const Dstring& folder, STSegment*& segment,
                                     bool create) {
  const std::string folderKey = BytesOf(folder);
  const std::string nameKey = BytesOf(name);
  if (STItem* live = handouts_->Acquire(HandoutKind::Segment, folderKey, nameKey)) {
    segment = static_cast<STSegment*>(live);
    return 1;
  }
  auto fresh = std::make_unique<STSegment>();
  const Result loaded = store_->LoadSegment(folderKey, nameKey, *fresh, true);
  if (loaded == Result::Failed || (loaded == Result::Missing && !create)) return 0;
  if (loaded == Result::Missing) fresh->Clear();  // a partly decoded row leaves nothing behind
  RecordAccess::Name(*fresh, name, folder);
  segment = static_cast<STSegment*>(handouts_->Add(HandoutKind::Segment, folderKey, nameKey, std::move(fresh)));
  return 1;
}

int KESS_DBInterface::GetObject(const Dstring& name, const Dstring& folder, STSegment*& segment, int mode,
                                int /*flag*/) {
  segment = nullptr;
  if (!Bound() || !IsObjectName(name) || !IsFolderName(folder) || (mode != kModeWrite && mode != kModeRead))
    return 0;
  return HandOutSegment(name, folder, segment, mode == kModeWrite);
}

// Always builds a private record, even when the same segment is already live, so edits stay
// invisible to other holders until a save. A missing segment is no error: the caller gets an
// empty, named one.
int KESS_DBInterface::GetObjectForRewrite(const Dstring& name, const Dstring& folder, STSegment*& segment) {
  segment = nullptr;
  if (!Bound() || !IsObjectName(name) || !IsFolderName(folder)) return 0;
  const std::string folderKey = BytesOf(folder);
  const std::string nameKey = BytesOf(name);
  auto fresh = std::make_unique<STSegment>();
  const Result loaded = store_->LoadSegment(folderKey, nameKey, *fresh, false);
  if (loaded == Result::Failed) return 0;
  if (loaded == Result::Missing) fresh->Clear();
  RecordAccess::Name(*fresh, name, folder);
  segment = static_cast<STSegment*>(handouts_->Add(HandoutKind::Rewrite, folderKey, nameKey, std::move(fresh)));
  return 1;
}

int KESS_DBInterface::GetObject(STProfile*& profile) {
  profile = nullptr;
  if (!Bound()) return 0;
  if (STItem* live = handouts_->Acquire(HandoutKind::Profile, "", "")) {
    profile = static_cast<STProfile*>(live);
    return 1;
  }
  auto fresh = std::make_unique<STProfile>();
  // Only a storage failure counts as an error; a system without a stored profile gets an empty
  // one.
  if (store_->LoadProfile(*fresh) == Result::Failed) return 0;
  profile = static_cast<STProfile*>(handouts_->Add(HandoutKind::Profile, "", "", std::move(fresh)));
  return 1;
}

int KESS_DBInterface::LookForObject(const Dstring& name, const Dstring& folder, STSegment*& segment) {
  segment = nullptr;
  if (!Bound() || !IsObjectName(name) || !IsFolderName(folder)) return 0;
  // A hit carries a reference just as GetObject's does, so the caller owes a PassBack.
  if (HandOutSegment(name, folder, segment, false) != 0) return 1;
  // A local segment hides a global one of the same name; without one, the global one plays.
  return folder.length() != 0 && HandOutSegment(name, Dstring(), segment, false) != 0 ? 1 : 0;
}

int KESS_DBInterface::PassBack(STItem* object) { return handouts_->Release(object) ? 1 : 0; }

ExState KESS_DBInterface::RequireBound(ConditionList& conditions) {
  return Bound() ? 0 : ReportNotBound(conditions);
}

// Dereferences db_, so it may run only once the interface is bound; store_ is never set before
// db_.
ExState KESS_DBInterface::StorageFailure(ConditionList& conditions) {
  return ReportStorageError(conditions, *db_);
}

ExState KESS_DBInterface::SaveObject(STSetting* setting, ConditionList& conditions, int /*mode*/) {
  if (RequireBound(conditions) != 0) return 2;
  // The address is checked before the record is touched, because GetName on a pointer that was
  // already passed back would read freed memory.
  if (!handouts_->Holds(setting)) return ReportUnknownObject(conditions);
  if (store_->SaveSetting(BytesOf(setting->GetName()), *setting) != Result::Done)
    return StorageFailure(conditions);
  return 0;
}

ExState KESS_DBInterface::SaveObject(STSegment* segment, ConditionList& conditions, int /*mode*/) {
  if (RequireBound(conditions) != 0) return 2;
  // Holds without a kind accepts both shared and rewrite segments; StoreSegment tells them apart.
  if (!handouts_->Holds(segment)) return ReportUnknownObject(conditions);
  return StoreSegment(segment, segment->GetName(), segment->GetFolder(), conditions);
}

ExState KESS_DBInterface::SaveObject(STProfile* profile, ConditionList& conditions, int /*mode*/) {
  if (RequireBound(conditions) != 0) return 2;
  if (!handouts_->Holds(profile)) return ReportUnknownObject(conditions);
  if (store_->SaveProfile(EncodeProfile(*profile)) != Result::Done) return StorageFailure(conditions);
  return 0;
}

// Writes the segment under another key while the record keeps its own name and folder, so a later
// SaveObject still goes to the original place.
ExState KESS_DBInterface::SaveObjectAs(const Dstring& name, const Dstring& folder, STSegment* segment,
                                       ConditionList& conditions, int /*mode*/) {
  if (RequireBound(conditions) != 0) return 2;
  if (!handouts_->Holds(segment)) return ReportUnknownObject(conditions);
  if (!IsObjectName(name)) return ReportInvalidName(conditions, name);
  if (!IsFolderName(folder)) return ReportInvalidName(conditions, folder);
  return StoreSegment(segment, name, folder, conditions);
}

ExState KESS_DBInterface::StoreSegment(STSegment* segment, const Dstring& name, const Dstring& folder,
                                       ConditionList& conditions) {
  std::uint64_t size = 0;
  // Checked before anything is written. Width 4, length 9 and 2 bits per state need rows of
  // ceil(18 / 8) = 3 bytes, 12 in all; only the verdict is used here, not the size.
  if (!PatternDataSize(segment->GetWidth(), segment->GetLength(), segment->GetCoding_bitsUsed(), size))
    return ReportObjectTooLarge(conditions, name, segment->GetWidth(), segment->GetLength(),
                                STByteStream::kMaxLength);
  // Also true when SaveObjectAs is given the record's own name and folder.
  const bool asOrigin = name == segment->GetName() && folder == segment->GetFolder();
  const bool rewrite = handouts_->Holds(segment, HandoutKind::Rewrite);
  // An empty byte stream in a rewrite record saved to its origin means that the stored data stays.
  // With bytes put into the stream, or under another name, keepData is false and the stream's
  // content is what gets saved.
  const bool keepData = rewrite && asOrigin && segment->GetByteStream().length() == 0;
  if (store_->SaveSegment(BytesOf(folder), BytesOf(name), *segment, asOrigin, keepData) != Result::Done)
    return StorageFailure(conditions);
  if (rewrite && asOrigin) UpdateLiveSegment(*segment, !keepData);
  return 0;
}

void KESS_DBInterface::UpdateLiveSegment(const STSegment& saved, bool dataReplaced) {
  // Find is used instead of Acquire because no reference is handed out here; an extra count would
  // never be released and would keep the record alive.
  STItem* live = handouts_->Find(HandoutKind::Segment, BytesOf(saved.GetFolder()), BytesOf(saved.GetName()));
  if (live != nullptr) RecordAccess::TakeSaved(static_cast<STSegment&>(*live), saved, dataReplaced);
}

ExState KESS_DBInterface::RemoveObject(const Dstring& name, ConditionList& conditions) {
  if (RequireBound(conditions) != 0) return 2;
  if (!IsObjectName(name)) return ReportInvalidName(conditions, name);
  // Only the stored row is removed; a record already handed out stays in the table until it is
  // passed back.
  switch (store_->RemoveSetting(BytesOf(name))) {
    case Result::Done: return 0;
    case Result::Missing: return ReportSettingMissing(conditions, name);
    case Result::Failed: break;
  }
  return StorageFailure(conditions);
}

ExState KESS_DBInterface::RemoveObject(const Dstring& name, const Dstring& folder, ConditionList& conditions) {
  if (RequireBound(conditions) != 0) return 2;
  if (!IsObjectName(name)) return ReportInvalidName(conditions, name);
  if (!IsFolderName(folder)) return ReportInvalidName(conditions, folder);
  switch (store_->RemoveSegment(BytesOf(folder), BytesOf(name))) {
    case Result::Done: return 0;
    case Result::Missing: return ReportSegmentMissing(conditions, name, folder);
    case Result::Failed: break;
  }
  return StorageFailure(conditions);
}

// Asks the store and not the handout table, so a new record that was never saved does not count. A
// storage failure also gives 0.
int KESS_DBInterface::ObjectExists(const Dstring& name) {
  if (!Bound() || !IsObjectName(name)) return 0;
  return store_->SettingOrFolderExists(BytesOf(name)) == Result::Done ? 1 : 0;
}

int KESS_DBInterface::ObjectExists(const Dstring& name, const Dstring& folder, int mode) {
  // Here mode selects the kind of object, not write or read access: 1 asks for a segment, and
  // other values give 0.
  if (mode != kSegmentKind || !Bound() || !IsObjectName(name) || !IsFolderName(folder)) return 0;
  return store_->SegmentExists(BytesOf(folder), BytesOf(name)) == Result::Done ? 1 : 0;
}

ExState KESS_DBInterface::ListOfObjectNames(DstringList& names, ConditionList& conditions) {
  if (RequireBound(conditions) != 0) return 2;
  std::vector<std::string> stored;
  if (store_->ListSettings(stored) != Result::Done) return StorageFailure(conditions);
  return ListToCaller(stored, names);
}

ExState KESS_DBInterface::ListOfObjectNames(const Dstring& folder, DstringList& names, ConditionList& conditions) {
  if (RequireBound(conditions) != 0) return 2;
  if (!IsFolderName(folder)) return ReportInvalidName(conditions, folder);
  std::vector<std::string> stored;
  if (store_->ListSegments(BytesOf(folder), stored) != Result::Done) return StorageFailure(conditions);
  return ListToCaller(stored, names);
}

ExState KESS_DBInterface::BeginChanges(ConditionList& conditions) {
  if (RequireBound(conditions) != 0) return 2;
  // One set of changes can be open at a time; a second begin is refused and the first stays open.
  if (changes_ != nullptr) return ReportStorageError(conditions, *db_);
  auto changes = std::make_unique<SqliteTransaction>(*db_, SqliteTransaction::Kind::Write);
  // The transaction is kept only once it has really begun, so after a failure changes_ is still
  // null and BeginChanges can be called again.
  if (!changes->Ok()) return StorageFailure(conditions);
  changes_ = std::move(changes);
  return 0;
}

ExState KESS_DBInterface::CommitChanges(ConditionList& conditions) {
  // Committing with nothing begun succeeds on a bound interface and gives 2 on an unbound one.
  if (changes_ == nullptr) return RequireBound(conditions) != 0 ? 2 : 0;
  const bool committed = changes_->Commit();
  // The transaction is let go whether or not the commit worked, so a new BeginChanges is possible
  // afterwards.
  changes_.reset();
  return committed ? 0 : StorageFailure(conditions);
}

// Ends the transaction without a commit, and does nothing when none is open. Records in the
// handout table keep their edits in memory.
void KESS_DBInterface::DropChanges() { changes_.reset(); }
