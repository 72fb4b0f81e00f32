// handlertakeover.h - one handler instance taking over the properties of its twins
#pragma once

#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"

// Re-points every anchor of the property that leads to another handler of the same class
// to `taker`, which then serves the property, and switches that handler off through `retire`.
template <class Handler>
void TakeOverAnchors(Handler& taker, Property& property) {
  for (unsigned long i = 0; i < property.GetAnchorCount(); ++i) {
    PropertyAnchor* anchor = property.GetAnchor(i);
    auto* other = dynamic_cast<Handler*>(anchor->GetHandler());
    if (other == nullptr || other == &taker) continue;
    other->Retire();
    const PropertyAnchor copy(&property, &taker, anchor->GetDriver(), anchor->GetPin());
    property.AddAnchor(taker.AddAnchorCopy(copy));
  }
}
