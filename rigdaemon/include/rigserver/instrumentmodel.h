// instrumentmodel.h - what the firmware server asks of the instrument model
#pragma once

#include <cstdint>

class Dstring;

// The model operations the server calls; the program puts the in-process
// VyrInstrument behind it. Call runs on the client's worker thread, several clients' calls at
// once; ClientDied and ThreadIsTerminating run on the worker thread of the client concerned.
class InstrumentModel {
public:
  virtual ~InstrumentModel() = default;

  // Executes one program message for the client id; the status goes to the client in the
  // answer's status field.
  virtual int Call(int client, const Dstring& message, Dstring& answer) = 0;
  // The client has gone: the model releases everything it holds.
  virtual void ClientDied(int client) = 0;
  // The calling worker thread is about to end.
  virtual void ThreadIsTerminating(int client) = 0;
  // Called on the server's own thread when the client's connection has closed, before the
  // client's worker cleans up: a command of the client that waits for something that may never
  // come (the end of an endless measurement run) returns, so that the worker can end.
  virtual void ConnectionGone(int) {}
  // The server accepted the client from this IPv4 address (network byte order), before its
  // first request; runs on the socket thread.
  virtual void ClientConnected(int, std::uint32_t) {}
};
