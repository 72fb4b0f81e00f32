// qzTavMeasControlBaseImpl.h - the run-control support object: Run, Stop, Download, the state
// query and SynchronousRun of a measurement control
#pragma once

#include <string>

#include "com/comtypes.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"

// Every failure leaves the model's last error (code and text), the run state not running, the
// worker stopped, OnMeasurementComplete(0) fired and COM error information set; the result is
// the failure's code.
class CqzTavMeasControlBaseImpl : public IqzTavMeasurementBaseSupportImpl {
 public:
  // Starts an asynchronous run on the worker; S_OK, a positive code when the user declined to
  // synchronise the port list, or a failure.
  HRESULT Run();
  // Stops the worker (waiting for its thread) and stamps the stop time; the worker's abort
  // handling aborts the measurement.
  HRESULT Stop();
  // Prepares the measurement; S_OK also when the platform refused (its text is the last error).
  HRESULT Download();
  // The platform's raw state text (e.g. "PROG").
  HRESULT get_MeasState(BSTR* state);
  // Run on the caller's thread to the measurement's end; the worker is asynchronous again after.
  HRESULT SynchronousRun();

 private:
  HRESULT FailRun(HRESULT status, const std::string& text);
  HRESULT RunSteps();
};
