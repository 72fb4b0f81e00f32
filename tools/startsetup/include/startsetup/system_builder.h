// system_builder.h - scans the VXI frames and composes the instrument and system descriptions
#pragma once

#include "startsetup/config_log.h"

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "portlayer/io_types.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class Io;

namespace startsetup {

// Build statuses: what went wrong first or last in one build run.
enum BuildStatus : int {
  BuildDone = 0,
  BuildNoInterface = 1,
  BuildRegistryInvalid = 2,
  BuildNoModules = 3,
  BuildNoTransport = 4,
  BuildSystemFileNotOpened = 5,
  BuildInstrumentFileNotOpened = 6,
  BuildFrameListNotRead = 7,
  BuildIdNotRead = 8,
  BuildIdMalformed = 9,
  BuildNoRoom = 12,
};

inline constexpr int kSlotsPerFrame = 32;

// One slot of a frame: the model row (the empty row when nothing was stored), the instance
// number and the front-end names the module reported.
struct SlotEntry {
  int modelRow;
  int instance = 0;
  DstringList frontEnds;
  SlotEntry();
};

// Modules of one frame from a starter module up to the next group end.
struct ModuleGroup {
  int frame = 0;
  int starterCode = 0;
  int flags = 0;  // 1 R2316(A), 2 R2319(A), 4 demultiplexer, 8 multiplexer, 16 R2316B, 32 R2319B
  int components = 0;
  int multiplexers = 0;
  bool used = false;
  DstringList names;
};

// What one module request gave: the reply text (complex) or word (simple), else an error text.
struct ModuleReply {
  Dstring text;
  std::uint32_t value = 0;
  Dstring error;
};

// What a module's identification string gives the instrument entries.
struct ModuleInfo {
  DstringList comments;  // six comment lines
  DstringList options;
  Dstring frontEnds;     // "FRONTENDS_offline = {...}" or empty
  Dstring access;        // "ACCESS16" or empty
};

// Finds the modules behind every configured interface, writes an online entry and an offline
// twin for each, groups them into systems and adds the demo instruments and systems.
//   CSystemBuilder builder(log);
//   builder.Reset();
//   builder.AllocateFrames(3);
//   int status = builder.AddInterfaceContent("VXI0");
//   builder.AssembleDescriptions(instruments, systems, status);
class CSystemBuilder {
public:
  explicit CSystemBuilder(ConfigLog& log);
  ~CSystemBuilder();
  CSystemBuilder(const CSystemBuilder&) = delete;
  CSystemBuilder& operator=(const CSystemBuilder&) = delete;

  // Scan.
  void Reset();
  int AllocateFrames(int frames);  // `frames`, or 0 without memory
  int AddInterfaceContent(const char* interfaceName);
  int WriteModuleInstrument(int modelRow, int instance, int logicalAddress, int slot,
                            const char* interfaceName, bool secondRange, DstringList& classLines);
  int GetAddInfo(const char* interfaceName, int logicalAddress, ModuleInfo& info);
  int RequestModuleData(const char* interfaceName, int logicalAddress, unsigned long parameter,
                        bool complex, ModuleReply& reply);

  // Composition.
  void BuildSystemLines(DstringList& lines);
  void GroupFrameModules(int frame);
  void CreateComplexSystems(int groups, int frames, DstringList& lines);
  void WriteComplexSystem(const ModuleGroup& data, const ModuleGroup& multiplexer,
                          DstringList& lines);
  void CreateSimpleSystems(int groups, DstringList& lines);
  void CreateMultiFrameSystems(int groups, int frames, DstringList& lines);

  // Description files.
  void AssembleDescriptions(DstringList& instruments, DstringList& systems, int status);
  void WriteInstrumentHeader(DstringList& lines);
  void WriteSystemHeader(DstringList& lines);
  void WriteDemoInstruments(DstringList& lines, const char* interfaceName);
  void WriteDemoInstrument(DstringList& lines, const char* name, const char* model,
                           const char* option, const char* frontEnds, const char* interfaceName,
                           const char* logicalAddress, int frame);
  void WriteDemoSystems(DstringList& lines);

  // The state the tests and the pages read.
  int FramesUsed() const { return framesUsed_; }
  int FramesAllocated() const { return static_cast<int>(frames_.size()); }
  const SlotEntry& Slot(int frame, int slot) const;
  int GroupCount() const { return groupCount_; }
  const ModuleGroup& Group(int index) const { return groups_[static_cast<std::size_t>(index)]; }
  // The system letters and suffix as the next system name would use them ("A", "ZA").
  std::string Letters() const;
  void AdvanceLetters();
  const std::string& Suffix() const { return suffix_; }
  bool TransportLoaded() const;

  TimeSource clock = nullptr;  // null: the system clock

private:
  std::time_t Now() const;
  // Frame of a module by its logical address; notes the address ranges when asked.
  int FrameOf(int logicalAddress, bool secondRange) const;
  void NoteFrameRange(int logicalAddress);
  void AppendSystem(const std::string& name, const DstringList& components, bool offline,
                    bool withNote, DstringList& lines) const;

  ConfigLog& log_;
  std::unique_ptr<Io> io_;
  int loadState_ = 0;
  IoPathToken path_ = IoPathVxiRbDirect;

  std::vector<std::array<SlotEntry, kSlotsPerFrame>> frames_;
  int framesUsed_ = 0;
  int frameBase_ = 0;  // frames used when the current interface began
  bool secondRange_ = false;
  bool thirdRange_ = false;

  int clockModules_ = 0;
  int r2396Modules_ = 0;
  int otherModules_ = 0;
  int multiplexers_ = 0;
  int r2338Modules_ = 0;

  DstringList clockLines_;
  DstringList r2396Lines_;
  DstringList otherLines_;
  DstringList offlineLines_;

  std::vector<ModuleGroup> groups_;
  int groupCount_ = 0;
  char firstLetter_ = 'A';
  char secondLetter_ = 0;  // none at first
  std::string suffix_;
  std::time_t created_ = 0;
};

}  // namespace startsetup
