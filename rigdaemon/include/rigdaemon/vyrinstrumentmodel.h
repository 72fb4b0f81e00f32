// vyrinstrumentmodel.h - the in-process instrument model behind the server's model interface
#pragma once

#include "rigserver/instrumentmodel.h"

class VyrInstrument;

// Forwards the server's model calls to the one VyrInstrument of the process.
class VyrInstrumentModel : public InstrumentModel {
public:
  explicit VyrInstrumentModel(VyrInstrument& instrument) : instrument_(instrument) {}

  int Call(int client, const Dstring& message, Dstring& answer) override;
  void ClientDied(int client) override;
  void ThreadIsTerminating(int client) override;
  void ConnectionGone(int client) override;
  void ClientConnected(int client, std::uint32_t peerAddress) override;

private:
  VyrInstrument& instrument_;
};
