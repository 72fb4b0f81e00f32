// firmwareserver.cpp - the socket thread's loop: poll, then hand each ready socket to its step
#include "serverstate.h"

#include <poll.h>

#include <cerrno>
#include <vector>

namespace {

// While ending, the loop looks at the remaining clients this often even without events.
constexpr int kEndingTickMs = 200;

}  // namespace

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
  return state_->OpenSockets();
}

unsigned short FirmwareServer::Port() const { return state_->port; }

void FirmwareServer::RequestShutdown() {
  state_->shutdownAsked = true;
  state_->wake.Wake();
}

void FirmwareServer::RequestClientTable() {
  state_->tableAsked = true;
  state_->wake.Wake();
}

void FirmwareServer::Run() {
  State& s = *state_;
  std::vector<pollfd> fds;
  std::vector<int> ids;
  for (;;) {
    if (s.shutdownAsked.exchange(false)) s.BeginEnding();
    if (s.tableAsked.exchange(false)) s.ReportClientTable();
    s.TakeWorkerEvents();
    if (s.ending) {
      s.EndingStep();
      if (s.Finished()) return;
    }

    fds.clear();
    ids.clear();
    fds.push_back({s.wake.ReadFd(), POLLIN, 0});
    if (s.listenFd >= 0) fds.push_back({s.listenFd, POLLIN, 0});
    if (s.discoveryFd >= 0) fds.push_back({s.discoveryFd, POLLIN, 0});
    const std::size_t firstClient = fds.size();
    for (int id : s.clients.Ids()) {
      const ClientConnection& client = *s.clients.Find(id);
      const short events = static_cast<short>(
          POLLIN | (client.outputWritten < client.output.size() ? POLLOUT : 0));
      fds.push_back({client.fd, events, 0});
      ids.push_back(id);
    }
    if (poll(fds.data(), fds.size(), s.ending ? kEndingTickMs : -1) < 0 && errno != EINTR) continue;

    if (fds[0].revents != 0) s.wake.Drain();
    for (std::size_t i = 1; i < firstClient; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == s.listenFd) s.AcceptClients();
      if (fds[i].fd == s.discoveryFd) s.AnswerDiscovery();
    }
    for (std::size_t i = firstClient; i < fds.size(); ++i)
      if (fds[i].revents != 0) s.ServeClient(ids[i - firstClient], fds[i].revents);
  }
}
