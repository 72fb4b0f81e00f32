// serverevents.cpp - failures, leaving clients and ends reported by the worker threads
#include "serverstate.h"

#include "rigserver/bytecount.h"
#include "rigserver/serverlog.h"

void FirmwareServer::State::TakeWorkerEvents() {
  for (WorkerEvent& event : done.TakeAll()) {
    switch (event.kind) {
      case WorkerEvent::SocketFailed:
        if (ClientConnection* client = clients.Find(event.clientId))
          CloseAfterSocketError(*client, event.error);
        break;
      case WorkerEvent::ClientLeft:
        CloseClient(event.clientId);
        break;
      case WorkerEvent::RequestTooLong:
        if (ClientConnection* client = clients.Find(event.clientId)) RefuseTooLong(*client);
        break;
      case WorkerEvent::RequestOverBudget:
        if (ClientConnection* client = clients.Find(event.clientId)) RefuseOverBudget(*client);
        break;
      case WorkerEvent::Failed:
        OnFailed(event);
        break;
      case WorkerEvent::Ended:
        workers.Reap(event.clientId);
        break;
      case WorkerEvent::HostNamed:
        if (ClientConnection* client = clients.Find(event.clientId)) client->hostName = event.text;
        break;
    }
  }
}

void FirmwareServer::State::OnFailed(const WorkerEvent& event) {
  workers.Reap(event.clientId);
  ClientConnection* client = clients.Find(event.clientId);
  const Dstring number = client != nullptr ? DecimalText(client->number) : Dstring();
  log.Report("RIGDAEMON_INTERNAL_ERROR",
             {number, client != nullptr ? client->hostName.c_str() : "", event.text.c_str()});
  // The worker has already told the model that the client has gone.
  if (client != nullptr) CloseClient(event.clientId);
}
