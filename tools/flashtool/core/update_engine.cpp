// update_engine.cpp - opening modules, ready checks, register and block writes, self test start
#include "flashtool/update_engine.h"

#include "flashtool/prompter.h"
#include "flashtool/update_log.h"
#include "format_text.h"
#include "module_io_names.h"

#include "portlayer/io.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"

#include <chrono>
#include <thread>

namespace flashtool {

namespace {

constexpr unsigned long kControlAddress = 32;
constexpr unsigned long kAlternateReadyAddress = 120;

}  // namespace

UpdateEngine::UpdateEngine(UpdateLog& log, Prompter& prompter)
    : pause([](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
      now([] { return std::time(nullptr); }),
      log_(log),
      prompter_(prompter),
      config_(std::make_unique<IoConfig>()),
      io_(std::make_unique<Io>()) {}

UpdateEngine::~UpdateEngine() = default;

std::string UpdateEngine::BiosPath(const std::string& fileName) const {
  return biosFolder.empty() ? fileName : biosFolder + "/" + fileName;
}

bool UpdateEngine::Log(const std::string& text) {
  if (!log_.IsOpen() && !log_.OpenUpdateLog()) {
    prompter_.Show("Can't open log file.", "", BoxIcon::None, BoxButtons::Ok);
    return false;
  }
  if (log_.WriteLogLine(text)) return true;
  prompter_.Show("Can't write to log file.", "", BoxIcon::None, BoxButtons::Ok);
  return false;
}

bool UpdateEngine::Fail(std::string& error, const std::string& message) {
  error = message;
  Log("\t\t" + error);
  return false;
}

void UpdateEngine::ShowError(const std::string& text) {
  prompter_.Show(text, "", BoxIcon::Error, BoxButtons::Ok);
}

bool UpdateEngine::OpenModule(const std::string& interface, unsigned long address, ModeA24& mode,
                              void*& handle, std::string& error) {
  const char* message = nullptr;
  if (handle) {
    // A refused unlock still closes the handle, so that no session is left open.
    const char* closeMessage = nullptr;
    const IoState unlocked = io_->UnlockHandle(kPath, handle, &message);
    const IoState closed = io_->CloseHandle(kPath, handle, &closeMessage);
    handle = nullptr;
    if (unlocked != IoSuccess || closed != IoSuccess)
      return Fail(error, FormatText("<VISA Error> %s", MessageText(unlocked != IoSuccess ? message : closeMessage)));
  }
  if (address == 0) return true;
  if (address >= 255)
    return Fail(error, FormatText("<Error> VXI address out of range(0 - 254): <%d>",
                                  static_cast<int>(address)));
  if (io_->OpenHandle(kPath, handle, interface.c_str(), address, mode, &message) == IoSuccess) {
    if (io_->LockHandleWithWait(kPath, handle, &message, 5) == IoSuccess) return true;
    const char* closeMessage = nullptr;
    io_->CloseHandle(kPath, handle, &closeMessage);
  }
  handle = nullptr;
  return Fail(error, FormatText("<VISA Error> (%s) %s", interface.c_str(), MessageText(message)));
}

bool UpdateEngine::WaitModuleReady(void* handle, ModeA24 mode, unsigned long seconds,
                                   std::string& error) {
  IoErrString conditions;
  unsigned long status = 0;
  IoState r = io_->WaitForExpStatWithWaitS(kPath, handle, 0, status, conditions, mode, seconds,
                                           OtherStatIsError);
  if (r == IoFailed) {
    std::string text = FormatText("VISA and/or Module Error(s) occured: \n%s", conditions.content());
    conditions.clear();
    return Fail(error, text);
  }
  if (r == IoDoneWithNote)
    Log(FormatText("Module sent Error Notification(s): \n%s", conditions.content()));
  if (status == ModStatError)
    return Fail(error, FormatText("Unexpected Module Error: %s", conditions.content()));
  if (r == IoDoneWithNote) return true;

  Log("\t\t<Check Module> module in busy state");
  Log("\t\t<Check Module> trying to force module into ready state...");
  conditions.clear();
  const char* message = nullptr;
  if (io_->Wr24(kPath, handle, kControlAddress, 4, &message, mode) != IoSuccess)
    return Fail(error, FormatText("<VISA Error> %s", MessageText(message)));
  r = io_->WaitForExpStatWithWaitS(kPath, handle, 0, status, conditions, mode, seconds,
                                   OtherStatIsError);
  switch (r) {
    case IoFailed:
      return Fail(error, FormatText("<Check Module: Module and / or Visa Errors \n%s",
                                    conditions.content()));
    case IoBusy:
      return Fail(error, "<Check Module> module still in busy state");
    case IoDoneWithNote:
      Log(FormatText("<Check Module> module was in error state \n %s", conditions.content()));
      return status == ModStatDone;
    default:
      return true;
  }
}

bool UpdateEngine::CheckModule(const ModuleRecord& record, int request, std::string& error) {
  if (request == 0 || request == 1) {
    IoErrString conditions;
    std::uint32_t value = request == 0 ? 10 : 9;
    unsigned long status = 0;
    if (io_->WrDataInRegWithError(kPath, record.handle, kCommandRegister, &value, 0, status,
                                  OtherStatIsError, conditions, record.mode) != IoSuccess)
      return Fail(error, FormatText("<VISA Error> %s", conditions.content()));
  }
  return WaitModuleReady(record.handle, record.mode, 90, error);
}

bool UpdateEngine::ForceModuleReady(void* handle, ModeA24 mode, bool stopIfRunning,
                                    std::string& error) {
  IoErrString conditions;
  unsigned long status = 0;
  IoState r = io_->WaitForExpStatWithWaitS(kPath, handle, 0, status, conditions, mode, 30,
                                           OtherStatIsError);
  if (r == IoFailed && status != ModStatError)
    return Fail(error, FormatText("<VISA Error> \n%s", conditions.content()));
  if (r == IoDoneWithNote)
    return Fail(error, FormatText("<Force Module Ready> module was in error state, error queue:\n%s",
                                  conditions.content()));
  const char* message = nullptr;
  // After a wait: a failure ends the operation, solved errors are logged and the status decides.
  auto waitAgain = [&](unsigned long seconds) {
    r = io_->WaitForExpStatWithWaitS(kPath, handle, 0, status, conditions, mode, seconds,
                                     OtherStatIsError);
    if (r == IoFailed) return Fail(error, FormatText("<VISA Error> \n%s", conditions.content()));
    if (r == IoDoneWithNote)
      Log(FormatText("<solved Module or VISA Error(s)> \n%s", conditions.content()));
    return true;
  };
  if (status == ModStatOther || status == ModStatError) {
    error = "<Force Module Ready> module in OTHER state, forcing it ready";
    Log(error);
    unsigned long word = 0;
    if (io_->RdModStat(kPath, handle, word, conditions, mode) != IoSuccess)
      Log(FormatText("<VISA Error> \n%s", conditions.content()));
    IoState written = word == 5
                          ? io_->Wr24(kPath, handle, kAlternateReadyAddress, 0, &message, mode)
                          : io_->Wr24(kPath, handle, kControlAddress, 4, &message, mode);
    if (written != IoSuccess) return Fail(error, FormatText("<VISA Error> %s", MessageText(message)));
    if (!waitAgain(90)) return false;
  }
  if (status == ModStatBusy) return Fail(error, "<Force Module Ready> module in busy state");
  if (status == ModStatOther) return Fail(error, "<Force Module Ready> module in other state");
  if (status == ModStatDone && stopIfRunning) {
    Log("<Force Program Mode>: stop module just in case it is running...");
    conditions.clear();
    if (io_->Wr24(kPath, handle, kControlAddress, 1, &message, mode) != IoSuccess)
      return Fail(error, FormatText("<VISA Error> %s", MessageText(message)));
    if (!waitAgain(90)) return false;
    if (r == IoDoneWithNote) {
      conditions.clear();
      r = IoBusy;
    } else if (r == IoBusy) {
      conditions.clear();
    }
    if (status == ModStatBusy) return Fail(error, "<Force Module Ready> module in busy state");
    if (status == ModStatOther) return Fail(error, "<Force Module Ready> module in other state");
  }
  if (r == IoDoneWithNote)
    Log(FormatText("<Force Module Ready> module in error state (ignored)\n%s", conditions.content()));
  return true;
}

bool UpdateEngine::WriteRegister(void* handle, ModeA24 mode, unsigned long reg,
                                 std::uint32_t value, unsigned long statusWord,
                                 std::string& error) {
  IoErrString conditions;
  if (io_->WrDataInRegWithWait(kPath, handle, reg, &value, statusWord, conditions, mode, 90,
                               OtherStatIsError) == IoSuccess)
    return true;
  return Fail(error,
              FormatText("<Write Register A24> module operation failed:\n%s", conditions.content()));
}

bool UpdateEngine::WriteBlock(void* handle, ModeA24 mode, unsigned long command,
                              unsigned long parameter, unsigned long length, void* data,
                              unsigned long statusWord, std::string& error) {
  IoErrString conditions;
  if (io_->WrCplxDataWithWait(kPath, handle, command, parameter, length, data, statusWord,
                              conditions, mode, 30, OtherStatIsError) == IoSuccess)
    return true;
  return Fail(error,
              FormatText("<Write Blk A24> module operation failed:\n%s", conditions.content()));
}

bool UpdateEngine::StartSelfTest(const ModuleRecord& record, std::string& error) {
  IoErrString conditions;
  for (std::uint32_t value : {std::uint32_t{4}, std::uint32_t{0x10000}}) {
    unsigned long status = 0;
    if (io_->WrDataInRegWithError(kPath, record.handle, kCommandRegister, &value, 999, status,
                                  OtherStatIsError, conditions, record.mode) != IoSuccess)
      return Fail(error, FormatText("<VISA / Module Error(s)> %s", conditions.content()));
  }
  return true;
}

void UpdateEngine::CloseAllModules(ModuleList& modules) {
  for (ModuleRecord& record : modules) {
    if (!record.handle) continue;
    const char* message = nullptr;
    io_->UnlockHandle(kPath, record.handle, &message);
    io_->CloseHandle(kPath, record.handle, &message);
    record.handle = nullptr;
  }
}

}  // namespace flashtool
