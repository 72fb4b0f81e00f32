// qzMeasRunModel.h - what the run worker and the run control need of a component's model: the
// platform wrapper, the run state, the measurement manager, its data manager's run marks, the
// attributes' run times and period, the control's window, messages, last error and the control's
// run events
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzErrorSupport.h"
#include "winlite/wintypes.h"
#include "winlite/types.h"

class CqzMeasMgrBase;
class CqzMeasSetupBase;
class CqzPlugNPlayBase;
class CqzPlugNPlayState;

class IqzMeasRunModel : public IqzErrorSupport {
 public:
  virtual CqzPlugNPlayBase& GetPlugNPlay() = 0;
  virtual CqzPlugNPlayState& GetPlugNPlayState() = 0;
  virtual CqzMeasMgrBase& GetMeasMgr() = 0;
  virtual CqzMeasSetupBase& GetSetup() = 0;
  // True while the container has frozen the control's events.
  virtual bool AreEventsFrozen() = 0;
  // A level of the model's update lock; the last release notifies the update observers.
  virtual void LockUpdates() = 0;
  virtual void UnlockUpdates() = 0;
  // The data manager's: at least one terminal involved; every terminal's data pending; every
  // terminal's points removed under the update lock.
  virtual bool HasInvolvedTerminals() = 0;
  virtual void MarkAllDataPending() = 0;
  virtual void ClearAllData() = 0;
  // The attributes' start and stop times become now; the measurement period in seconds.
  virtual void SetStartTime() = 0;
  virtual void SetStopTime() = 0;
  virtual void SetMeasPeriod(double period) = 0;
  virtual double GetMeasPeriod() = 0;
  // The attributes' grid precision (digits, 0 to 10) and display threshold units (Volts 0,
  // Watts 1, dBm 2); setting the units notifies their observers.
  virtual std::int32_t GetGridPrecision() = 0;
  virtual void SetGridPrecision(std::int32_t precision) = 0;
  virtual std::int32_t GetThresholdUnits() = 0;
  virtual void SetThresholdUnits(std::int32_t units) = 0;
  // true: the settings differ from the instrument's; false: recomputed from the port list.
  virtual void SetSetupChanged(bool changed) = 0;
  // The measurement file; a failure leaves the last error set and answers a negative code.
  virtual HRESULT SaveMeasurement(const std::string& file) = 0;
  virtual HRESULT LoadMeasurement(const std::string& file) = 0;
  // The window that receives the worker's messages; null for a control without one. The control's
  // window side sets it while the control is in place and clears it when the window goes.
  virtual winlite::HWND GetControlWindow() = 0;
  virtual void SetControlWindow(winlite::HWND window) = 0;
  // The answer; the default answer without showing anything when the control is silent.
  virtual int ShowMessage(const std::string& text, const std::string& caption, unsigned type, int answer) = 0;
  // Fire the control's events of these names on the calling thread.
  virtual void OnMeasurementComplete(std::int32_t value) = 0;
  virtual void OnMeasDataAvailable(std::int32_t value) = 0;
  virtual void OnMeasurementState(std::int32_t state) = 0;
  virtual void OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) = 0;

 protected:
  ~IqzMeasRunModel() = default;
};
