// qzPortListSync.h - a measurement's port list made to agree with the instrument's again, after
// the user agreed: the data manager emptied and rebuilt, every terminal involved
#pragma once

#include <cstdint>
#include <string>

#include "winlite/msgbox.h"

// Model gives ShowMessage(text, caption, type, default answer), LockUpdates(), UnlockUpdates(),
// SetLastError(code, text), GetDataMgr() (with ClearPortsAndTerminals(bool)) and GetSetup()
// (ReadMeasurementType(), SyncInvolved(bool)); Wrapper gives RefreshPortList(),
// GetPortList(dataMgr, readInvolved, type) and GetLastStatus(status, text, clear).
// 1 when the user declined (a silent model takes Yes), else the status of the last step; a
// failure's platform text becomes the model's last error.
template <class Model, class Wrapper>
std::int32_t SyncPortListWithInstrument(Model& model, Wrapper& wrapper) {
  if (model.ShowMessage("Port list is not synchronized with the GUI application\nDo you want to synchronize the settings?",
                        "Port List Validation", winlite::MB_YESNO | winlite::MB_ICONQUESTION,
                        winlite::IDYES) != winlite::IDYES)
    return 1;
  std::int32_t status = wrapper.RefreshPortList();
  if (status >= 0) {
    // The views see the empty list at once, then the rebuilt one.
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
