// serverobject.h - the driver object of a served device, as lanlink's server side uses it
#pragma once

#include <cstdint>

struct DriverEntryTable;
struct DriverHandle;
struct DriverRequest;
struct LanDriverObject;

namespace lanlink {

struct DeviceRecord;

// The device record of a driver object.
DeviceRecord* ServedDevice(DriverHandle* object);
// The server's result of an internal code: its host result function's, or the code itself while
// the server has set none.
int HostResult(LanDriverObject* object, int code);

// The 17 operations, in the order of the entry table.
const DriverEntryTable* ServerEntryTable();
int CloseDriverObject(DriverHandle* object);
int ControlDevice(DriverHandle* object, DriverRequest* request);
// The result is returned and also stored as the request's value.
int QueryDevice(DriverHandle* object, DriverRequest* request);

// Set and get interface and notification, as the object's words hold them.
int SetInterface(LanDriverObject* object, const char* name, void* value);
void* GetInterface(LanDriverObject* object, const char* name);
int SetNotification(LanDriverObject* object, const char* name, void (*function)(), void* argument);
void (*GetNotification(LanDriverObject* object, const char* name, void** argument))();

// Tells the server's happening reporter, when one is set, that the output stays full because of
// a deadlock; in the server's process.
void ReportDeadlock(const DeviceRecord* device);

}  // namespace lanlink
