// default_dll.cpp - the offline stub transport that serves when no transport can be bound
#include "default_dll.h"

namespace {

// Has static storage, so the pointer handed to a caller stays valid after the call.
constexpr char kNoLibrary[] =
    "VISA Access Library not load. Install or Reinstall the Velmora I/O Libraries (including "
    "VISA) or use the default Offline (DEMO) Systems!";

// Common ending of the operations that need a module. The result 1 counts as a failure because the
// transfer code tests for anything other than 0. A null message is allowed and simply receives no
// text.
int Refuse(const char** message) {
  if (message) *message = kNoLibrary;
  return 1;
}

}  // namespace

// The names are string literals: a caller may keep the pointer and must not free it.
const char* StandardStatusName(unsigned long status) {
  switch (status) {
    case ModStatDone:
      return "DONE_STAT";
    case ModStatBusy:
      return "BUSY_STAT";
    case ModStatOther:
      return "OTHER_STAT";
    case ModStatError:
      return "ERROR_STAT";
    default:
      return "UNKNOWN_STAT";
  }
}

int DefaultDLL::LoadState() {
  return 0;
}
// This class acquires nothing, so there is nothing to give back and repeated calls have no effect.
void DefaultDLL::Release() {}
// The parameters handle and mode are unnamed and stay as the caller set them, so success has to be
// judged by the result and not by the handle.
int DefaultDLL::Open(void*&, const char*, unsigned long, ModeA24&, const char** message) {
  return Refuse(message);
}
int DefaultDLL::Close(void*&, const char** message) {
  return Refuse(message);
}
int DefaultDLL::Lock(void*, int&, const char** message) {
  return Refuse(message);
}
int DefaultDLL::Unlock(void*, const char** message) {
  return Refuse(message);
}
// Neither data nor status is written. A caller has to test the result before it looks at status,
// as RdDataOutRegWithWait does.
int DefaultDLL::RegisterAccess(void*, int, unsigned long, void*, unsigned long, unsigned long&,
                               const char** message, ModeA24) {
  return Refuse(message);
}
int DefaultDLL::BlockRead(void*, unsigned long&, void*, unsigned long, unsigned long&,
                          const char** message, ModeA24) {
  return Refuse(message);
}
int DefaultDLL::ComplexWrite(void*, unsigned long, unsigned long, unsigned long, void*,
                             unsigned long, unsigned long&, const char** message, ModeA24) {
  return Refuse(message);
}
int DefaultDLL::ErrorQueue(void*, unsigned long&, char*, const char** message, ModeA24) {
  return Refuse(message);
}
int DefaultDLL::ModuleStatus(void*, unsigned long&, const char** message, ModeA24) {
  return Refuse(message);
}
int DefaultDLL::ExpectedStatus(void*, unsigned long, unsigned long&, const char** message,
                               ModeA24) {
  return Refuse(message);
}
// Needs no handle and no library, so a status can be named even while this transport serves.
const char* DefaultDLL::StatusName(unsigned long status) {
  return StandardStatusName(status);
}
int DefaultDLL::A24Access(void*, int, unsigned long, unsigned long&, const char** message,
                          ModeA24) {
  return Refuse(message);
}
int DefaultDLL::Access16(void*, int, unsigned long, unsigned short&, const char** message) {
  return Refuse(message);
}
int DefaultDLL::ModuleInfo(void*, unsigned long&, unsigned long&, const char** message) {
  return Refuse(message);
}
int DefaultDLL::FrameInfo(const char*, int, _INSTR_IN_FRAME*, const char** message) {
  return Refuse(message);
}
int DefaultDLL::InstrumentList(const char*, int, char (*)[30], int&, const char** message) {
  return Refuse(message);
}
// Does not go through Refuse, having no message to fill; its 0 does not mean that any work was
// done.
int DefaultDLL::Spare(int) {
  return 0;
}
