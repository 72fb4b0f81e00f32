// threaded_io.h - routing module operations by path kind: transport, offline module or nothing
#pragma once

#include "portlayer/io_types.h"

// Sends VXI-path calls to the process's transport under the process-wide lock, answers
// offline-path calls as a module that is always done and empty, and leaves every other path
// kind alone. The results follow the transport convention (0 success). Offline handles come
// from a process-wide counter that starts at 1.
class ThreadedIO {
public:
  int Open(IoPathToken token, void*& handle, const char* interface, unsigned long address,
           ModeA24& mode, const char** message) const;
  int Close(IoPathToken token, void*& handle, const char** message) const;
  int Lock(IoPathToken token, void* handle, int& lockState, const char** message) const;
  int Unlock(IoPathToken token, void* handle, const char** message) const;
  int RegisterAccess(IoPathToken token, void* handle, int direction, unsigned long reg, void* data,
                     unsigned long count, unsigned long& status, const char** message,
                     ModeA24 mode) const;
  int BlockRead(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                unsigned long size, unsigned long& status, const char** message,
                ModeA24 mode) const;
  int ComplexWrite(IoPathToken token, void* handle, unsigned long reg, unsigned long firstWord,
                   unsigned long secondWord, void* data, unsigned long count, unsigned long& status,
                   const char** message, ModeA24 mode) const;
  int ErrorQueue(IoPathToken token, void* handle, unsigned long& status, char* text,
                 const char** message, ModeA24 mode) const;
  int ModuleStatus(IoPathToken token, void* handle, unsigned long& status, const char** message,
                   ModeA24 mode) const;
  int ExpectedStatus(IoPathToken token, void* handle, unsigned long expected, unsigned long& status,
                     const char** message, ModeA24 mode) const;
  int A24Access(IoPathToken token, void* handle, int direction, unsigned long address,
                unsigned long& value, const char** message, ModeA24 mode) const;
  int Access16(IoPathToken token, void* handle, int direction, unsigned long reg,
               unsigned short& value, const char** message) const;
  int ModuleInfo(IoPathToken token, void* handle, unsigned long& firstWord,
                 unsigned long& secondWord, const char** message) const;
  int FrameInfo(IoPathToken token, const char* frame, int maximum, _INSTR_IN_FRAME* list,
                const char** message) const;
  int InstrumentList(IoPathToken token, const char* pattern, int maximum, char (*names)[30],
                     int& count, const char** message) const;
};
