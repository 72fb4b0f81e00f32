// guilockds.h - whether another client holds the instrument, as the polling step found it
#pragma once

#include "panelcore/vyrds.h"

class GuiLockDs : public VyrDs {
public:
  GuiLockDs() = default;
  // Locked: the views are told without a firmware block (another client holds the instrument).
  int Lock(ConditionList& conditions);
  // Unlocked: the views are told under a block.
  int UnLock(ConditionList& conditions);
  unsigned IsLocked() const { return mLocked; }

private:
  unsigned mLocked = 0;
};
