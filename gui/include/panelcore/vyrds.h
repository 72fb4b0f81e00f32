// vyrds.h - the data source base, the view interface, and one registration of a data source
#pragma once

#include "containers/rwcollectable.h"
#include "containers/rwordered.h"

class ConditionList;
class Dstring;
class VyrDs;

// What a window, widget or other data source implements to hear from data sources.
class VyrDsView {
public:
  VyrDsView() = default;
  VyrDsView(const VyrDsView&) = default;
  VyrDsView& operator=(const VyrDsView&) = default;
  virtual ~VyrDsView() = default;
  virtual int NfyViewRegistered(VyrDs* source, ConditionList& conditions);
  virtual int NfyViewUnregistered(VyrDs* source, ConditionList& conditions);
  virtual int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions);
  // Nonzero when a program header that the dirty-flag list names concerns this view.
  virtual int Match(const Dstring& header);
  // The one header Match accepts, for a view whose Match is a plain comparison with it (the
  // dirty-flag poll then looks it up instead of asking about every header); null otherwise.
  virtual const char* MatchedHeader() const { return nullptr; }
};

using DsNfyProc = int (*)(VyrDs* source, void* client, ConditionList& conditions);
using DsMatchProc = int (*)(VyrDs* source, void* client, const Dstring& header);

// A view entry (only the view) or a procedure entry (procedures and client, no view); equal
// when all four fields are.
class DsNfyListEntry : public RWCollectable {
public:
  explicit DsNfyListEntry(VyrDsView* view) : mView(view) {}
  DsNfyListEntry(DsNfyProc proc, DsMatchProc match, void* client)
      : mProc(proc), mMatch(match), mClient(client) {}
  DsNfyListEntry(const DsNfyListEntry&) = default;
  DsNfyListEntry& operator=(const DsNfyListEntry&) = default;
  bool isEqual(const RWCollectable* other) const override;

  VyrDsView* GetView() const { return mView; }
  DsNfyProc GetProc() const { return mProc; }
  DsMatchProc GetMatchProc() const { return mMatch; }
  void* GetClient() const { return mClient; }

private:
  VyrDsView* mView = nullptr;
  DsNfyProc mProc = nullptr;
  DsMatchProc mMatch = nullptr;
  void* mClient = nullptr;
};

// Caches an instrument value or list and notifies its registrations when it changes. Starts
// with one use; the last Release deletes it.
//   source->RegisterView(this, conditions);
//   ...
//   source->UnregisterView(this, conditions);
class VyrDs : public RWCollectable {
public:
  VyrDs();
  ~VyrDs() override;
  VyrDs(const VyrDs&) = delete;
  VyrDs& operator=(const VyrDs&) = delete;

  // Notifies every registration, under a firmware block when block is nonzero and there are
  // any; stops at the first nonzero result, which it returns.
  virtual int Update(ConditionList& conditions, unsigned block);
  virtual void Use() { ++mRefs; }
  virtual unsigned Release();  // the remaining uses; 0 when the source deleted itself
  virtual unsigned long NumRefs() const { return mRefs; }
  virtual unsigned long NumViews() const { return mNfyList.entries(); }
  virtual int RegisterView(VyrDsView* view, ConditionList& conditions);
  // 1 with "GUI_VYRDS_VIEWNOTREGISTERED" when the view is not registered.
  virtual int UnregisterView(VyrDsView* view, ConditionList& conditions);
  virtual void RegisterProc(DsNfyProc proc, DsMatchProc match, void* client);
  virtual void RegisterProc(DsNfyProc proc, void* client);
  virtual void UnregisterProc(DsNfyProc proc, DsMatchProc match, void* client);
  virtual void UnregisterProc(DsNfyProc proc, void* client);

protected:
  // A copy of the notification list (new entries, same order), for walks that let the
  // notified register and unregister; the caller destroys it. Gives the stamp that tells
  // IsRegistered whether anything has been removed since.
  unsigned long CopyNfyList(RWOrdered& copy) const;
  // Whether an entry of such a copy is still registered: surely so while nothing was removed.
  bool IsRegistered(const DsNfyListEntry& entry, unsigned long stamp) const {
    return stamp == mRemovals || mNfyList.contains(&entry);
  }
  // Notifies one entry: the view's NfyViewDataUpdated or the procedure.
  int Notify(const DsNfyListEntry& entry, ConditionList& conditions);

private:
  void RemoveEntry(const DsNfyListEntry& key);

  unsigned long mRefs = 1;
  unsigned long mRemovals = 0;  // entries removed so far
  RWOrdered mNfyList;
};
