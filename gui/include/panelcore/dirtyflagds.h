// dirtyflagds.h - the dirty-flag poll: which program headers changed, and who hears of them
#pragma once

#include "panelcore/vyrds.h"

// Asks "<handle>:DFL?" and notifies exactly the registrations that the changed headers concern:
// views through their Match, procedure entries through their match procedure, procedure entries
// without one once per pass. The answer "ALL" defers a full update to the synchronous pass.
class DirtyFlagDs : public VyrDs {
public:
  DirtyFlagDs() = default;
  // One dirty-flag query and its notification pass (the polling step).
  int UpdateFromFW(ConditionList& conditions);
  // Clears the dirty flag and notifies every registration under a block (the synchronous pass).
  virtual int Update(ConditionList& conditions);
  using VyrDs::Update;
  void ForceUpdate() { mDirty = 1; }
  unsigned IsDirty() const { return mDirty; }
  unsigned IsInFWUpdate() const { return mInFWUpdate; }

private:
  int NotifyHeaders(const Dstring& list, ConditionList& conditions);
  unsigned mDirty = 0;
  unsigned mInFWUpdate = 0;
};
