// workerevent.h - what worker and resolver threads hand back to the socket thread
#pragma once

#include <cstdint>
#include <string>

struct WorkerEvent {
  enum Kind {
    Answered,   // frame holds the encoded answer of the client's request
    Failed,     // the command raised an internal error; the worker has forgotten the client and ended
    Ended,      // the worker was stopped, has forgotten the client and ended
    HostNamed,  // text holds the looked-up host name of the client
  };
  Kind kind;
  int clientId;
  std::string text;
  std::uint32_t answerLength = 0;  // answer text bytes in the frame, for the byte counters
};
