// serial_numbers.h - the serial and identification numbers of the modules and their front ends
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Dstring;
class DstringList;
class Io;

namespace startsetup {

class ConfigLog;

struct FrontEndEntry {
  int number = 0;  // 1-based among the module's front ends
  bool modified = false;
  int firstPin = 0;  // written into the pin register to address the front end
  int lastPin = 0;
  std::string type;  // "FE_R2311", "Empty", ...
  std::string serial;
  std::string ident;
};

struct ModuleEntry {
  int number = 0;  // 1-based among the frame's modules
  bool modified = false;
  int frontEndKind = -1;  // page layout 0 to 3, -1 for a model the layout table lacks
  int slot = 0;
  int slotWidth = 1;
  int modelCode = 0;
  int logicalAddress = 0;
  std::string serial;
  std::string ident;
  std::vector<FrontEndEntry> frontEnds;
};

struct FrameEntry {
  int number = 0;  // 1-based across all interfaces, in the order found
  std::string interfaceName;
  std::vector<ModuleEntry> modules;
};

// The frames in the order found; their numbers run 1, 2, 3 ... across the interfaces.
struct SerialNumberTree {
  std::vector<FrameEntry> frames;
};

// Reads the numbers of every module of every configured frame from the modules' BIOS, writes
// corrected serial numbers back and exports them all. Failures of module access go to the log
// and the operation's result; the messages the page shows go to `message`.
//   SerialNumbers numbers(log, [](const std::string& text) { ...box... });
//   numbers.BuildSerialNumberInfo();
//   numbers.StoreSerialNumber(1, 2, 0, "DE41200123");
//   numbers.ApplySerialNumbers();
class SerialNumbers {
public:
  static constexpr std::size_t kMostSerialChars = 16;

  SerialNumbers(ConfigLog& log, std::function<void(const std::string&)> message);
  ~SerialNumbers();
  SerialNumbers(const SerialNumbers&) = delete;
  SerialNumbers& operator=(const SerialNumbers&) = delete;

  // Drops the old tree and the selection, logs the page's entry and builds the tree anew.
  void Rebuild();
  // Logs the page's exit; `Built` tells whether a tree was ever made.
  void LogExit();
  bool Built() const { return built_; }
  void BuildSerialNumberInfo();
  bool ReadFrameModules(const std::string& interfaceName);
  bool ReadFrontEndInfo(FrameEntry& frame, ModuleEntry& module);
  // kind 0 serial number, 1 identification number, 2 identification string; frame 0 and slot
  // 0 stand for the selection, front end 0 for the module itself.
  bool QueryBiosParameter(std::string& text, int kind, int frame, int slot, int frontEnd);
  // True when variant word 0 or 1 of the selected module is 1.
  bool QueryVariantWord(int which);
  bool WriteSerialNumber(const FrameEntry& frame, const ModuleEntry& module, const FrontEndEntry* frontEnd);
  bool ApplySerialNumbers();
  bool ExportNumbers(const std::string& path);

  // An edited serial number (at most 16 characters), kept until the next Apply; false when the
  // entry is not in the tree or the text is too long.
  bool StoreSerialNumber(int frame, int slot, int frontEnd, const std::string& text);
  bool Pending() const { return pending_; }

  FrameEntry* FindFrame(int frame);
  ModuleEntry* FindModule(int frame, int slot);
  FrontEndEntry* FindFrontEnd(int frame, int slot, int frontEnd);

  static const char* ModelNameOfCode(int code);
  static int ModuleFrontEndKind(int code);
  static int ModuleSlotWidth(int code);
  static int FrontEndWidth(const std::string& type);
  // The depth-1 fields of every "<...>" group of an identification string, in turn; they
  // replace `fields`.
  static void SplitIdFields(const Dstring& text, DstringList& fields);

  const std::vector<FrameEntry>& Frames() const { return tree_.frames; }
  // "<base>/<log directory>": where the messages send the user for details.
  std::string LogDirectory() const { return logDirectory_; }

  int selectedFrame = 0;
  int selectedSlot = 0;
  int selectedFrontEnd = 0;

private:
  // Opens, locks, readies and addresses the module (and front end), runs the transfer, then
  // unlocks and closes; the failing step is logged with its prefix.
  template <typename Transfer>
  bool WithModule(const FrameEntry& frame, const ModuleEntry& module, const FrontEndEntry* frontEnd,
                  bool write, Transfer transfer);
  void Report(const std::string& text);

  ConfigLog& log_;
  std::function<void(const std::string&)> message_;
  std::unique_ptr<Io> io_;
  int loadState_ = 0;
  SerialNumberTree tree_;
  bool pending_ = false;
  bool built_ = false;
  std::string logDirectory_;
};

}  // namespace startsetup
