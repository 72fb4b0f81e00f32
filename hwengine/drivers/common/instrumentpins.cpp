// instrumentpins.cpp - the pins of an item's instrument in pin-number order
#include "drivers/common/instrumentpins.h"

#include <algorithm>

#include "containers/rwordered.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/systems/system.h"

namespace {

void SortByNumber(std::vector<Pin*>& pins) {
  std::stable_sort(pins.begin(), pins.end(),
                   [](const Pin* a, const Pin* b) { return a->GetPinNumber() < b->GetPinNumber(); });
}

}  // namespace

bool IsFrontEndFirstPin(const Pin& pin) {
  const Property* first = pin.FindPinProperty("FIRST_PIN");
  return first != nullptr && first->ResetValue().ValueType() == DIuintT &&
         first->ResetValue().u() != 0;
}

std::vector<Pin*> InstrumentPins(const AnchoredItem& item) {
  std::vector<Pin*> pins;
  const Pin* first = item.FirstPin();
  if (first == nullptr || first->GetPinSystem() == nullptr || first->GetPinInstrument() == nullptr)
    return pins;
  RWOrdered collected;
  first->GetPinSystem()->CollectPins(first->GetPinInstrument()->GetName(), collected);
  for (unsigned long i = 0; i < collected.entries(); ++i)
    pins.push_back(static_cast<Pin*>(collected[i]));
  SortByNumber(pins);
  return pins;
}

std::vector<Pin*> AnchorPins(const AnchoredItem& item) {
  std::vector<Pin*> pins;
  for (unsigned long i = 0; i < item.GetAnchorCount(); ++i) {
    Pin* pin = item.GetAnchor(i)->GetPin();
    if (pin != nullptr && std::find(pins.begin(), pins.end(), pin) == pins.end())
      pins.push_back(pin);
  }
  SortByNumber(pins);
  return pins;
}
