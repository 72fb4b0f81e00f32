// lumitransaction.h - the serial tester's workers, its queued commands and their queue
#pragma once

#include <vector>

#include "basetypes/dataparcel.h"
#include "basetypes/exstate.h"

class ConditionList;
class LumiApplication;
class LumiFirmwareAccess;
class STSetting;
class LumiTransActionAware;

// One queued set command: the codes the tree bound, the header parcel (handle name, then one
// suffix per suffix-taking keyword: item 1 is the pin) and the converted parameters.
struct LumiTransActionItem {
  int reserved = 0;
  unsigned opCode = 0;
  int subCode = 0;
  int mask = 0;
  DataParcel header;
  DataParcel parameters;
  LumiTransActionAware* worker = nullptr;
};

// Base of every serial tester worker. A query runs at once; a set command is queued, then the
// application's transaction calls Check per item, Refresh once per worker and Execute per item.
//   class LumiSystem : public LumiTransActionAware { ... };
//   worker.Enqueue(client, item, conditions);
class LumiTransActionAware {
public:
  explicit LumiTransActionAware(LumiApplication* application) : application_(application) {}
  virtual ~LumiTransActionAware() = default;
  LumiTransActionAware(const LumiTransActionAware&) = delete;
  LumiTransActionAware& operator=(const LumiTransActionAware&) = delete;

  virtual ExState Query(LumiTransActionItem& item, DataParcel& answer,
                        ConditionList& conditions) = 0;
  virtual ExState Check(LumiTransActionItem& item, ConditionList& conditions) = 0;
  virtual ExState Refresh(LumiTransActionItem& item, ConditionList& conditions);
  virtual ExState Execute(LumiTransActionItem& item, ConditionList& conditions) = 0;
  virtual ExState Store(STSetting* setting, ConditionList& conditions);
  virtual ExState Recall(STSetting* setting, ConditionList& conditions);
  virtual ExState Reset(ConditionList& conditions);
  // Where the application sends a set command routed here; a worker queues it for itself, a
  // module passes it on to one of its workers.
  virtual ExState RouteSet(int client, const LumiTransActionItem& item, ConditionList& conditions);

  // Queues a copy of item for this worker; an uncounted item does not count for the rule
  // that some commands must stand alone in their message.
  ExState Enqueue(int client, const LumiTransActionItem& item, ConditionList& conditions,
                  bool uncounted = false);

  LumiApplication* Application() const { return application_; }
  LumiFirmwareAccess& FirmwareAccess() const;

private:
  LumiApplication* application_;
};

// The set commands of one program message, owned by the first client that queued one.
class LumiTransActionQueue {
public:
  static constexpr int kOnlyCommandMask = 0x40;

  void Append(int client, const LumiTransActionItem& item, bool uncounted);
  // Forgets the items and the owner when client owns the queue; false otherwise.
  bool Release(int client);
  bool OwnedBy(int client) const { return owned_ && owner_ == client; }
  // More than one counted item while one of them must stand alone.
  bool BreaksOnlyCommandRule() const { return onlyOne_ && counted_ > 1; }
  std::vector<LumiTransActionItem>& Items() { return items_; }

private:
  std::vector<LumiTransActionItem> items_;
  int owner_ = 0;
  bool owned_ = false;
  int counted_ = 0;
  bool onlyOne_ = false;
};
