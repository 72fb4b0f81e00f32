// dataitempool.h - the pool that DataItem objects made with new come from
#pragma once

#include "slotpool.h"

class DataItem;

SlotPool<DataItem>& DataItemPool();
