// qzWindowlessSetupHost.h - what a windowless component's model gives its setup besides its
// parts: the control's properties by DISPID, and no window of its own
#pragma once

class IqzPropertyAccess;

class CqzWindowlessSetupHost {
 public:
  // The control's properties, which the setup persists (not owned; null without a control).
  IqzPropertyAccess* GetControl() { return propertyAccess_; }
  void SetControl(IqzPropertyAccess* control) { propertyAccess_ = control; }
  bool HasControlWindow() const { return false; }

 private:
  IqzPropertyAccess* propertyAccess_ = nullptr;
};
