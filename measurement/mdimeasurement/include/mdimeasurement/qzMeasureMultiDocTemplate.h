// qzMeasureMultiDocTemplate.h - the measurement controls installed, and new measurement windows
// made from the pending item
#pragma once

#include <memory>
#include <vector>

#include "mdimeasurement/qzMeasureItem.h"
#include "winlite/types.h"

class CqzMeasureView;

// Finds the measurement controls once per process through the component categories and makes
// the window of a new measurement from the pending item, titled with the item's name or
// "Measurement<n>".
//
//   CqzMeasureMultiDocTemplate measurements;
//   if (!measurements.EnumMeasurementControls()) ...;  // the category manager is missing
//   measurements.m_pendingItem.control = measurements.GetControlList()[0];
//   std::unique_ptr<CqzMeasureView> view = measurements.OpenNewMeasurement(frame);
class CqzMeasureMultiDocTemplate {
 public:
  // The classes of the measurement component category; true also when none is registered, false
  // (after a message) when the category manager cannot be made.
  bool EnumMeasurementControls();
  int GetControlCount() const { return static_cast<int>(m_controls.size()); }
  std::vector<CqzMeasureCtlInfo> GetControlList() const { return m_controls; }
  // The pending item's name, else "Measurement" and the untitled counter.
  std::string DefaultTitle() const;
  // A new measurement's window in the parent, active and bound; null when its control could not
  // be created or bound (the reason was shown, the window is gone).
  std::unique_ptr<CqzMeasureView> OpenNewMeasurement(winlite::HWND parent);

  std::vector<CqzMeasureCtlInfo> m_controls;
  CqzMeasureItem m_pendingItem;

 private:
  int untitled_ = 1;
};
