// instrument.cpp - instrument records: settings with their flag bits, copies and the record check
#include "hwengine/descriptions/instrument.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Module types whose modules are addressed with access mode 2; every other type uses 1.
const char* const kAccessMode2Types[] = {"R2318B", "R2385A", "R2388A", "R2311A", "R2314A",
                                         "R2338A", "R2336A", "S2346A", "S2349A", "S2313A"};

bool TypeIsOneOf(const Dstring& type, std::initializer_list<const char*> types) {
  for (const char* candidate : types)
    if (type == candidate) return true;
  return false;
}

unsigned long OptionSortNumber(const Dstring& option) {
  return std::strtoul(option.c_str() + (option[0] == '#' ? 1 : 0), nullptr, 10);
}

}  // namespace

Instrument::Instrument(const char* name)
    : name_(name ? name : ""),
      pathToken_(IoPathUndefined),
      logicalAddress_(0),
      moduleInfo_(kModuleInfoUnread),
      frame_(0),
      accessMode_(0),
      flags_(name_.length() ? unsigned{kNameSet} : 0u),
      handle_(nullptr),
      lockState_(0),
      frontEndListGiven_(0) {}

Instrument::~Instrument() = default;

Instrument& Instrument::operator=(const Instrument& from) {
  CopySettings(from);
  return *this;
}

void Instrument::Reset() {
  type_ = "";
  pathToken_ = IoPathUndefined;
  interface_ = "";
  options_ = "";
  logicalAddress_ = 0;
  accessMode_ = 0;
  flags_ = name_.length() ? unsigned{kNameSet} : 0u;
  handle_ = nullptr;
  lockState_ = 0;
  frontEnds_.remove();
  frontEndListGiven_ = 0;
}

void Instrument::CopySettings(const Instrument& from) {
  if (this == &from) return;
  type_ = from.type_;
  pathToken_ = from.pathToken_;
  interface_ = from.interface_;
  options_ = from.options_;
  logicalAddress_ = from.logicalAddress_;
  moduleInfo_ = from.moduleInfo_;
  frame_ = from.frame_;
  accessMode_ = from.accessMode_;
  flags_ = (from.flags_ & ~(kNameSet | kHandleOpen | kChangedWhileOpen)) | (flags_ & kNameSet);
  handle_ = nullptr;
  lockState_ = 0;
  frontEnds_ = from.frontEnds_;
  frontEndListGiven_ = from.frontEndListGiven_;
}

void Instrument::NoteChangeWhileOpen() {
  if (handle_) flags_ |= kChangedWhileOpen;
}

void Instrument::SetType(const char* type, int) {
  NoteChangeWhileOpen();
  type_ = type ? type : "";
  flags_ |= kTypeSet;
  accessMode_ = 1;
  for (const char* candidate : kAccessMode2Types)
    if (type_ == candidate) accessMode_ = 2;
}

void Instrument::SetIoPathToken(int kind, int) {
  NoteChangeWhileOpen();
  pathToken_ = static_cast<IoPathToken>(kind);
  flags_ |= kPathSet;
}

void Instrument::SetInterface(const char* text, int force) {
  NoteChangeWhileOpen();
  Dstring value(text ? text : "");
  if (force || !(flags_ & kInterfaceSet)) {
    interface_ = value;
    flags_ |= kInterfaceSet;
  } else if (interface_ != value) {
    flags_ |= kInterfaceTwice;
  }
}

void Instrument::SetOptions(DstringList& options) {
  NoteChangeWhileOpen();
  std::vector<Dstring> sorted;
  for (unsigned long i = 0; i < options.length(); ++i) sorted.push_back(options[i]);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Dstring& a, const Dstring& b) {
    return OptionSortNumber(a) < OptionSortNumber(b);
  });
  options_ = "";
  for (std::size_t i = 0; i < sorted.size(); ++i)
    if (i == 0 || OptionSortNumber(sorted[i]) != OptionSortNumber(sorted[i - 1])) options_ += sorted[i];
  flags_ |= kOptionsSet;
}

void Instrument::SetLogicalAddress(int address, int force) {
  NoteChangeWhileOpen();
  if (force) {
    logicalAddress_ = address;
    flags_ |= kAddressSet;
    handle_ = nullptr;
    flags_ &= ~kHandleOpen;
  } else if (!(flags_ & kAddressSet)) {
    logicalAddress_ = address;
    flags_ |= kAddressSet;
  } else if (logicalAddress_ != address) {
    flags_ |= kAddressTwice;
  }
}

