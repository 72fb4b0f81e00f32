// vyrinstrumentmodel.cpp - the in-process instrument model behind the server's model interface
#include "rigdaemon/vyrinstrumentmodel.h"

#include "basetypes/dstring.h"
#include "rigmodel/vyrinstrument.h"

int VyrInstrumentModel::Call(int client, const Dstring& message, Dstring& answer) {
  return instrument_.Call(client, message, answer);
}

void VyrInstrumentModel::ClientDied(int client) { instrument_.ClientDied(client); }

void VyrInstrumentModel::ThreadIsTerminating(int client) { instrument_.ThreadIsTerminating(client); }

void VyrInstrumentModel::ConnectionGone(int client) { instrument_.ConnectionGone(client); }

void VyrInstrumentModel::ClientConnected(int client, std::uint32_t peerAddress) {
  instrument_.ClientConnected(client, peerAddress);
}
