// directmoduleaccess.cpp - the service requests of McFunctions on the service instrument
#include "hwengine/moduleio/directmoduleaccess.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionreport.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutex.h"
#include "basetypes/osthread.h"
#include "basetypes/vyrenvironment.h"
#include "core/moduleio/modulememory.h"
#include "core/moduleio/modulememoryfile.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

constexpr unsigned long kMode = 999;
constexpr unsigned long kSeconds = 30;
constexpr unsigned long kResetRegister = 2;
constexpr float kResetPulseSeconds = 1.0f;

ExState BadParameter(ConditionList& conditions, unsigned long index) {
  return Report(conditions, 2, "MC_BAD_PARAMETER", index);
}

// The reader of one request's items: numbers (int or uint items) and texts; a missing or
// unfit item adds MC_BAD_PARAMETER with its index.
class Items {
public:
  Items(const DataParcel& in, ConditionList& conditions) : in_(in), conditions_(conditions) {}

  bool Has(unsigned long index) const { return index < in_.length(); }
  bool Number(unsigned long index, unsigned long& value) const {
    long signedValue = 0;
    if (Has(index) && in_[index].GetValue(value) == 0) return true;
    if (Has(index) && in_[index].GetValue(signedValue) == 0) {
      value = static_cast<unsigned long>(signedValue);
      return true;
    }
    BadParameter(conditions_, index);
    return false;
  }
  bool Number(unsigned long index, unsigned long& value, unsigned long fallback) const {
    if (!Has(index)) {
      value = fallback;
      return true;
    }
    return Number(index, value);
  }
  bool Text(unsigned long index, Dstring& text) const {
    if (Has(index) && in_[index].GetValue(text) == 0) return true;
    BadParameter(conditions_, index);
    return false;
  }
  // The memory, width, parameter, length and optional start from `first` on.
  bool Memory(unsigned long first, MemoryRequest& request) const {
    if (!Number(first, request.memory) || !Number(first + 1, request.width) ||
        !Number(first + 2, request.parameter) || !Number(first + 3, request.length) ||
        !Number(first + 4, request.start, 0))
      return false;
    const bool memoryKnown = request.memory < kMemoryCount;
    if (!memoryKnown || request.width >= kWidthCount)
      BadParameter(conditions_, memoryKnown ? first + 1 : first);
    return memoryKnown && request.width < kWidthCount;
  }
  const DataItem& operator[](unsigned long index) const { return in_[index]; }

private:
  const DataParcel& in_;
  ConditionList& conditions_;
};

DataItem Bytes(const char* data, unsigned long length) {
  Dstring text;
  text.setbin(data, length);
  return DataItem(text);
}

ExState ListFrame(ModuleIo& io, Instrument& service, DataParcel& out,
                  ConditionList& conditions) {
  std::vector<_INSTR_IN_FRAME> frame;
  const ExState result = io.RdFrameInfo(service, frame, conditions);
  Dstring addresses;
  for (const _INSTR_IN_FRAME& record : frame) {
    if (addresses.length() != 0) addresses += ",";
    Dstring number;
    number.sprintf("%d", static_cast<int>(record.LogicalAddress));
    addresses += number;
  }
  out[0] = DataItem(addresses);
  return result;
}

// Pulses bit 0 of register 2 for a second, then waits until the module is idle again.
ExState ResetModule(ModuleIo& io, Instrument& service, ConditionList& conditions) {
  unsigned short control = 0;
  ExState result = io.Rd16(service, kResetRegister, control, conditions);
  if (result >= 2) return result;
  result = std::max(result, io.Wr16(service, kResetRegister, control | 1u, conditions));
  if (result >= 2) return result;
  PortableSleep(kResetPulseSeconds);
  result = std::max(result, io.Wr16(service, kResetRegister, control & ~1u, conditions));
  if (result >= 2) return result;
  return std::max(result, io.CheckModule(service, 0, conditions));
}