void Instrument::SetAccessMode(unsigned kind, int force) {
  if (handle_ && !force) return;
  NoteChangeWhileOpen();
  if (kind == 1 || kind == 16)
    accessMode_ = 1;
  else if (kind == 2 || kind == 32)
    accessMode_ = 2;
  else
    return;
  flags_ |= kAccessModeSet;
}

void Instrument::SetFrame(unsigned frame) {
  NoteChangeWhileOpen();
  frame_ = frame;
  flags_ |= kFrameSet;
}

void Instrument::SetModuleInfo(unsigned first, unsigned second) {
  moduleInfo_ = first;
  if (!(flags_ & kFrameSet)) {
    frame_ = second;
    flags_ |= kFrameSet;
  }
}

void Instrument::AddFrontEnd(const Dstring& type) {
  NoteChangeWhileOpen();
  frontEnds_.append(type);
  frontEndListGiven_ = 1;
}

void Instrument::SetHandle(void* handle) {
  if (handle_) flags_ |= kChangedWhileOpen;
  handle_ = handle;
  flags_ |= kHandleOpen;
}

void Instrument::CloseHandle() {
  handle_ = nullptr;
  flags_ &= ~(kHandleOpen | kChangedWhileOpen);
  lockState_ = 0;
}

Dstring Instrument::GetProductWithOption() const {
  return type_ + options_;
}

const char* Instrument::GetIoPathName() const {
  switch (pathToken_) {
    case IoPathOffline:
      return "offline";
    case IoPathVxiRbDirect:
      return "vxi_rb_direct";
    default:
      return "undefined";
  }
}

void Instrument::GetModuleInfo(unsigned& first, unsigned& second) const {
  first = moduleInfo_;
  second = frame_;
}

Dstring Instrument::GetFrontEnd(unsigned long i) const {
  return i < frontEnds_.length() ? frontEnds_[i] : Dstring("");
}

int Instrument::IsClockModule() const {
  return TypeIsOneOf(type_, {"R2350B", "R2353A", "R2357A"});
}

int Instrument::IsSecondClockModule() const {
  return TypeIsOneOf(type_, {"R2338A", "R2336A"});
}

int Instrument::IsLumiClockModule() const {
  return TypeIsOneOf(type_, {"S2346A", "S2349A"});
}

ExState Instrument::Check(ConditionList& conditions) {
  if ((flags_ & kPathSet) && pathToken_ == IoPathOffline) {
    flags_ &= kNameSet | kTypeSet | kPathSet | kOptionsSet;
    logicalAddress_ = 0;
    return 0;
  }
  ConditionListLoader loader(conditions);
  ExState result = 0;
  if (flags_ & kInterfaceTwice) {
    loader.ConditionToken("FW_INTERFACE_MORE_THAN_ONCE");
    loader.ConditionArgument(name_);
    loader.ConditionDone();
    result = 2;
  }
  if (flags_ & kAddressTwice) {
    loader.ConditionToken("FW_VXI_LA_MORE_THAN_ONCE");
    loader.ConditionArgument(name_);
    loader.ConditionDone();
    result = 2;
  }
  if (flags_ & kChangedWhileOpen) {
    loader.ConditionToken("FW_INSTR_IOHANDLEIGNORED");
    loader.ConditionArgument(name_);
    loader.ConditionDone();
    result = 2;
  }
  if (!(flags_ & kInterfaceSet)) {
    loader.ConditionToken("FW_NO_INTERFACE_SPECIFIED");
    loader.ConditionArgument(name_);
    loader.ConditionDone();
    result = 2;
  }
  if (!(flags_ & kPathSet)) return result;
  if (pathToken_ != IoPathVxiRbDirect) {
    loader.ConditionToken("FW_IO_PATH_NOT_SUPPORTED");
    loader.ConditionArgument(name_);
    loader.ConditionArgument(static_cast<int>(pathToken_));
    loader.ConditionDone();
    return 2;
  }
  if (!(flags_ & kAddressSet)) {
    loader.ConditionToken("FW_NO_VXI_LA_SPECIFIED");
    loader.ConditionArgument(name_);
    loader.ConditionDone();
    return 2;
  }
  if (logicalAddress_ < 1 || logicalAddress_ > 254) {
    loader.ConditionToken("FW_VXI_LA_NOT_VALID");
    loader.ConditionArgument(logicalAddress_);
    loader.ConditionArgument(name_);
    loader.ConditionDone();
    return 2;
  }
  return result;
}
