// qzWindowlessSetupHost.h - what a windowless component's model gives its setup besides its
// parts: the control's properties by DISPID, and no window or streams of its own
#pragma once

class IqzPropertyAccess;
struct IStream;

class CqzWindowlessSetupHost {
 public:
  // The control's properties, which the setup persists (not owned; null without a control).
  IqzPropertyAccess* GetControl() { return propertyAccess_; }
  void SetControl(IqzPropertyAccess* control) { propertyAccess_ = control; }
  IStream* GetServerStream() { return nullptr; }
  IStream* GetPortStream() { return nullptr; }
  bool HasControlWindow() const { return false; }

 private:
  IqzPropertyAccess* propertyAccess_ = nullptr;
};
