// extclkperderproperty.cpp - descriptor-row factories of the "EXT_CLK_PER_DER" property
#include "hwengine/objectmodel/extclkperderproperty.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kLowestDivider = 1;
constexpr unsigned long kHighestDivider = 16;
constexpr unsigned long kHighestR2357Divider = 32;

Property* MakeDividerProperty(const char* name, int dataType, const void* resetValue,
                              const char* attribute, int semanticType,
                              unsigned short categoryFlags, unsigned long highest) {
  Property* property =
      new Property(name, dataType, resetValue, attribute, semanticType, categoryFlags);
  ConditionList ignored;  // an unsigned row takes both limits
  DataParcel low;
  low.append(DataItem(kLowestDivider));
  property->SetLLim(low, ignored);
  DataParcel high;
  high.append(DataItem(highest));
  property->SetHLim(high, ignored);
  return property;
}

}  // namespace

Property* MakeExtClkPerDerProperty(const char* name, int dataType, const void* resetValue,
                                   const char* attribute, int semanticType,
                                   unsigned short categoryFlags) {
  return MakeDividerProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                             kHighestDivider);
}

Property* MakeR2357ExtClkPerDerProperty(const char* name, int dataType, const void* resetValue,
                                        const char* attribute, int semanticType,
                                        unsigned short categoryFlags) {
  return MakeDividerProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                             kHighestR2357Divider);
}
