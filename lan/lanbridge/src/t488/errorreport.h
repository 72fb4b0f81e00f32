// errorreport.h - the driver's error texts through the library's print service
#pragma once

struct QxinstServices;

namespace lanbridge {

// "QX Internal Instrument driver - Error %d, %s" (or without the code for 0), printed while the
// error-report switch is on and the library has given its services.
void ReportError(int code, const char* message);
void SetErrorReporting(int on);
void SetServices(const QxinstServices* services);
const QxinstServices* Services();

}  // namespace lanbridge
