// moduleupdatehooks.cpp - default program start and process end of the start-up checks
#include "hwengine/moduleio/moduleupdatehooks.h"

#include <spawn.h>

#include <atomic>
#include <cstdlib>

extern char** environ;

namespace {

bool SpawnProgram(const char* program, const char* const* arguments, const char* directory) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  bool started = posix_spawn_file_actions_addchdir_np(&actions, directory) == 0;
  pid_t child = 0;
  if (started)
    started = posix_spawn(&child, program, &actions, nullptr, const_cast<char* const*>(arguments),
                          environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

void EndProcess(int exitCode) { std::_Exit(exitCode); }

std::atomic<ProgramStarter> currentStarter{SpawnProgram};
std::atomic<ProcessEnder> currentEnder{EndProcess};
std::atomic<bool> continueOffline{true};

}  // namespace

ProgramStarter SetProgramStarter(ProgramStarter starter) {
  return currentStarter.exchange(starter != nullptr ? starter : SpawnProgram);
}

ProcessEnder SetProcessEnder(ProcessEnder ender) {
  return currentEnder.exchange(ender != nullptr ? ender : EndProcess);
}

ProgramStarter GetProgramStarter() { return currentStarter.load(); }
ProcessEnder GetProcessEnder() { return currentEnder.load(); }

void SetContinueOfflineAfterFailedDetection(bool answer) { continueOffline.store(answer); }
bool GetContinueOfflineAfterFailedDetection() { return continueOffline.load(); }
