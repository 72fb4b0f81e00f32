// instrumentmodel.h - what the firmware server asks of the instrument model
#pragma once

class Dstring;

// The three model operations the server's workers call; the program puts the in-process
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
};
