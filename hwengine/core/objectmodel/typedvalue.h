// typedvalue.h - a DataItem from a value given by pointer and data type, as descriptor rows give it
#pragma once

class DataItem;

// Reads the value by data type: int, uint and float as 4 bytes, double as 8, a string as a
// zero-terminated text; a null pointer gives zero (or ""), data type 0 an empty item.
DataItem ReadTypedValue(int dataType, const void* value);
