// firmwareserver.cpp - the socket thread's loop: wait for ready sockets, call their watchers
#include "serverstate.h"

FirmwareServer::State::State(InstrumentModel& model, ServerLog& log) : model(model), log(log) {}

FirmwareServer::State::~State() {
  for (int id : clients.Ids()) clients.Remove(id);
  CloseListening();
}

FirmwareServer::FirmwareServer(InstrumentModel& model, ServerLog& log)
    : state_(std::make_unique<State>(model, log)) {}

FirmwareServer::~FirmwareServer() = default;

bool FirmwareServer::Open(const ServerSettings& settings) {
  state_->settings = settings;
  state_->requests.SetTotal(settings.requestBytesTotal);
  return state_->OpenSockets();
}

unsigned short FirmwareServer::Port() const { return state_->port; }

SocketLoop& FirmwareServer::Sockets() { return state_->loop; }

RequestBudget& FirmwareServer::Requests() { return state_->requests; }

void FirmwareServer::RequestShutdown() {
  state_->shutdownAsked = true;
  state_->loop.Wake();
}

void FirmwareServer::RequestClientTable() {
  state_->tableAsked = true;
  state_->loop.Wake();
}

void FirmwareServer::OnClientTable(std::function<void()> report) { state_->clientTableExtra = std::move(report); }

void FirmwareServer::Watch(ServerWatcher* watcher) {
  state_->watcher = watcher;
  state_->workers.Watch(watcher);
}

void FirmwareServer::CloseClientNumbered(std::uint32_t number) {
  State* s = state_.get();
  s->loop.Post([s, number] { s->CloseClientNumbered(number); });
}

void FirmwareServer::Run() {
  State& s = *state_;
  bool woken = true;
  for (;;) {
    if (woken) {
      if (s.shutdownAsked.exchange(false)) s.BeginEnding();
      if (s.tableAsked.exchange(false)) s.ReportClientTable();
      s.TakeWorkerEvents();
    }
    if (s.ending) {
      s.EndingStep();
      if (s.Finished()) return;
    }
    s.ShowWatcher();
    woken = s.loop.Turn(s.TurnTimeoutMs());
    s.workers.WakeHandedOver();
    s.WatchLongCommands();
  }
}
