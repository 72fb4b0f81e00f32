// lumiitemnumber.h - the number an item of a firmware answer or a command parameter holds
#pragma once

class DataItem;

// Any numeric item as a double; text and empty items count as 0.
double LumiItemNumber(const DataItem& item);
