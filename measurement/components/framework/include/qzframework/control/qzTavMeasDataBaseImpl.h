// qzTavMeasDataBaseImpl.h - the data support object: measured points and point counts from the
// measurement manager, measurement files and the HTML page
#pragma once

#include <cstdint>

#include "qzframework/qzTavMeasurementBaseSupport.h"

struct VARIANT;

// A negative result is also set as COM error information of the control's interface.
class CqzTavMeasDataBaseImpl : public IqzTavMeasurementBaseSupportImpl {
 public:
  HRESULT GetMeasData(std::int16_t portId, std::int16_t terminalId, std::int32_t first, std::int32_t count,
                      std::int32_t* returned, VARIANT* data);
  HRESULT DataAvailable(std::int16_t portId, std::int16_t terminalId, std::int32_t* count);
  // "htm" or "html" (any case) after the last "." writes the HTML page, anything else the
  // measurement file.
  HRESULT SaveMeasurement(BSTR file);
  HRESULT LoadMeasurement(BSTR file);

 private:
  HRESULT Reported(HRESULT status);
};
