// directmoduleaccess.h - service access to any module: registers, blocks, memories and files
#pragma once

#include <memory>

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class DescriptionPool;
class Instrument;
class ModuleIo;
class Mutex;

// The requests of McFunctions. Item 0 of the input is the module's logical address from
// McSetAddress on; the other items follow the request.
enum McLikeOpcodes : int {
  McListFrame = 1,              // the logical addresses of the frame, joined by ","
  McNothing = 2,
  McResetModule = 3,
  McSetInterface = 4,           // item 0: interface name; direct VXI access from now on
  McSetAddress = 5,
  McReadErrorQueue = 6,
  McWrite16 = 7,                // 1 register, 2 value
  McRead16 = 8,                 // 1 register
  McWriteRegister = 9,          // 1 register, 2 value item
  McReadRegister = 10,          // 1 register
  McRead24 = 11,                // 1 address
  McReadSimple = 12,            // 1 register; command 400
  McReadSimpleCentral = 13,     // 1 register; command 401
  McWriteComplex = 14,          // 1 register, 2 data, 3 command (384)
  McReadComplex = 15,           // 1 register, 3 command (402)
  McWriteComplexCentral = 16,   // 1 register, 2 data; command 385
  McReadComplexCentral = 17,    // 1 register; command 403
  McLoadMemory = 18,            // 1 file name, or 1 data, 2 memory, 3 width, 4 parameter,
  McLoadMemoryAlso = 19,        //   5 length, 6 start
  McDumpMemory = 20,            // 1 file name, 2 memory, 3 width, 4 parameter, 5 length, 6 start
  McReadMemory = 21             // 1 memory, 2 width, 3 parameter, 4 length, 5 start, 6 tag flag
};

// Direct access to any module for service tools, outside properties and transactions,
// through one service instrument record whose I/O path, interface and logical address the
// requests set. One lock serialises every request; the module is unlocked and its handle
// closed after each. Memory files are named relative to the log directory of the
// installation (VYRKESSLOGDIR) and must stay inside it.
//   DataParcel in, out;
//   in.append(DataItem(24ul)); in.append(DataItem(2ul));
//   ExState r = access.McFunctions(io, &pool, McRead16, in, out, conditions);
class DirectModuleAccess {
public:
  DirectModuleAccess();
  ~DirectModuleAccess();
  DirectModuleAccess(const DirectModuleAccess&) = delete;
  DirectModuleAccess& operator=(const DirectModuleAccess&) = delete;

  // Until an interface is set, the first instrument of the description's first system lends
  // the service instrument its I/O path; MC_UNDEFINED_IO_PATH and 2 without one.
  ExState McFunctions(ModuleIo& io, const DescriptionPool* description, int opcode,
                      const DataParcel& in, DataParcel& out, ConditionList& conditions);

private:
  ExState Run(ModuleIo& io, int opcode, const DataParcel& in, DataParcel& out,
              ConditionList& conditions);

  std::unique_ptr<Mutex> lock_;
  std::unique_ptr<Instrument> service_;
};
