// acc_dll.h - the transport interface that every module transport implements
#pragma once

#include "portlayer/io_types.h"

// One transport to the modules (USB, an instrument-control library, VISA, the simulated bus,
// or the offline stub). The operations keep this slot order. Each one from Open on, except
// StatusName, returns 0 for success and any other value for failure, and then sets *message
// to a text that stays valid after the call. The I/O layer counts only the result 1 as a
// failure of ModuleStatus, ModuleInfo, FrameInfo and InstrumentList.
class accDLL {
public:
  virtual ~accDLL() = default;

  virtual int LoadState() = 0;  // 3 when ready
  virtual void Release() = 0;   // called once before the object is deleted
  virtual int Open(void*& handle, const char* interface, unsigned long logicalAddress,
                   ModeA24& mode, const char** message) = 0;
  virtual int Close(void*& handle, const char** message) = 0;
  // lockState comes in as 1 and goes out as 2 when someone else holds the module.
  virtual int Lock(void* handle, int& lockState, const char** message) = 0;
  virtual int Unlock(void* handle, const char** message) = 0;
  // direction 1 reads, 0 writes one 32-bit word at data; count is handed on as it is.
  virtual int RegisterAccess(void* handle, int direction, unsigned long reg, void* data,
                             unsigned long count, unsigned long& status, const char** message,
                             ModeA24 mode) = 0;
  virtual int BlockRead(void* handle, unsigned long& count, void* buffer, unsigned long size,
                        unsigned long& status, const char** message, ModeA24 mode) = 0;
  virtual int ComplexWrite(void* handle, unsigned long reg, unsigned long firstWord,
                           unsigned long secondWord, void* data, unsigned long count,
                           unsigned long& status, const char** message, ModeA24 mode) = 0;
  virtual int ErrorQueue(void* handle, unsigned long& status, char* text, const char** message,
                         ModeA24 mode) = 0;
  virtual int ModuleStatus(void* handle, unsigned long& status, const char** message,
                           ModeA24 mode) = 0;
  virtual int ExpectedStatus(void* handle, unsigned long expected, unsigned long& status,
                             const char** message, ModeA24 mode) = 0;
  virtual const char* StatusName(unsigned long status) = 0;
  virtual int A24Access(void* handle, int direction, unsigned long address, unsigned long& value,
                        const char** message, ModeA24 mode) = 0;
  virtual int Access16(void* handle, int direction, unsigned long reg, unsigned short& value,
                       const char** message) = 0;
  virtual int ModuleInfo(void* handle, unsigned long& firstWord, unsigned long& secondWord,
                         const char** message) = 0;
  virtual int FrameInfo(const char* frame, int maximum, _INSTR_IN_FRAME* list,
                        const char** message) = 0;
  virtual int InstrumentList(const char* pattern, int maximum, char (*names)[30], int& count,
                             const char** message) = 0;
  virtual int Spare(int argument) = 0;  // not called by the I/O layer
};
