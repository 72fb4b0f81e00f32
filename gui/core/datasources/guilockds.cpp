// guilockds.cpp - the locked state, told without a block and given back under one
#include "panelcore/guilockds.h"

int GuiLockDs::Lock(ConditionList& conditions) {
  mLocked = 1;
  return VyrDs::Update(conditions, 0);
}

int GuiLockDs::UnLock(ConditionList& conditions) {
  mLocked = 0;
  return VyrDs::Update(conditions, 1);
}
