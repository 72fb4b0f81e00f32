// numberpropertydispids.h - the DISPIDs of the enumerated properties a control's setup persists
// as numbers, in the order of its table
#pragma once

#include <cstdint>
#include <vector>

template <class Control>
std::vector<std::int32_t> NumberPropertyDispids() {
  std::vector<std::int32_t> dispids;
  for (const auto& property : Control::NumberProperties()) dispids.push_back(property.dispid);
  return dispids;
}
