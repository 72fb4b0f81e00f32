// qzOLEVFramed.h - the output level component's name for an item framed by its class tag
#pragma once

#include "qzframework/persist/qzFramedItem.h"

template <class Item>
using CqzOLEVFramed = CqzFramedItem<Item>;
