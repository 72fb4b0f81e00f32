// io_types.h - the small value types of module I/O: path kinds, results, modes, frame records
#pragma once

#include <cstdint>

// The I/O path kind of a module. Only offline and VXI paths do anything; with any other
// value every operation does nothing and reports success.
enum IoPathToken : int { IoPathOffline = 1, IoPathVxiRbDirect = 2, IoPathUndefined = 3 };

// Result of an I/O operation; callers keep the smallest state of their steps.
enum IoState : int {
  IoFailed = 0,        // the message or the conditions say why
  IoDoneWithNote = 1,  // done, but the module's error queue held a text or the transport remarked
  IoBusy = 2,          // the module or its lock was still busy when the operation gave up
  IoSuccess = 3
};

// Access mode handed to the transport unchanged (1 or 2; instruments start with 0).
using ModeA24 = int;

// 1: a module status "other" after a transfer is an error; any other value accepts it.
enum OtherStatHandling : int { OtherStatAccepted = 0, OtherStatIsError = 1 };

// 1: writes and block reads return once the transport has taken them; 0: they wait for the
// module to report done.
enum FwIoMode : int { FwIoWaitForDone = 0, FwIoReturnAtOnce = 1 };

// Which interfaces an instrument list searches.
enum SearchedInterfaces : int {
  SearchAllVxi = 0,     // every VXI interface, also behind GPIB
  SearchDirectVxi = 1,  // VXI interfaces only
  SearchGpibVxi = 2     // GPIB-VXI interfaces only
};

// Module status words that transports report.
enum ModuleStatusWord : unsigned long {
  ModStatDone = 1,
  ModStatBusy = 2,
  ModStatOther = 3,
  ModStatError = 4
};

// One instrument of a mainframe. A manufacturer id of 0 ends a list.
struct _INSTR_IN_FRAME {
  std::int32_t ManufactureId;
  std::int32_t ModelCode;
  std::int32_t CageNr;
  std::int32_t SlotNr;
  std::int32_t LogicalAddress;
};
