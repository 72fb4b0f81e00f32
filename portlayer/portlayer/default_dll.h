// default_dll.h - the offline stub transport that serves when no transport can be bound
#pragma once

#include "portlayer/acc_dll.h"

// Name of a module status word: "DONE_STAT", "BUSY_STAT", "OTHER_STAT", "ERROR_STAT", and
// "UNKNOWN_STAT" for 0 or anything above 4.
const char* StandardStatusName(unsigned long status);

// Load state 0; every module operation fails with a message that asks for the I/O libraries.
class DefaultDLL : public accDLL {
public:
  // Constant, since the class has no fields and keeps no state between calls.
  int LoadState() override;
  void Release() override;
  // Here and in the other refusing operations message may be null; otherwise it receives a
  // constant text that the caller does not own.
  int Open(void*& handle, const char* interface, unsigned long logicalAddress, ModeA24& mode,
           const char** message) override;
  int Close(void*& handle, const char** message) override;
  // A refusal leaves lockState unchanged, so it says nothing about a lock.
  int Lock(void* handle, int& lockState, const char** message) override;
  int Unlock(void* handle, const char** message) override;
  // The direction makes no difference here: a read leaves data as it was, a write goes nowhere,
  // and both return 1.
  int RegisterAccess(void* handle, int direction, unsigned long reg, void* data,
                     unsigned long count, unsigned long& status, const char** message,
                     ModeA24 mode) override;
  // count is not set to 0 on refusal and must not be taken as the amount read.
  int BlockRead(void* handle, unsigned long& count, void* buffer, unsigned long size,
                unsigned long& status, const char** message, ModeA24 mode) override;
  int ComplexWrite(void* handle, unsigned long reg, unsigned long firstWord,
                   unsigned long secondWord, void* data, unsigned long count, unsigned long& status,
                   const char** message, ModeA24 mode) override;
  // No terminator is put into text, so after a refusal the buffer holds whatever the caller had
  // there.
  int ErrorQueue(void* handle, unsigned long& status, char* text, const char** message,
                 ModeA24 mode) override;
  int ModuleStatus(void* handle, unsigned long& status, const char** message,
                   ModeA24 mode) override;
  // expected is not looked at, so no value of it turns the refusal into success.
  int ExpectedStatus(void* handle, unsigned long expected, unsigned long& status,
                     const char** message, ModeA24 mode) override;
  const char* StatusName(unsigned long status) override;
  int A24Access(void* handle, int direction, unsigned long address, unsigned long& value,
                const char** message, ModeA24 mode) override;
  int Access16(void* handle, int direction, unsigned long reg, unsigned short& value,
               const char** message) override;
  int ModuleInfo(void* handle, unsigned long& firstWord, unsigned long& secondWord,
                 const char** message) override;
  int FrameInfo(const char* frame, int maximum, _INSTR_IN_FRAME* list,
                const char** message) override;
  // Leaves names and count alone; a caller that reads count after a refusal sees its own starting
  // value.
  int InstrumentList(const char* pattern, int maximum, char (*names)[30], int& count,
                     const char** message) override;
  int Spare(int argument) override;
};
