// lanserverprogram.cpp - starting the outside LAN server program beside the LAN instrument server
#include "rigtransports/inetlog.h"
#include "rigtransports/linkloaders.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

constexpr char kProgram[] = "C:\\Program Files\\Velmora\\PortKit\\bin\\wexlland.exe";
constexpr auto kFailedStartPause = std::chrono::milliseconds(100);

}  // namespace

void StartLanServerProgram() {
  InetLogWrite(kInetLogLanProgram, " Start Wexl LAN Server!\n");
  char program[sizeof kProgram];
  std::memcpy(program, kProgram, sizeof program);
  char* arguments[] = {program, nullptr};
  pid_t child = 0;
  const int error = posix_spawn(&child, kProgram, nullptr, nullptr, arguments, environ);
  if (error == 0) {
    // The server goes on at once; the program's end is collected when it comes.
    std::thread([child] {
      int ignored = 0;
      waitpid(child, &ignored, 0);
    }).detach();
    return;
  }
  char text[512];
  std::snprintf(text, sizeof text, " Error Code <%d> Error Msg <%s>\n", error, std::strerror(error));
  InetLogWrite(kInetLogLanProgram, " Couldn't start Wexl LAN Server!\n");
  InetLogWrite(kInetLogLanProgram, text);
  std::this_thread::sleep_for(kFailedStartPause);
}
