// serial_numbers.cpp - the tree of frames, modules and front ends and their BIOS numbers
#include "startsetup/serial_numbers.h"

#include "module_session.h"
#include "startsetup/config_log.h"
#include "startsetup/field_split.h"
#include "startsetup/module_models.h"

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "portlayer/io.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace startsetup {

namespace {

constexpr unsigned long kComplexWrite = 384;
constexpr unsigned long kModuleSerialCode = 0x10;
constexpr unsigned long kFrontEndSerialCode = 0x11;
constexpr unsigned long kIdentificationCode = 1;
constexpr unsigned long kVariantCodes[] = {0x40010D0F, 0x40010E18};
constexpr unsigned long kVariantAnswerBytes = 1024;
constexpr std::size_t kVariantWordOffset = 24;

struct Layout {
  const char* model;
  int frontEndKind;
  int slotWidth;
};

constexpr Layout kLayouts[] = {
    {"R2396A", 0, 1}, {"R2318A", 1, 1}, {"R2318B", 1, 1}, {"R2311A", 2, 1}, {"R2314A", 2, 1}, {"R2313A", 2, 3},
    {"R2313B", 2, 3}, {"R2317A", 2, 3}, {"R2317B", 2, 3}, {"R2385A", 2, 1}, {"R2388A", 2, 1}, {"S2346A", 2, 1},
    {"S2349A", 2, 1}, {"R2338A", 3, 2}, {"R2336A", 3, 2}, {"R2357A", 3, 2},
};

struct FrontEndWidthRow {
  const char* type;
  int width;
};

constexpr FrontEndWidthRow kFrontEndWidths[] = {
    {"R23IO_Stim", 2}, {"R23IO_Recv", 2}, {"R2390", 2},     {"R2393", 2},     {"R2329", 2},     {"R2320", 2},
    {"R2321", 2},      {"R2316", 2},      {"R2316B", 2},    {"R2319", 2},     {"R2319B", 2},    {"R2312", 2},
    {"R2312B", 2},     {"R2310", 2},      {"R2310B", 2},    {"FE_R2311", 2},  {"FE_R2314", 2},  {"FE_R2313", 0},
    {"FE_R2313B", 0},  {"FE_R2317", 0},   {"FE_R2317B", 0}, {"FE_R2385A", 2}, {"FE_R2388A", 2}, {"FE_S2346A", 2},
    {"FE_S2349A", 2},  {"FE_R2338", 1},   {"FE_R2336", 1},
};

const Layout* LayoutOf(int code) {
  const char* name = SerialNumbers::ModelNameOfCode(code);
  if (!name) return nullptr;
  for (const Layout& layout : kLayouts)
    if (std::strcmp(layout.model, name) == 0) return &layout;
  return nullptr;
}

std::string Formatted(const char* format, const char* first, const std::string& second) {
  char text[4096];
  std::snprintf(text, sizeof text, format, first, second.c_str());
  return text;
}

const char* ResultName(IoState state) {
  return state == IoBusy ? "Io_BUSY" : "Io_ERROR";
}

std::string Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

SerialNumbers::SerialNumbers(ConfigLog& log, std::function<void(const std::string&)> message)
    : log_(log),
      message_(std::move(message)),
      io_(std::make_unique<Io>()),
      loadState_(io_->LibLoadSuccessful()),
      logDirectory_(Environment("VYRKESSBASEDIR") + "/" + Environment("VYRKESSLOGDIR")) {}

SerialNumbers::~SerialNumbers() = default;

const char* SerialNumbers::ModelNameOfCode(int code) {
  const int row = FindModelRow(code);
  return row < 0 ? nullptr : ModelRow(row).name;
}

int SerialNumbers::ModuleFrontEndKind(int code) {
  const Layout* layout = LayoutOf(code);
  return layout ? layout->frontEndKind : -1;
}

int SerialNumbers::ModuleSlotWidth(int code) {
  const Layout* layout = LayoutOf(code);
  return layout ? layout->slotWidth : 1;
}

int SerialNumbers::FrontEndWidth(const std::string& type) {
  for (const FrontEndWidthRow& row : kFrontEndWidths)
    if (type == row.type) return row.width;
  return 0;
}

void SerialNumbers::SplitIdFields(const Dstring& text, DstringList& fields) { SplitAngleList(text, fields); }

void SerialNumbers::Report(const std::string& text) {
  if (message_) message_(text);
}

void SerialNumbers::Rebuild() {
  tree_.frames.clear();
  pending_ = false;
  selectedFrame = selectedSlot = selectedFrontEnd = 0;
  log_.Write("", "*** SERIAL NUMBER SUPPORT ENTERED ***");
  built_ = true;
  BuildSerialNumberInfo();
}

void SerialNumbers::LogExit() {
  log_.Write("", "*** SERIAL NUMBER SUPPORT EXITED ***");
}

void SerialNumbers::BuildSerialNumberInfo() {
  if (!TransportLoaded(loadState_)) {
    Report("Configuration creation ERROR -> IO library not loaded");
    log_.Write("Configuration creation ERROR -> ", "IO library not loaded");
    return;
  }
  IoConfig config;
  IoErrString errors;
  config.Interfaces_RegistryShortInfo();
  if (config.Interfaces_ReadFromRegistry(errors, false) != IoSuccess) {
    Report("Configuration creation ERROR -> Registry not read");
    log_.Write("Configuration creation ERROR -> ", "Registry not read");
    return;
  }
  bool read = true;
  for (int n = 0; n < IoConfig::kInterfaces; ++n)
    if (config.VXI_Used(n)) read = ReadFrameModules("VXI" + std::to_string(n)) && read;
  for (int n = 0; n < IoConfig::kInterfaces; ++n)
    if (config.GPIB_VXI_Used(n)) read = ReadFrameModules("GPIB-VXI" + std::to_string(n)) && read;
  if (!read)
    Report("Error whilst building Serial Number information\n - see file " + logDirectory_ +
           "/sysConfig.log for details");
}

bool SerialNumbers::ReadFrameModules(const std::string& interfaceName) {
  _INSTR_IN_FRAME list[kFrameListEntries] = {};
  const char* message = nullptr;
  if (io_->RdFrameInfo(IoPathVxiRbDirect, interfaceName.c_str(), list, kFrameListEntries, &message) != IoSuccess) {
    Report("Configuration creation ERROR -> " + interfaceName + " not present");
    log_.Write("Configuration creation ERROR -> ", interfaceName + " not present");
    return true;
  }
  bool read = true;
  for (int cage = 1; cage <= kFramesPerInterface; ++cage) {
    FrameEntry* frame = nullptr;
    for (const _INSTR_IN_FRAME& record : list) {
      if (record.ManufactureId != kMakerId || !ModelNameOfCode(record.ModelCode) || record.CageNr != cage) continue;
      if (!frame) {
        tree_.frames.push_back({static_cast<int>(tree_.frames.size()) + 1, interfaceName, {}});
        frame = &tree_.frames.back();
      }
      ModuleEntry module;
      module.number = static_cast<int>(frame->modules.size()) + 1;
      module.modelCode = record.ModelCode;
      module.slot = record.SlotNr;
      module.logicalAddress = record.LogicalAddress;
      module.frontEndKind = ModuleFrontEndKind(record.ModelCode);
      module.slotWidth = ModuleSlotWidth(record.ModelCode);
      frame->modules.push_back(module);
      ModuleEntry& added = frame->modules.back();
      read = QueryBiosParameter(added.serial, 0, frame->number, added.slot, 0) && read;
      read = QueryBiosParameter(added.ident, 1, frame->number, added.slot, 0) && read;
      read = ReadFrontEndInfo(*frame, added) && read;
    }
  }
  return read;
}

bool SerialNumbers::ReadFrontEndInfo(FrameEntry& frame, ModuleEntry& module) {
  std::string id;
  if (!QueryBiosParameter(id, 2, frame.number, module.slot, 0) || id.empty()) {
    log_.Write("Frontend info ERROR -> ", "Error in BIOS Id string");
    return false;
  }
  DstringList fields;
  SplitIdFields(Dstring(id.c_str()), fields);
  if (fields.length() <= kIdentificationFields) return true;
  const Dstring& model = fields[1];
  const bool multiplexer = model == "R2313A" || model == "R2317A" || model == "R2313B" || model == "R2317B";
  const bool firstOnly = model == "R2385A" || model == "R2388A";
  bool read = true;
  for (unsigned long i = multiplexer ? kIdentificationFields + 1 : kIdentificationFields; i < fields.length(); ++i) {
    DstringList item;
    SplitIdFields(fields[i], item);
    FrontEndEntry frontEnd;
    frontEnd.number = static_cast<int>(module.frontEnds.size()) + 1;
    frontEnd.type = item.length() > 0 ? item[0].c_str() : "";
    frontEnd.firstPin = module.frontEnds.empty() ? 1 : module.frontEnds.back().lastPin + 1;
    const int width = FrontEndWidth(frontEnd.type);
    frontEnd.lastPin = frontEnd.firstPin + width - 1;
    module.frontEnds.push_back(frontEnd);
    FrontEndEntry& added = module.frontEnds.back();
    if (width >= 1) {
      read = QueryBiosParameter(added.serial, 0, frame.number, module.slot, added.number) && read;
      read = QueryBiosParameter(added.ident, 1, frame.number, module.slot, added.number) && read;
    }
    if (firstOnly) break;
  }
  return read;
}

template <typename Transfer>
bool SerialNumbers::WithModule(const FrameEntry& frame, const ModuleEntry& module, const FrontEndEntry* frontEnd,
                               bool write, Transfer transfer) {
  static constexpr const char* kQuery[] = {"BIOS query ERROR -> ",       "BIOS query Open ERROR -> ",
                                           "BIOS query Lock ERROR -> ",  "BIOS query Ready ERROR -> ",
                                           "BIOS query Mode ERROR -> ",  "BIOS query Pin ERROR -> "};
  static constexpr const char* kWrite[] = {"BIOS command ERROR -> ",      "BIOS command Open ERROR -> ",
                                           "BIOS command Lock ERROR -> ", "BIOS command Ready ERROR -> ",
                                           "BIOS command Mode ERROR -> ", "BIOS command Pin ERROR -> "};
  const char* const* prefixes = write ? kWrite : kQuery;
  if (!TransportLoaded(loadState_)) {
    log_.Write(prefixes[0], "IO library not loaded");
    return false;
  }
  auto failed = [&](AccessStep step, const std::string& text) {
    const int index = 1 + static_cast<int>(step);
    if (step == AccessStep::Open || step == AccessStep::Lock) {
      log_.Write(prefixes[index], text);
      return;
    }
    char detail[4096];
    std::snprintf(detail, sizeof detail, "Cannot access module <%d>. Message:\n%s", module.logicalAddress, text.c_str());
    log_.Write(prefixes[index], detail);
  };
  return RunModuleSession(*io_, frame.interfaceName.c_str(), module.logicalAddress, frontEnd ? frontEnd->firstPin : 0,
                          failed, transfer);
}

bool SerialNumbers::QueryBiosParameter(std::string& text, int kind, int frameNumber, int slot, int frontEndNumber) {
  text.clear();
  FrameEntry* frame = FindFrame(frameNumber ? frameNumber : selectedFrame);
  ModuleEntry* module = frame ? FindModule(frame->number, slot ? slot : selectedSlot) : nullptr;
  FrontEndEntry* frontEnd = module && frontEndNumber ? FindFrontEnd(frame->number, module->slot, frontEndNumber) : nullptr;
  if (!module || (frontEndNumber && !frontEnd)) return false;
  const unsigned long code = kind == 2 ? kIdentificationCode : (kind == 0 ? 16 : 18) + (frontEnd ? 1 : 0);
  return WithModule(*frame, *module, frontEnd, false, [&](void* handle, IoErrString& errors) {
    std::vector<char> buffer(kAnswerBytes, '\0');
    unsigned long count = 0;
    const IoState state = io_->RdCplxDataWithWait(IoPathVxiRbDirect, handle, kComplexRequest, code, count, buffer.data(),
                                                  0, errors, kModuleAddressMode, kModuleWaitSeconds, OtherStatIsError);
    if (state != IoSuccess) {
      log_.Write("BIOS query Read ERROR -> ", Formatted("<Req Complex Par> failed, Return code = %s, Message:\n%s",
                                                         ResultName(state), errors.content()));
      return false;
    }
    if (count == 0) {
      log_.Write("BIOS query Read WARNING -> ", "No return value was sent by the module");
      return true;
    }
    text = AnswerText(buffer.data(), count);
    if (text.empty()) log_.Write("BIOS query Read WARNING -> ", "Module returned an empty string");
    return true;
  });
}

bool SerialNumbers::QueryVariantWord(int which) {
  FrameEntry* frame = FindFrame(selectedFrame);
  ModuleEntry* module = frame ? FindModule(selectedFrame, selectedSlot) : nullptr;
  if (!module || !TransportLoaded(loadState_)) return false;
  void* handle = nullptr;
  ModeA24 mode = kModuleAddressMode;
  const char* message = nullptr;
  if (io_->OpenHandle(IoPathVxiRbDirect, handle, frame->interfaceName.c_str(),
                      static_cast<unsigned long>(module->logicalAddress), mode, &message) != IoSuccess)
    return false;
  bool done = io_->LockHandle(IoPathVxiRbDirect, handle, &message) == IoSuccess;
  std::vector<unsigned char> buffer(kAnswerBytes, 0);
  if (done) {
    IoErrString errors;
    unsigned long count = kVariantAnswerBytes;
    const unsigned long code = which == 0 || which == 1 ? kVariantCodes[which] : 0;
    done = io_->RdCplxDataWithWait(IoPathVxiRbDirect, handle, kComplexRequest, code, count, buffer.data(), 0, errors,
                                   kModuleAddressMode, kModuleWaitSeconds, OtherStatIsError) == IoSuccess;
    done = io_->UnlockHandle(IoPathVxiRbDirect, handle, &message) == IoSuccess && done;
  }
  done = io_->CloseHandle(IoPathVxiRbDirect, handle, &message) == IoSuccess && done;
  const unsigned char* word = buffer.data() + kVariantWordOffset;
  const std::uint32_t value = (std::uint32_t{word[0]} << 24) | (std::uint32_t{word[1]} << 16) |
                              (std::uint32_t{word[2]} << 8) | word[3];
  return done && value == 1;
}

bool SerialNumbers::WriteSerialNumber(const FrameEntry& frame, const ModuleEntry& module,
                                      const FrontEndEntry* frontEnd) {
  const std::string& text = frontEnd ? frontEnd->serial : module.serial;
  const std::uint32_t n = static_cast<std::uint32_t>(text.size());
  std::vector<unsigned char> block(kAnswerBytes, 0);
  for (int i = 0; i < 4; ++i) block[static_cast<std::size_t>(i)] = static_cast<unsigned char>(n >> (24 - 8 * i));
  std::memcpy(block.data() + 4, text.data(), text.size());
  return WithModule(frame, module, frontEnd, true, [&](void* handle, IoErrString& errors) {
    const IoState state =
        io_->WrCplxDataWithWait(IoPathVxiRbDirect, handle, kComplexWrite, frontEnd ? kFrontEndSerialCode : kModuleSerialCode,
                                n + 5, block.data(), 0, errors, kModuleAddressMode, kModuleWaitSeconds, OtherStatIsError);
    if (state == IoSuccess) return true;
    log_.Write("BIOS command Write ERROR -> ", Formatted("(DIR_SET_COMPLEX) failed, Return code = %s, Message:\n%s",
                                                          ResultName(state), errors.content()));
    return false;
  });
}

bool SerialNumbers::ApplySerialNumbers() {
  bool written = true;
  for (FrameEntry& frame : tree_.frames)
    for (ModuleEntry& module : frame.modules) {
      if (module.modified) {
        if (WriteSerialNumber(frame, module, nullptr))
          module.modified = false;
        else
          written = false;
      }
      for (FrontEndEntry& frontEnd : module.frontEnds) {
        if (!frontEnd.modified) continue;
        if (WriteSerialNumber(frame, module, &frontEnd))
          frontEnd.modified = false;
        else
          written = false;
      }
    }
  if (written) {
    pending_ = false;
    return true;
  }
  Report("Serial Numbers not applied succesfully\n - see log file " + logDirectory_ + "/sysConfig.log for details");
  return false;
}

bool SerialNumbers::ExportNumbers(const std::string& path) {
  if (tree_.frames.empty()) return true;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    log_.Write("File open/creation ERROR -> ", "Export failed");
    return false;
  }
  auto writeLine = [&](const std::string& line) {
    if (std::fwrite(line.data(), 1, line.size(), file) == line.size()) return true;
    log_.Write("File write ERROR -> ", "Export truncated");
    return false;
  };
  char line[512];
  for (const FrameEntry& frame : tree_.frames)
    for (const ModuleEntry& module : frame.modules) {
      std::string serial = module.serial;
      if (module.modified && !QueryBiosParameter(serial, 0, frame.number, module.slot, 0)) {
        std::fclose(file);
        return false;
      }
      const char* model = ModelNameOfCode(module.modelCode);
      std::snprintf(line, sizeof line, "FRAME %d;SLOT %2.2d;MODULE;%s;%s;%s\r\n", frame.number, module.slot,
                    model ? model : "", serial.c_str(), module.ident.c_str());
      if (!writeLine(line)) {
        std::fclose(file);
        return false;
      }
      for (const FrontEndEntry& frontEnd : module.frontEnds) {
        std::string frontEndSerial = frontEnd.serial;
        if (frontEnd.modified && !QueryBiosParameter(frontEndSerial, 0, frame.number, module.slot, frontEnd.number)) {
          std::fclose(file);
          return false;
        }
        std::snprintf(line, sizeof line, "FRAME %d;SLOT %2.2d;FRONTEND %d;%s;%s;%s\r\n", frame.number, module.slot,
                      frontEnd.number, frontEnd.type.c_str(), frontEndSerial.c_str(), frontEnd.ident.c_str());
        if (!writeLine(line)) {
          std::fclose(file);
          return false;
        }
      }
    }
  if (std::fclose(file) != 0) {
    log_.Write("File write ERROR -> ", "Export truncated");
    return false;
  }
  return true;
}

