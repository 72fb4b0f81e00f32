// update_run.h - the EEPROM update run: erase, download and boot over the chosen modules
#pragma once

#include "flashtool/module_record.h"

#include <atomic>
#include <string>
#include <vector>

namespace flashtool {

class UpdateEngine;

enum class UpdateChoice { All, Selected, Essential };

// The progress messages of a run: 0 start (total), 1 a phase (width, number), 2 the end.
// The windows post them to the progress window; tests record them.
class ProgressSink {
public:
  virtual ~ProgressSink() = default;
  virtual void Post(unsigned message, long first, long second) = 0;
};

inline constexpr unsigned kProgressStart = 0;
inline constexpr unsigned kProgressPhase = 1;
inline constexpr unsigned kProgressEnd = 2;

// The programming-abort event: set when every erasure failed or the user declined.
using AbortFlag = std::atomic<bool>;

using UpdateList = std::vector<UpdateEntry>;

// The worker's body: copies the chosen records, runs the update and logs its duration. With
// nothing chosen it still posts the end message, so a progress window closes. Returns 0.
int UpdateModules(UpdateEngine& engine, const ModuleList& modules, UpdateChoice choice,
                  AbortFlag& abort, ProgressSink& progress);

bool RunUpdate(UpdateEngine& engine, UpdateList& entries, AbortFlag& abort,
               ProgressSink& progress);
int EraseAll(UpdateEngine& engine, UpdateList& entries);
bool DownloadAll(UpdateEngine& engine, UpdateList& entries, std::string& error);
bool BootCheck(UpdateEngine& engine, UpdateEntry& entry, std::string& error);
bool EraseSequence(UpdateEngine& engine, void* handle, ModeA24 mode, std::string& error);

}  // namespace flashtool
