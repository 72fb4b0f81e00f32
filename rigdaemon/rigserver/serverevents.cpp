// serverevents.cpp - answers, failures and ends reported by the worker threads
#include "serverstate.h"

#include "rigserver/bytecount.h"
#include "rigserver/serverlog.h"

void FirmwareServer::State::TakeWorkerEvents() {
  for (WorkerEvent& event : done.TakeAll()) {
    switch (event.kind) {
      case WorkerEvent::Answered:
        OnAnswered(event);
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

void FirmwareServer::State::OnAnswered(WorkerEvent& event) {
  ClientConnection* client = clients.Find(event.clientId);
  if (client == nullptr) {
    // The client went while its command ran: no answer, the worker forgets it and ends.
    workers.Stop(event.clientId);
    return;
  }
  client->busy = false;
  client->lastWrite = std::chrono::steady_clock::now();
  client->output = std::move(event.text);
  client->outputWritten = 0;
  client->outputAnswerLength = event.answerLength;
  WriteOutput(*client);
}

void FirmwareServer::State::OnFailed(const WorkerEvent& event) {
  workers.Reap(event.clientId);
  ClientConnection* client = clients.Find(event.clientId);
  const Dstring number = client != nullptr ? DecimalText(client->number) : Dstring();
  log.Report("RIGDAEMON_INTERNAL_ERROR",
             {number, client != nullptr ? client->hostName.c_str() : "", event.text.c_str()});
  if (client == nullptr) return;
  // The worker has already told the model that the client has gone.
  client->busy = false;
  CloseClient(event.clientId);
}