ExState WriteComplex(ModuleIo& io, Instrument& service, const Items& items,
                     unsigned long defaultCommand, bool commandGiven,
                     ConditionList& conditions) {
  unsigned long reg = 0;
  unsigned long command = defaultCommand;
  Dstring data;
  if (!items.Number(1, reg) || !items.Text(2, data) ||
      (commandGiven && !items.Number(3, command, defaultCommand)))
    return 2;
  std::vector<char> bytes(data.c_str(), data.c_str() + data.length());
  return io.WrCplxDataWithWait(service, command, reg, bytes.size(), bytes.data(), kMode,
                               conditions, kSeconds);
}

ExState ReadComplex(ModuleIo& io, Instrument& service, const Items& items,
                    unsigned long defaultCommand, bool commandGiven, DataParcel& out,
                    ConditionList& conditions) {
  unsigned long reg = 0;
  unsigned long command = defaultCommand;
  if (!items.Number(1, reg) || (commandGiven && !items.Number(3, command, defaultCommand)))
    return 2;
  std::vector<char> buffer(ModuleIo::kBlockBytes);
  unsigned long length = buffer.size();
  const ExState result = io.RdCplxDataWithWait(service, command, reg, length, buffer.data(),
                                               kMode, conditions, kSeconds);
  out[0] = Bytes(buffer.data(), std::min<unsigned long>(length, buffer.size()));
  return result;
}

ExState ReadRegister(ModuleIo& io, Instrument& service, const Items& items, int opcode,
                     DataParcel& out, ConditionList& conditions) {
  unsigned long reg = 0;
  if (!items.Number(1, reg)) return 2;
  DataItem value(0ul);
  ExState result = 0;
  switch (opcode) {
    case McRead16: {
      unsigned short word = 0;
      result = io.Rd16(service, reg, word, conditions);
      value = DataItem(static_cast<unsigned long>(word));
      break;
    }
    case McRead24: {
      unsigned long word = 0;
      result = io.Rd24(service, reg, word, conditions);
      value = DataItem(word);
      break;
    }
    case McReadRegister:
      result = io.RdDataOutRegWithWait(service, reg, value, kMode, conditions, kSeconds);
      break;
    default:  // the simple data reads, command 400 or 401 while the central module runs
      result = io.RdSimpleDataWithWait(service, opcode == McReadSimple ? 400 : 401, reg, value,
                                       kMode, conditions, kSeconds);
      break;
  }
  out[0] = value;
  return result;
}

ExState LoadMemory(ModuleIo& io, Instrument& service, const Items& items, const DataParcel& in,
                   ConditionList& conditions) {
  MemoryRequest request;
  std::string bytes;
  if (in.length() == 2) {
    Dstring name;
    if (!items.Text(1, name)) return 2;
    if (const ExState result = ReadMemoryFile(VYREnvironment::GetEnv(VYRKESSLOGDIR), name, request,
                                              bytes, conditions);
        result != 0)
      return result;
  } else {
    Dstring data;
    if (!items.Text(1, data) || !items.Memory(2, request)) return 2;
    if (request.length > data.length()) return BadParameter(conditions, 5);
    bytes.assign(data.c_str(), data.length());
  }
  return LoadModuleMemory(io, service, request, bytes, conditions);
}

ExState DumpMemory(ModuleIo& io, Instrument& service, const Items& items,
                   ConditionList& conditions) {
  Dstring name;
  MemoryRequest request;
  if (!items.Text(1, name) || !items.Memory(2, request)) return 2;
  MemoryDumpFile file;
  if (const ExState result =
          file.Create(VYREnvironment::GetEnv(VYRKESSLOGDIR), name, request, conditions);
      result != 0)
    return result;
  std::string bytes;
  bool complete = false;
  const ExState result = ReadModuleMemory(io, service, request, bytes, complete, conditions);
  return std::max(result, file.Finish(bytes, complete, conditions));
}

ExState ReadMemory(ModuleIo& io, Instrument& service, const Items& items, DataParcel& out,
                   ConditionList& conditions) {
  MemoryRequest request;
  unsigned long tagged = 1;
  if (!items.Memory(1, request) || !items.Number(6, tagged, 1)) return 2;
  std::string bytes;
  bool complete = false;
  const ExState result = ReadModuleMemory(io, service, request, bytes, complete, conditions);
  DataItem answer = Bytes(bytes.data(), bytes.size());
  answer.SetTag(Dstring(tagged != 0 ? "D" : "X"));
  out[0] = answer;
  return result;
}

}  // namespace

