// propertyanchor.h - ties one property to one pin, with the handler and the driver that serve it
#pragma once

#include "containers/rwcollectable.h"

class HardwareDriver;
class Pin;
class Property;
class PropertyHandler;

// One (property, pin) of the property network with the handler that checks the property there
// and the driver that writes it; any of the four may be null. The system owns every anchor;
// pins, properties, handlers and drivers only list them.
class PropertyAnchor : public RWCollectable {
public:
  PropertyAnchor(Property* property, PropertyHandler* handler, HardwareDriver* driver, Pin* pin)
      : property_(property), handler_(handler), driver_(driver), pin_(pin) {}

  Property* GetProperty() const { return property_; }
  PropertyHandler* GetHandler() const { return handler_; }
  HardwareDriver* GetDriver() const { return driver_; }
  Pin* GetPin() const { return pin_; }
  // Anchors of external references get their property once the definition is known.
  void SetProperty(Property* property) { property_ = property; }

private:
  Property* property_;
  PropertyHandler* handler_;
  HardwareDriver* driver_;
  Pin* pin_;
};
