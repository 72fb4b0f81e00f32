// lanlinkecho.h - a device that echoes every program message, served by lanlink in a child
// process, for the benchmarks of the transport and of the driver over it
#pragma once

#include "drivertable.h"
#include "lanlink/driverobject.h"
#include "lanlink/l488.h"

#include "memops/zarvmemops.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lanlink_bench {

inline constexpr long kWaitMs = 60000;

inline std::intptr_t Control(LanDriverObject* object, int item) {
  DriverRequest request{item, 0};
  return object->table->control(object, &request);
}

// The device side: every program message comes back as its response.
inline void EchoMessages(LanDriverObject* object) {
  std::vector<char> message;
  std::vector<char> piece(65536);
  for (;;) {
    const int code = object->getChar(object);
    if (code == LEX_EOF) return;
    if (code <= 0xFF) {
      message.push_back(static_cast<char>(code));
      const long more = object->table->getBlock(object, piece.data(), static_cast<long>(piece.size()));
      message.insert(message.end(), piece.begin(), piece.begin() + more);
      continue;
    }
    if (code == LEX_END || code == LEX_NL_END) {
      Control(object, ioc_valid_query);
      object->table->putBlock(object, message.data(), static_cast<long>(message.size()));
      object->table->putChar(object, LEX_NL_END);
      Control(object, ioc_eom_parsed);
    } else {
      Control(object, ioc_release_error);
    }
    message.clear();
  }
}

// A child process that serves the echo device "benchecho" until the pipe closes.
class EchoServer {
 public:
  EchoServer() {
    int ready[2];
    if (pipe(ready) != 0 || pipe(stop_) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      close(stop_[1]);
      ZarvMemOps* host = ZarvMemOpsNew("ramHandle", 0, 0, 0);
      int status = 0;
      LanDriverObject* object =
          lanlink_openMSWin("benchecho", -1, "", -1, 0, 4096, 4096, 10, host, nullptr, nullptr, &status);
      const char started = object != nullptr ? 1 : 0;
      if (write(ready[1], &started, 1) != 1 || object == nullptr) _exit(1);
      std::thread echo([object] { EchoMessages(object); });
      char ignored = 0;
      while (read(stop_[0], &ignored, 1) > 0) {
      }
      Control(object, ioc_eof_terminate);
      echo.join();
      object->table->close(object);
      _exit(0);
    }
    close(ready[1]);
    close(stop_[0]);
    char started = 0;
    ready_ = read(ready[0], &started, 1) == 1 && started == 1;
    close(ready[0]);
  }
  ~EchoServer() {
    close(stop_[1]);
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }
  bool Ready() const { return ready_; }

 private:
  pid_t child_ = -1;
  int stop_[2] = {-1, -1};
  bool ready_ = false;
};

// The library's region and objects in a name space of the benchmark's own.
inline void UseOwnNameSpace() {
  lanlink::EndLibrary();
  setenv("VYRKESSNAMEDSYNC", ("lanlinkbench" + std::to_string(getpid())).c_str(), 1);
  lanlink::StartLibrary();
}

// A write of the message with END and reads until END: whether the whole echo came back.
inline bool EchoExchange(L488Handle* handle, const std::string& message, std::vector<char>& answer) {
  int count = static_cast<int>(message.size());
  int reason = 0;
  L488_writeBytes(handle, kWaitMs, message.data(), &count, &reason, kL488WriteEnd);
  int got = 0;
  reason = 0;
  while ((reason & kL488End) == 0) {
    count = static_cast<int>(answer.size()) - got;
    if (L488_readBytes(handle, kWaitMs, answer.data() + got, &count, &reason, -1) != 0 || count == 0) break;
    got += count;
  }
  return got == static_cast<int>(answer.size());
}

}  // namespace lanlink_bench
