// namedevents.cpp - the layer's auto-reset events, shared by name between processes
#include "inetos/inetos.h"

#include "inetos/drivercodes.h"
#include "namedhandles.h"
#include "namedsync/namedevent.h"

struct InetEvent {
  namedsync::NamedEvent named;
};

InetEvent* inet_createEvent(const char* name, int* status) {
  return inetnamed::CreateNamed<InetEvent>(
      status, [&](InetEvent& handle) { return handle.named.Open(inetnamed::ObjectName(name)); });
}

int inet_waitEvent(InetEvent* event, long timeoutMs) {
  return event == nullptr ? DRV_IO_ERROR : event->named.Wait(timeoutMs);
}

int inet_setEvent(InetEvent* event) { return event == nullptr ? DRV_IO_ERROR : event->named.Set(); }

int inet_pollEvent(InetEvent* event) {
  if (event != nullptr) event->named.Poll();
  return DRV_OK;
}

int inet_closeEvent(InetEvent* event) {
  if (event == nullptr) return DRV_IO_ERROR;
  delete event;
  return DRV_OK;
}
