// propertyfactories.h - factories of the descriptor tables for read-only and parcel properties
#pragma once

class Property;

// Both take the six values of a descriptor row: name, data type, reset value pointer,
// attribute text, semantic type and category flags.
Property* MakeReadOnlyProperty(const char* name, int dataType, const void* resetValue,
                               const char* attribute, int semanticType,
                               unsigned short categoryFlags);
Property* MakeParcelProperty(const char* name, int dataType, const void* resetValue,
                             const char* attribute, int semanticType,
                             unsigned short categoryFlags);
