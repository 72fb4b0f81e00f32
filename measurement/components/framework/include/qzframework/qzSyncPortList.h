// qzSyncPortList.h - a measurement manager's port-list synchronisation: asks the user, rebuilds
// the data manager's ports and terminals from the instrument and sends every terminal's
// involvement back
#pragma once

#include <cstdint>
#include <string>

#include "winlite/msgbox.h"

// Model gives ShowMessage(text, caption, type, default answer), LockUpdates(), UnlockUpdates(),
// GetDataMgr() (ClearPortsAndTerminals(bool)), GetSetup() (ReadMeasurementType(),
// SyncInvolved(bool)) and SetLastError(code, text); Wrapper is the component's platform wrapper.
// 1 when the user declines (yes while silent), else the status of the last step; a failure
// becomes the model's last error with the wrapper's text.
template <class Model, class Wrapper>
std::int32_t QzSyncPortList(Model& model, Wrapper& wrapper) {
  if (model.ShowMessage(
          "Port list is not synchronized with the GUI application\nDo you want to synchronize the settings?",
          "Port List Validation", winlite::MB_YESNO | winlite::MB_ICONQUESTION, winlite::IDYES) != winlite::IDYES)
    return 1;
  std::int32_t status = wrapper.RefreshPortList();
  if (status >= 0) {
    model.LockUpdates();
    model.GetDataMgr().ClearPortsAndTerminals(true);
    model.UnlockUpdates();
    model.LockUpdates();
    try {
      auto& setup = model.GetSetup();
      status = wrapper.GetPortList(model.GetDataMgr(), true, setup.ReadMeasurementType());
      if (status >= 0) status = setup.SyncInvolved(true);
    } catch (std::int32_t thrown) {
      status = thrown;
    }
    model.UnlockUpdates();
  }
  if (status < 0) {
    std::string text;
    wrapper.GetLastStatus(status, text, false);
    model.SetLastError(status, text);
  }
  return status;
}
