// hostnameresolver.cpp - reverse look-up of client host names away from the socket thread
#include "hostnameresolver.h"

#include "completionqueue.h"

#include <netdb.h>
#include <sys/socket.h>

#include <string>

HostNameResolver::~HostNameResolver() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void HostNameResolver::Request(int clientId, in_addr address) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    pending_.emplace_back(clientId, address);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void HostNameResolver::Run() {
  for (;;) {
    std::pair<int, in_addr> next;
    {
      std::unique_lock<std::mutex> hold(lock_);
      wake_.wait(hold, [this] { return stop_ || !pending_.empty(); });
      if (stop_) return;
      next = pending_.front();
      pending_.pop_front();
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr = next.second;
    char name[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof peer, name, sizeof name,
                    nullptr, 0, NI_NAMEREQD) != 0)
      continue;
    std::string shortName = name;
    shortName = shortName.substr(0, shortName.find('.'));
    done_.Post({WorkerEvent::HostNamed, next.first, shortName});
  }
}
