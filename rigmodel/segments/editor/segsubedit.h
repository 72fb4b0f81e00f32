// segsubedit.h - one entry of the segment editor's table: an open segment and its owner
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

class KESS_DBInterface;
class STSegment;

// Binds a segment handed out by the settings database to the handle that opened it, with the
// name, folder and client path it was opened under. The open count is the number of opens by
// the owner not yet closed (0 after construction); the editor passes the segment back once per
// open.
//   SegSubEdit editor(owner, segment, name, folder, database);
//   editor.AddOpen();
//   if (editor.ReleaseOpen() == 0) ... the entry goes
class SegSubEdit : public RWCollectable {
public:
  SegSubEdit(const Dstring& owner, STSegment* segment, const Dstring& name,
             const Dstring& folder, KESS_DBInterface* database);
  ~SegSubEdit() override;

  void SetClientPath(const Dstring& path) { clientPath_ = path; }
  const Dstring& GetClientPath() const { return clientPath_; }
  const Dstring& GetName() const { return name_; }
  const Dstring& GetFolder() const { return folder_; }
  const Dstring& GetOwner() const { return owner_; }
  STSegment* GetSegment() const { return segment_; }
  KESS_DBInterface* GetDatabase() const { return database_; }
  int GetOpenCount() const { return openCount_; }
  void AddOpen() { ++openCount_; }
  // One open less (never below 0); the count after that.
  int ReleaseOpen();

private:
  KESS_DBInterface* database_;
  STSegment* segment_;
  int openCount_ = 0;
  Dstring name_;
  Dstring folder_;
  Dstring clientPath_;
  Dstring owner_;
};
