// workerevent.h - what worker and resolver threads hand back to the socket thread
#pragma once

#include <string>

struct WorkerEvent {
  enum Kind {
    AnswerWaiting,  // part of the client's answer waits for its socket to take it
    WriteFailed,    // writing the answer failed with error
    Failed,         // the command raised an internal error; the worker has forgotten the client and ended
    Ended,          // the worker was stopped, has forgotten the client and ended
    HostNamed,      // text holds the looked-up host name of the client
  };
  Kind kind;
  int clientId;
  std::string text;
  int error = 0;
};
