// events.cpp - auto-reset events with time-outs
#include "inetos/inetos.h"

#include "timedwait.h"

struct InetEvent {
  std::mutex guard;
  std::condition_variable signalled;
  bool pending = false;
};

InetEvent* inet_createEvent(const char*, int* status) { return inetos::Create<InetEvent>(status); }

int inet_waitEvent(InetEvent* event, long timeoutMs) {
  if (event == nullptr) return DRV_IO_ERROR;
  std::unique_lock<std::mutex> hold(event->guard);
  const int status = inetos::WaitUntil(event->signalled, hold, timeoutMs, [&] { return event->pending; });
  if (status == DRV_OK) event->pending = false;
  return status;
}

int inet_setEvent(InetEvent* event) {
  if (event == nullptr) return DRV_IO_ERROR;
  std::lock_guard<std::mutex> hold(event->guard);
  event->pending = true;
  event->signalled.notify_one();
  return DRV_OK;
}

int inet_closeEvent(InetEvent* event) {
  if (event == nullptr) return DRV_IO_ERROR;
  delete event;
  return DRV_OK;
}

int inet_pollEvent(InetEvent* event) {
  if (event != nullptr) {
    std::lock_guard<std::mutex> hold(event->guard);
    event->pending = false;
  }
  return DRV_OK;
}
