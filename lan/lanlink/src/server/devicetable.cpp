// devicetable.cpp - the entry table of a served device: reading input, writing output, status byte
#include "inetos/drivercodes.h"

#include "exchange/inputchannel.h"
#include "exchange/linkside.h"
#include "exchange/outputwriter.h"
#include "exchange/statusbyte.h"
#include "lanlink/driverobject.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "server/serverobject.h"

#include <algorithm>
#include <climits>

namespace lanlink {

namespace {

int ReadItemOperation(DriverHandle* object) { return ReadItem(ServedDevice(object)); }

void UnreadOperation(DriverHandle* object) { UnreadItem(ServedDevice(object)); }

long ReadBytesOperation(DriverHandle* object, char* buffer, long n) {
  return ReadBytes(ServedDevice(object), reinterpret_cast<unsigned char*>(buffer),
                   static_cast<int>(std::clamp(n, 0L, static_cast<long>(INT_MAX))));
}

void PutTokenOperation(DriverHandle* object, int value) { PutToken(ServedDevice(object), static_cast<unsigned>(value)); }

void PutDataOperation(DriverHandle* object, const char* data, long n) {
  if (n > 0) PutData(ServedDevice(object), reinterpret_cast<const unsigned char*>(data), static_cast<std::uint32_t>(n));
}

void PutMarkerOperation(DriverHandle* object, void (*function)(void*), void* argument) {
  PutMarker(ServedDevice(object), FunctionId(function), IdOf(argument));
}

void PutSyncMarkerOperation(DriverHandle* object) { PutSyncMarker(ServedDevice(object)); }

// Runs step(side) under the device's handle mutex; nothing when it cannot be had.
template <class Step>
void UnderHandleMutex(DriverHandle* object, Step step) {
  DeviceRecord* device = ServedDevice(object);
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return;
  step(LinkSide{device, nullptr});
  UnlockMutexId(device->handleMutex);
}

void SetStatusOperation(DriverHandle* object, int bits) {
  UnderHandleMutex(object, [bits](const LinkSide& side) { SetStatusBits(side, static_cast<std::uint8_t>(bits)); });
}

void ClearStatusOperation(DriverHandle* object, int bits) {
  UnderHandleMutex(object, [bits](const LinkSide& side) { ClearStatusBits(side, static_cast<std::uint8_t>(bits)); });
}

int ReadStatusOperation(DriverHandle* object) {
  int status = 0;
  UnderHandleMutex(object, [&status](const LinkSide& side) { status = ReadStatus(side.device); });
  return status;
}

void SetEnableOperation(DriverHandle* object, int mask) {
  UnderHandleMutex(object,
                   [mask](const LinkSide& side) { SetServiceRequestEnable(side, static_cast<std::uint8_t>(mask)); });
}

int ReadEnableOperation(DriverHandle* object) { return ServedDevice(object)->serviceRequestEnable; }

// The open entry is the server entry itself, whose arguments differ from the table's word.
DriverHandle* (*const kOpenEntry)() = reinterpret_cast<DriverHandle* (*)()>(
    reinterpret_cast<void (*)()>(&lanlink_openMSWin));

}  // namespace

const DriverEntryTable* ServerEntryTable() {
  static const DriverEntryTable table{
      kOpenEntry,         CloseDriverObject,    ReadItemOperation,     UnreadOperation,      ReadBytesOperation,
      PutTokenOperation,  PutDataOperation,     PutDataOperation,      PutMarkerOperation,   PutSyncMarkerOperation,
      ControlDevice,      QueryDevice,          SetStatusOperation,    ClearStatusOperation, ReadStatusOperation,
      SetEnableOperation, ReadEnableOperation,
  };
  return &table;
}

}  // namespace lanlink
