// dirtyflaglist.h - per-handle change flags of an instrument application, read by :DFLag?
#pragma once

#include <mutex>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class KessConfiguration;
class KessSchemeGeneral;
class ParserClass;
class SequenceParser;

// Tells each handle of an instrument application which parts of the instrument state the
// other handles changed since it last asked. The application marks every set command of a
// handle before its handler sees it and answers :DFLag? from it; the configuration and the
// sequence parser mark everything after changes that affect the whole state. Every operation
// holds the list's own lock from start to end, so client threads may mark and query at once.
//   list.Mark(Dstring("_B"), 1, 218);          // _B renamed a port
//   list.Query(Dstring("_A"), answer, errors);  // "ALL"
class DirtyFlagList {
public:
  // The flag bits of an entry.
  enum : unsigned {
    kAll = 1,                // another handle changed something
    kContinuousByOther = 2,  // another handle switched continuous running
    kSystemState = 4,        // the run state may have changed
    kTrigger = 8,            // the trigger or the PLL state changed
    kUseCase = 16,           // a module's use case changed
    kSegmentClosed = 32,     // a segment editor was closed
  };

  virtual ~DirtyFlagList() = default;

  // Stores the links and registers the handle that created the application.
  virtual void Init(int client, const Dstring& handle, KessConfiguration* configuration,
                    KessSchemeGeneral* scheme, ParserClass* parser,
                    SequenceParser* sequenceParser);
  // Adds an entry with no flag unless the handle has one.
  virtual void Register(int client, const Dstring& handle);
  virtual void Remove(int client, const Dstring& handle);
  virtual void Mark(const Dstring& handle, int opCode, int subCode);
  virtual void MarkAll();
  // The :DFLag? answer of the handle, in item 0 of output; the handle's flags are cleared.
  // Runs in the handle's command context: the run-state poll and the synchronisation texts
  // read the firmware.
  virtual ExState Query(const Dstring& handle, DataParcel& output, ConditionList& conditions);

private:
  struct DirtyFlagItem {
    int client;
    Dstring handle;
    unsigned flags;
  };

  DirtyFlagItem* Find(const Dstring& handle);
  void SetInOthers(const Dstring& handle, unsigned bit);
  ExState AppendSyncTexts(const Dstring& handle, bool full, Dstring& answer,
                          ConditionList& conditions);

  std::vector<DirtyFlagItem> items_;
  KessConfiguration* configuration_ = nullptr;
  KessSchemeGeneral* scheme_ = nullptr;
  ParserClass* parser_ = nullptr;
  SequenceParser* sequenceParser_ = nullptr;
  std::mutex mutex_;
};