bool SerialNumbers::StoreSerialNumber(int frameNumber, int slot, int frontEndNumber, const std::string& text) {
  if (text.size() > kMostSerialChars) return false;
  if (frontEndNumber) {
    FrontEndEntry* frontEnd = FindFrontEnd(frameNumber, slot, frontEndNumber);
    if (!frontEnd) return false;
    frontEnd->serial = text;
    frontEnd->modified = true;
  } else {
    ModuleEntry* module = FindModule(frameNumber, slot);
    if (!module) return false;
    module->serial = text;
    module->modified = true;
  }
  pending_ = true;
  return true;
}

FrameEntry* SerialNumbers::FindFrame(int frameNumber) {
  for (FrameEntry& frame : tree_.frames)
    if (frameNumber != 0 && frame.number == frameNumber) return &frame;
  log_.Write("Internal ERROR ->", "Item not found");
  return nullptr;
}

ModuleEntry* SerialNumbers::FindModule(int frameNumber, int slot) {
  FrameEntry* frame = FindFrame(frameNumber);
  if (frame)
    for (ModuleEntry& module : frame->modules)
      if (module.slot == slot) return &module;
  if (frame) log_.Write("Internal ERROR ->", "Item not found");
  return nullptr;
}

FrontEndEntry* SerialNumbers::FindFrontEnd(int frameNumber, int slot, int frontEndNumber) {
  ModuleEntry* module = FindModule(frameNumber, slot);
  if (module)
    for (FrontEndEntry& frontEnd : module->frontEnds)
      if (frontEnd.number == frontEndNumber) return &frontEnd;
  if (module) log_.Write("Internal ERROR ->", "Item not found");
  return nullptr;
}

}  // namespace startsetup
