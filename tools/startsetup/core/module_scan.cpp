// module_scan.cpp - the scan of one interface: frame contents, frame numbers, instrument entries
#include "startsetup/system_builder.h"

#include "startsetup/field_split.h"
#include "startsetup/module_models.h"

#include "module_session.h"

#include "portlayer/io.h"

#include <cstdio>
#include <new>

namespace startsetup {

namespace {

// Logical-address ranges that lie in the second and third frame of an interface.
constexpr int kSecondRangeStart = 128;
constexpr int kThirdRangeStart = 192;
constexpr int kLastAddress = 254;

std::string EntryText(const _INSTR_IN_FRAME& entry) {
  char text[200];
  std::snprintf(text, sizeof text,
                "ManufactureId <%d>=<0x%x>  ModelCode <%d>=<0x%x>CageNr <%d>  SlotNr <%d>  "
                "LogicalAddress <%d>",
                entry.ManufactureId, static_cast<unsigned>(entry.ManufactureId), entry.ModelCode,
                static_cast<unsigned>(entry.ModelCode), entry.CageNr, entry.SlotNr,
                entry.LogicalAddress);
  return text;
}

bool IsAccess16Model(const std::string& name) {
  for (const char* model : {"R2318B", "R2385A", "R2388A", "R2311A", "R2314A", "R2313A", "R2317A",
                            "R2313B", "R2317B", "R2338A", "R2336A"})
    if (name == model) return true;
  return false;
}

Dstring Numbered(const char* format, int number) {
  Dstring line;
  line.sprintf(format, number);
  return line;
}

}  // namespace

SlotEntry::SlotEntry() : modelRow(kEmptyRow) {}

CSystemBuilder::CSystemBuilder(ConfigLog& log) : log_(log), io_(std::make_unique<Io>()) {}

CSystemBuilder::~CSystemBuilder() = default;

void CSystemBuilder::Reset() {
  frames_.clear();
  groups_.clear();
  loadState_ = io_->LibLoadSuccessful();
  path_ = IoPathVxiRbDirect;
  framesUsed_ = 0;
  frameBase_ = 0;
  groupCount_ = 0;
  clockModules_ = r2396Modules_ = otherModules_ = 0;
  for (DstringList* lines : {&clockLines_, &r2396Lines_, &otherLines_, &offlineLines_})
    lines->length(0);
}

bool CSystemBuilder::TransportLoaded() const {
  return startsetup::TransportLoaded(loadState_);
}

int CSystemBuilder::AllocateFrames(int frames) {
  frames_.clear();
  try {
    frames_.resize(static_cast<std::size_t>(frames));
  } catch (const std::bad_alloc&) {
    frames_.clear();
    return 0;
  }
  firstLetter_ = 'A';
  secondLetter_ = 0;
  clockModules_ = r2396Modules_ = otherModules_ = multiplexers_ = r2338Modules_ = 0;
  created_ = Now();
  return frames;
}

std::time_t CSystemBuilder::Now() const {
  return clock ? clock() : std::time(nullptr);
}

const SlotEntry& CSystemBuilder::Slot(int frame, int slot) const {
  return frames_.at(static_cast<std::size_t>(frame)).at(static_cast<std::size_t>(slot));
}

void CSystemBuilder::NoteFrameRange(int logicalAddress) {
  if (logicalAddress >= kSecondRangeStart && logicalAddress < kThirdRangeStart) secondRange_ = true;
  if (logicalAddress >= kThirdRangeStart && logicalAddress <= kLastAddress) thirdRange_ = true;
}

int CSystemBuilder::FrameOf(int logicalAddress, bool secondRange) const {
  if (logicalAddress >= kSecondRangeStart && logicalAddress < kThirdRangeStart)
    return frameBase_ + 1;
  if (logicalAddress >= kThirdRangeStart && logicalAddress <= kLastAddress)
    return frameBase_ + 1 + (secondRange ? 1 : 0);
  return frameBase_;
}

int CSystemBuilder::AddInterfaceContent(const char* interfaceName) {
  if (framesUsed_ >= FramesAllocated()) return BuildNoRoom;
  log_.Write("AddInterfaceContent -> ", "Started!");
  if (!TransportLoaded()) {
    log_.Write("VISA-Library not loaded -> ", "DEMO systems created");
    return BuildNoTransport;
  }
  log_.Write("AskForFrameContentVxi -> ", interfaceName);
  _INSTR_IN_FRAME list[kFrameListEntries] = {};
  const char* message = nullptr;
  if (io_->RdFrameInfo(path_, interfaceName, list, kFrameListEntries, &message) != IoSuccess) {
    log_.Write("AskForFrameContentVxi ERROR -> ", message ? message : "");
    return BuildFrameListNotRead;
  }
  if (list[0].ManufactureId == 0) {
    log_.Write("AskForFrameContentVxi -> ", "No modules found!");
    return BuildNoModules;
  }
  int count = 0;
  while (count < kFrameListEntries && list[count].ManufactureId != 0)
    log_.Write("AskForFrameContentVxi found -> ", EntryText(list[count++]));
  log_.Write("AskForFrameContentVxi -> ", "Finished!");
  log_.Write("", "Storing the listed hardware... ");

  frameBase_ = framesUsed_;
  secondRange_ = thirdRange_ = false;
  for (int i = 0; i < count; ++i) {
    const _INSTR_IN_FRAME& entry = list[i];
    if (entry.ManufactureId != kMakerId || entry.SlotNr == -1) continue;
    const int row = FindModelRow(entry.ModelCode);
    if (row < 0) {
      log_.Write("OOPS ", "we found a really unknown module");
      log_.Write("AskForFrameContentVxi found -> ", EntryText(entry));
      log_.Write(" ", "this module will be skipped");
      continue;
    }
    int instance = 0;
    DstringList* classLines = &otherLines_;
    switch (ModelRow(row).kind) {
    case ModuleClass::Clock:
      NoteFrameRange(entry.LogicalAddress);
      instance = ++clockModules_;
      classLines = &clockLines_;
      break;
    case ModuleClass::R2396A:
      NoteFrameRange(entry.LogicalAddress);
      instance = ++r2396Modules_;
      classLines = &r2396Lines_;
      break;
    case ModuleClass::Multiplexer:
      ++multiplexers_;
      [[fallthrough]];
    case ModuleClass::Data:
      NoteFrameRange(entry.LogicalAddress);
      instance = ++otherModules_;
      break;
    case ModuleClass::R2338A:
      ++r2338Modules_;
      instance = ++otherModules_;
      break;
    case ModuleClass::NotStored:
      continue;
    }
    const int status = WriteModuleInstrument(row, instance, entry.LogicalAddress, entry.SlotNr,
                                             interfaceName, secondRange_, *classLines);
    if (status != BuildDone) return status;
  }
  framesUsed_ = frameBase_ + 1 + (secondRange_ ? 1 : 0) + (thirdRange_ ? 1 : 0);
  return BuildDone;
}

int CSystemBuilder::WriteModuleInstrument(int modelRow, int instance, int logicalAddress, int slot,
                                          const char* interfaceName, bool secondRange,
                                          DstringList& classLines) {
  const ModuleModel& model = ModelRow(modelRow);
  ModuleInfo info;
  info.access = IsAccess16Model(model.name) ? "ACCESS16" : "";

  int frame = frameBase_;
  SlotEntry* stored = nullptr;
  if (logicalAddress <= kLastAddress) {
    frame = FrameOf(logicalAddress, secondRange);
    if (slot < 0 || slot >= kSlotsPerFrame || frame >= FramesAllocated()) {
      // Outside the slot table: the module keeps its entries, as one without a frame would.
      log_.Write("WriteModuleInstrument -> ",
                 Numbered("Slot <%d> lies outside the frame table - module not stored", slot)
                     .c_str());
      frame = frameBase_;
    } else {
      stored = &frames_[static_cast<std::size_t>(frame)][static_cast<std::size_t>(slot)];
      stored->modelRow = modelRow;
      stored->instance = instance;
    }
  }

  const int status = GetAddInfo(interfaceName, logicalAddress, info);
  if (status != BuildDone) return status;
  if (stored && info.frontEnds.length() > 0) SplitBraceList(info.frontEnds, stored->frontEnds);

  Dstring name;
  name.sprintf("%s_%02d", model.name, instance);
  Dstring options;
  for (unsigned long i = 0; i < info.options.length(); ++i) {
    options += " ";
    options += info.options[i];
  }
  const Dstring interfaceLine = Dstring("  INTERFACE = \"") + interfaceName + "\"";
  const Dstring addressLine = Numbered("  VXI_LA = %d", logicalAddress);
  const Dstring frameLine = Numbered("  FRAME = %d", frame + 1);

  classLines.append(info.comments);
  classLines.append(Dstring("INSTRUMENT ") + name + " = " + model.name + options);
  for (const char* line : {" {", " CONNECT vxi_rb_direct", "  {"}) classLines.append(Dstring(line));
  classLines.append(interfaceLine);
  classLines.append(addressLine);
  classLines.append(frameLine);
  if (info.access == "ACCESS16") classLines.append(Dstring("  ACCESS16"));
  for (const char* line : {"  }", " }", " "}) classLines.append(Dstring(line));

  offlineLines_.append(Dstring("INSTRUMENT ") + name + "_OFF = " + model.name + options);
  for (const char* line : {" {", " CONNECT offline", "  {"}) offlineLines_.append(Dstring(line));
  if (info.frontEnds.length() > 0) offlineLines_.append(Dstring("  ") + info.frontEnds);
  offlineLines_.append(interfaceLine);
  offlineLines_.append(addressLine);
  offlineLines_.append(frameLine);
  for (const char* line : {"  }", " }", " "}) offlineLines_.append(Dstring(line));
  return BuildDone;
}

}  // namespace startsetup
