// propertyfactories.cpp - descriptor-row factories of read-only and parcel properties
#include "hwengine/objectmodel/propertyfactories.h"

#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/readonlyproperty.h"

Property* MakeReadOnlyProperty(const char* name, int dataType, const void* resetValue,
                               const char* attribute, int semanticType,
                               unsigned short categoryFlags) {
  return new ReadOnlyProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags);
}

Property* MakeParcelProperty(const char* name, int dataType, const void* resetValue,
                             const char* attribute, int semanticType,
                             unsigned short categoryFlags) {
  return new ParcelProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags);
}
