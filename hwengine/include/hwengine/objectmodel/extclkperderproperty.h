// extclkperderproperty.h - descriptor-row factories of the "EXT_CLK_PER_DER" property
#pragma once

class Property;

// The property of the row with the divider limits 1 and 16 (unsigned items); the six
// arguments are the descriptor row's: name, data type, reset value pointer, attribute text,
// semantic type and category flags.
Property* MakeExtClkPerDerProperty(const char* name, int dataType, const void* resetValue,
                                   const char* attribute, int semanticType,
                                   unsigned short categoryFlags);
// The same with the limits 1 and 32 of the R2357A clock module.
Property* MakeR2357ExtClkPerDerProperty(const char* name, int dataType, const void* resetValue,
                                        const char* attribute, int semanticType,
                                        unsigned short categoryFlags);