DirectModuleAccess::DirectModuleAccess()
    : lock_(std::make_unique<Mutex>()), service_(std::make_unique<Instrument>("__MC_INSTR__")) {}

DirectModuleAccess::~DirectModuleAccess() = default;

ExState DirectModuleAccess::McFunctions(ModuleIo& io, const DescriptionPool* description,
                                        int opcode, const DataParcel& in, DataParcel& out,
                                        ConditionList& conditions) {
  lock_->Get();
  const Items items(in, conditions);
  if (opcode == McSetInterface) {
    Dstring interface;
    const bool given = items.Text(0, interface);
    if (given) {
      service_->SetIoPathToken(IoPathVxiRbDirect, 1);
      service_->SetInterface(interface.c_str(), 1);
    }
    lock_->Release();
    return given ? 0 : 2;
  }
  if (opcode >= McSetAddress) {
    // Requests beyond the known ones do nothing and need no address.
    unsigned long address = 0;
    if (items.Has(0) || opcode <= McReadMemory) {
      if (!items.Number(0, address)) {
        lock_->Release();
        return 2;
      }
      service_->SetLogicalAddress(static_cast<int>(address), 1);
    }
  }
  if (service_->GetIoPathToken() == IoPathUndefined && description != nullptr) {
    if (const Instrument* first = description->FindComponent(description->GetSystemName(0), 0)) {
      service_->SetIoPathToken(first->GetIoPathToken(), 1);
      service_->SetInterface(first->GetInterface().c_str(), 1);
    }
  }
  if (service_->GetIoPathToken() == IoPathUndefined) {
    Report(conditions, 2, "MC_UNDEFINED_IO_PATH");
    lock_->Release();
    return 2;
  }
  const FwIoMode mode = io.GetIoMode();
  io.SetIoMode(FwIoWaitForDone);
  ExState result = Run(io, opcode, in, out, conditions);
  io.SetIoMode(mode);
  result = std::max(result, io.Unlock(*service_, conditions));
  result = std::max(result, io.Close(*service_, conditions));
  lock_->Release();
  return result;
}

ExState DirectModuleAccess::Run(ModuleIo& io, int opcode, const DataParcel& in, DataParcel& out,
                                ConditionList& conditions) {
  Instrument& service = *service_;
  const Items items(in, conditions);
  unsigned long reg = 0;
  unsigned long value = 0;
  switch (opcode) {
    case McListFrame: return ListFrame(io, service, out, conditions);
    case McResetModule: return ResetModule(io, service, conditions);
    case McReadErrorQueue: {
      Dstring text;
      const ExState result = io.RdErrQueue(service, text, conditions);
      out[0] = DataItem(text);
      return result;
    }
    case McWrite16:
      if (!items.Number(1, reg) || !items.Number(2, value)) return 2;
      return io.Wr16(service, reg, static_cast<unsigned short>(value), conditions);
    case McWriteRegister:
      if (!items.Number(1, reg)) return 2;
      if (!items.Has(2)) return BadParameter(conditions, 2);
      return io.WrDataInRegWithWait(service, reg, items[2], kMode, conditions, kSeconds);
    case McRead16:
    case McReadRegister:
    case McRead24:
    case McReadSimple:
    case McReadSimpleCentral: return ReadRegister(io, service, items, opcode, out, conditions);
    case McWriteComplex: return WriteComplex(io, service, items, 384, true, conditions);
    case McWriteComplexCentral: return WriteComplex(io, service, items, 385, false, conditions);
    case McReadComplex: return ReadComplex(io, service, items, 402, true, out, conditions);
    case McReadComplexCentral: return ReadComplex(io, service, items, 403, false, out, conditions);
    case McLoadMemory:
    case McLoadMemoryAlso: return LoadMemory(io, service, items, in, conditions);
    case McDumpMemory: return DumpMemory(io, service, items, conditions);
    case McReadMemory: return ReadMemory(io, service, items, out, conditions);
    default: return 0;
  }
}
