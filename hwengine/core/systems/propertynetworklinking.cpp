// propertynetworklinking.cpp - linking the properties, handlers and drivers anchored at the pins
#include "core/systems/systembuildsteps.h"

#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/systems/system.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// The distinct non-null items in the order the pins and their anchors hand them out.
template <class Item>
class DistinctItems {
public:
  void Add(Item* item) {
    if (item != nullptr && seen_.insert(item).second) items_.push_back(item);
  }
  const std::vector<Item*>& Items() const { return items_; }

private:
  std::unordered_set<Item*> seen_;
  std::vector<Item*> items_;
};

}  // namespace

ExState LinkPropertyNetwork(System& system, ConditionList& conditions) {
  DistinctItems<Property> properties;
  DistinctItems<PropertyHandler> handlers;
  DistinctItems<HardwareDriver> drivers;
  for (unsigned long p = 0; const Pin* pin = system.GetPin(p); ++p) {
    for (unsigned long a = 0; const PropertyAnchor* anchor = pin->GetAnchor(a); ++a) {
      properties.Add(anchor->GetProperty());
      handlers.Add(anchor->GetHandler());
      drivers.Add(anchor->GetDriver());
    }
  }
  ExState worst = 0;
  for (Property* property : properties.Items())
    worst = std::max(worst, property->Link(conditions));
  for (Property* property : properties.Items()) property->Reset();
  for (PropertyHandler* handler : handlers.Items())
    worst = std::max(worst, handler->Link(conditions));
  for (HardwareDriver* driver : drivers.Items())
    if (driver->IsActive()) worst = std::max(worst, driver->Link(conditions));
  return worst;
}
