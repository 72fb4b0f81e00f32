// driverobject.h - the driver object the firmware server gets from lanlink, and its server entry
#pragma once

#include "inetos/drivercodes.h"
#include "lanlink/lanlinkcalls.h"

#include <cstdint>

struct ZarvMemOps;

// Turns lanlink's internal results (below) into the server's own; lanlink passes its value on
// as the result of set interface, set notification and control 7.
using LanHostResult = int (*)(struct LanDriverObject* object, int code);
enum LanHostCode : int { kLanHostDone = 0, kLanHostMessageEnded = 1, kLanHostDeadlock = 2, kLanHostRefused = 3 };

// The server's reporter of happenings: lanlink calls its seventh operation (index 6) when the
// output stays full because of a deadlock, with the host result of 2 as text and condition 2.
struct LanHappeningReporter;
using LanHappeningOperation = void (*)(LanHappeningReporter* reporter, int text, LanDriverObject* object,
                                       int condition);
struct LanHappeningReporter {
  const LanHappeningOperation* operations;
};
// The name under which the server registers its reporter through set interface.
inline constexpr char kLanHappeningReporterName[] = "LanHappeningReporter";

// The device as the server drives it: it begins like every driver link (read item and the entry
// table of 17 operations) and the server sets the host fields after a successful open.
//   LanDriverObject* link = lanlink_openMSWin("inst0", 9, "", 0, 0, 4096, 4096, 10, ops, Log, nullptr, &status);
//   link->hostResult = ServerResult;
//   int item = link->getChar(link);
//   link->table->close(link);
struct LanDriverObject : DriverHandle {
  std::uint32_t unused8;
  int (*setInterface)(LanDriverObject* object, const char* name, void* value);
  void* (*getInterface)(LanDriverObject* object, const char* name);
  int (*setNotification)(LanDriverObject* object, const char* name, void (*function)(), void* argument);
  void (*(*getNotification)(LanDriverObject* object, const char* name, void** argument))();
  std::uint32_t one;         // 1, also query 5
  std::intptr_t userWord;    // control 11, query 6
  LanHappeningReporter* reporter;
  ZarvMemOps* hostAllocator;
  std::uint16_t timing1;     // stored as value / 5 + 1
  std::uint16_t timing2;
  LanHostResult hostResult;  // null until the server sets it
  void* hostWord;            // free for the server
  void* hostWord2;
  std::uint32_t driverTableMutex;  // ids of lanlink's table in the server's process
  void* device;                    // the device record in the shared region
  std::uint32_t handleMutex;
  std::int32_t deviceNumber;       // -1 until the device exists
};

extern "C" {

// Registers the instrument as a device under the LAN-mode name and unit and, with a GPIB-mode
// name, also under that name, unit and bus address; the driver object, or null with the status
// (9 no memory, 21 bad name, unit or address, 29 taken, 17 the library could not start).
// sessionNotify(object, count, opened, argument) runs on the device's callback thread whenever
// a client session opens or closes.
LanDriverObject* lanlink_openMSWin(const char* lanName, int lanUnit, const char* gpibName, int gpibUnit,
                                   int busAddress, int inputItems, int outputBytes, int maxSessions,
                                   ZarvMemOps* hostAllocator, LanSessionNotify sessionNotify, void* argument,
                                   int* status);
}
