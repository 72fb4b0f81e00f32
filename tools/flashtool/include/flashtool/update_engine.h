// update_engine.h - the update program's module access: open, ready checks, writes, self test
#pragma once

#include "flashtool/module_record.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

class Io;
class IoConfig;

namespace flashtool {

class Prompter;
class UpdateLog;

// Owns the I/O objects the program reaches the modules through, and logs every failure
// (two TABs and the error text) besides putting it in the caller's error text. Used by one
// thread at a time.
class UpdateEngine {
public:
  UpdateEngine(UpdateLog& log, Prompter& prompter);
  ~UpdateEngine();
  UpdateEngine(const UpdateEngine&) = delete;
  UpdateEngine& operator=(const UpdateEngine&) = delete;

  Io& io() { return *io_; }
  IoConfig& config() { return *config_; }
  UpdateLog& log() { return log_; }
  Prompter& prompter() { return prompter_; }

  // Waits the run makes between steps; tests replace them so nothing waits in real time.
  std::function<void(unsigned milliseconds)> pause;
  std::function<std::time_t()> now;
  // The folder BIOS files are opened in, chosen by the first module of every interface's scan
  // (empty: the current one); a choice stays until the next.
  std::string biosFolder;
  // Path of a BIOS file in that folder.
  std::string BiosPath(const std::string& fileName) const;

  bool Log(const std::string& text);
  // Puts the message into the error text and logs it behind two TABs.
  bool Fail(std::string& error, const std::string& message);
  // A message box with the error icon and an OK button.
  void ShowError(const std::string& text);

  bool OpenModule(const std::string& interface, unsigned long address, ModeA24& mode,
                  void*& handle, std::string& error);
  bool ForceModuleReady(void* handle, ModeA24 mode, bool stopIfRunning, std::string& error);
  bool WaitModuleReady(void* handle, ModeA24 mode, unsigned long seconds, std::string& error);
  // request 0: the power-up report, 1: the self-test result, other: none asked.
  bool CheckModule(const ModuleRecord& record, int request, std::string& error);
  bool WriteRegister(void* handle, ModeA24 mode, unsigned long reg, std::uint32_t value,
                     unsigned long statusWord, std::string& error);
  bool WriteBlock(void* handle, ModeA24 mode, unsigned long command, unsigned long parameter,
                  unsigned long length, void* data, unsigned long statusWord, std::string& error);
  bool StartSelfTest(const ModuleRecord& record, std::string& error);
  void CloseAllModules(ModuleList& modules);

private:
  UpdateLog& log_;
  Prompter& prompter_;
  std::unique_ptr<IoConfig> config_;
  std::unique_ptr<Io> io_;
};

}  // namespace flashtool
