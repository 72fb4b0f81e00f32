// propertyhandler.cpp - the check rule of handlers and the anchoring of property pairs
#include "hwengine/objectmodel/propertyhandler.h"

#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/systems/system.h"

PropertyHandler::~PropertyHandler() = default;

ExState PropertyHandler::Check(ConditionList& conditions) {
  const bool validate = checkMode_ == kCheckAlways ||
                        (checkMode_ == kCheckWhenErrorCheckOn && GetErrorCheckFlag() == 1);
  return validate ? Validate(conditions) : 0;
}

int PropertyHandler::GetErrorCheckFlag() const {
  const System* system = GetSystem();
  return system != nullptr ? system->GetErrorCheckFlag() : 0;
}

int PropertyHandler::GetFrequencyCheck() const {
  const System* system = GetSystem();
  return system != nullptr ? system->GetFrequencyCheck() : 0;
}

void PropertyHandler::AnchorPropertyPair(Property* first, Property* second) {
  // Without a pin there is no system to own the anchors, and nothing to anchor to.
  System* system = GetSystem();
  if (system == nullptr) return;
  for (Property* property : {first, second}) {
    if (property == nullptr) continue;
    auto* anchor = new PropertyAnchor(property, this, nullptr, FirstPin());
    system->AddAnchor(anchor);
    property->AddAnchor(anchor);
  }
}
