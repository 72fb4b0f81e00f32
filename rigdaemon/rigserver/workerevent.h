// workerevent.h - what worker and resolver threads hand back to the socket thread
#pragma once

#include <string>

struct WorkerEvent {
  enum Kind {
    SocketFailed,    // reading the next request or writing the answer failed with error
    ClientLeft,      // the client closed the connection while its worker read the next request
    RequestTooLong,  // the request the worker read exceeds the frame limit
    RequestOverBudget,  // the request the worker read found the server's request budget held
    Failed,         // the command raised an internal error; the worker has forgotten the client and ended
    Ended,          // the worker was stopped, has forgotten the client and ended
    HostNamed,      // text holds the looked-up host name of the client
  };
  Kind kind;
  int clientId;
  std::string text;
  int error = 0;
};
