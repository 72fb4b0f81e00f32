// zarvosevent.cpp - auto-reset events of the operating-system wrapper
#include "memops/zarvmemops.h"
#include "zarvrt/zarvos.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace {

struct ZarvEventObject {
  std::mutex guard;
  std::condition_variable changed;
  bool signalled = false;
};

ZarvEventObject* EventObjectOf(ZarvOsEvent* event) {
  return event == nullptr ? nullptr : static_cast<ZarvEventObject*>(event->handle);
}

}  // namespace

ZarvOsEvent* ZarvOsEventCreate(ZarvMemOps* table) {
  if (table == nullptr) return nullptr;
  auto* record = static_cast<ZarvOsEvent*>(table->alloc(table, sizeof(ZarvOsEvent)));
  if (record == nullptr) return nullptr;
  record->handle = new (std::nothrow) ZarvEventObject;
  if (record->handle == nullptr) {
    table->release(table, record);
    return nullptr;
  }
  return record;
}

bool ZarvOsEventClose(ZarvMemOps* table, ZarvOsEvent* event) {
  if (table == nullptr || event == nullptr || event->handle == nullptr) return true;
  delete EventObjectOf(event);
  table->release(table, event);
  return false;
}

bool ZarvOsEventSet(ZarvOsEvent* event) {
  ZarvEventObject* object = EventObjectOf(event);
  if (object == nullptr) return true;
  {
    std::lock_guard<std::mutex> hold(object->guard);
    object->signalled = true;
  }
  object->changed.notify_one();
  return false;
}

bool ZarvOsEventWait(ZarvOsEvent* event, int32_t timeoutMs) {
  ZarvEventObject* object = EventObjectOf(event);
  if (object == nullptr) return true;
  std::unique_lock<std::mutex> hold(object->guard);
  auto isSignalled = [object] { return object->signalled; };
  if (timeoutMs < 0) {
    object->changed.wait(hold, isSignalled);
  } else if (!object->changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), isSignalled)) {
    return true;
  }
  object->signalled = false;
  return false;
}

bool ZarvOsEventPoll(ZarvOsEvent* event) { return ZarvOsEventWait(event, 0); }
