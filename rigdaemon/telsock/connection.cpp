// connection.cpp - opening a connection, reading it on the loop into the ring, closing it
#include "connection.h"

#include "telsock/telsock.h"

#include "rigserver/socketloop.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr unsigned char kEchoOption = 1;
// Echo the client has not taken yet; past this much its input is not read until it takes it,
// so that a client that never reads cannot make the echo grow.
constexpr std::size_t kMostEchoWaiting = 64 * 1024;

void Ready(TelsockConnection& c, std::uint32_t events);

// Input, and room while echo waits; no more input once much of it waits.
std::uint32_t ReadingEvents(std::size_t echoWaiting) {
  std::uint32_t events = EPOLLRDHUP;
  if (echoWaiting > 0) events |= EPOLLOUT;
  if (echoWaiting <= kMostEchoWaiting) events |= EPOLLIN;
  return events;
}

void WatchReading(TelsockConnection& c) {
  if (c.watched || c.gone) return;
  c.events = ReadingEvents(LoopWaiting(c));
  c.watched = c.loop.Watch(c.fd, c.events, [&c](std::uint32_t events) { Ready(c, events); });
}

// The watched events follow the echo that waits.
void FollowEcho(TelsockConnection& c) {
  const std::uint32_t events = ReadingEvents(LoopWaiting(c));
  if (!c.watched || events == c.events) return;
  c.events = events;
  c.loop.Interest(c.fd).Change(events);
}

void StopReading(TelsockConnection& c) {
  if (!c.watched) return;
  c.loop.Unwatch(c.fd);
  c.watched = false;
}

// Moves staged text into the ring as far as it has room; ringLock held.
void CommitStaged(CoreHandle* h, TelsockConnection& c) {
  std::size_t done = 0;
  while (done < c.staged.size()) {
    std::size_t room = 0;
    unsigned char* span = CoreRingFreeSpan(h, room);
    if (room == 0) break;
    const std::size_t piece = std::min(room, c.staged.size() - done);
    std::memcpy(span, c.staged.data() + done, piece);
    CoreRingCommit(h, piece);
    done += piece;
  }
  c.staged.erase(0, done);
}

// Echo mode: the reader sees whole lines; backspace edits the line being typed.
void EditLines(CoreHandle* h, TelsockConnection& c, const unsigned char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char byte = bytes[i];
    if (byte == '\r') continue;
    if (byte == 0x08 && !c.line.empty() && c.line.back() != 0x08) {
      c.line.pop_back();
      continue;
    }
    c.line += static_cast<char>(byte);
    // A line as long as the ring is let through, so that the reader is never locked out.
    if (byte == '\n' || c.line.size() >= h->ring.size()) {
      c.staged += c.line;
      c.line.clear();
    }
  }
  CommitStaged(h, c);
}

// Echoes what the filter kept. The echo of a block that ends lines goes up to its last line
// end; the line begun after it is echoed with its own line end, so that no answer to the lines
// before cuts into it. Bytes of a line typed one by one are echoed as they come.
void Echo(TelsockConnection& c, const std::string& kept) {
  const std::size_t end = kept.rfind('\n');
  if (end == std::string::npos) {
    if (c.heldEcho.empty()) return LoopSend(c, kept.data(), kept.size());
    c.heldEcho += kept;
    // A line that does not end is echoed all the same once it is long.
    if (c.heldEcho.size() > kMostEchoWaiting) {
      LoopSend(c, c.heldEcho.data(), c.heldEcho.size());
      c.heldEcho.clear();
    }
    return;
  }
  c.heldEcho.append(kept, 0, end + 1);
  LoopSend(c, c.heldEcho.data(), c.heldEcho.size());
  c.heldEcho.assign(kept, end + 1);
}

void Read(TelsockConnection& c) {
  CoreHandle* h = c.handle;
  int interrupts = 0;
  int ends = 0;
  bool gone = false;
  bool full = false;
  bool emptyAtEnd = false;
  {
    std::lock_guard<CoreMutex> ring(h->ringLock);
    if (!c.staged.empty()) CommitStaged(h, c);
    std::size_t room = 0;
    unsigned char* span = CoreRingFreeSpan(h, room);
    if (room == 0 || !c.staged.empty()) {
      full = true;
    } else {
      const ssize_t got = recv(c.fd, span, room, 0);
      if (got > 0) {
        h->bytesReceived += static_cast<std::uint64_t>(got);
        std::size_t kept = static_cast<std::size_t>(got);
        if (h->connectionType == kTelnetConnection) {
          TelnetFilter(c, span, kept, c.filtered, interrupts, ends);
          const bool echoing = h->ourOptions[kEchoOption] != 0;
          // The echo leaves before the reader can see the line, so it precedes the answer.
          if (echoing && !h->echoSuppressed)
            Echo(c, c.filtered);
          else
            c.heldEcho.clear();
          // What the filter kept goes to the ring through the staged text: a CR that stands for
          // CR LF can make it longer than what came, and than the room the ring had for it.
          if (echoing) {
            EditLines(h, c, reinterpret_cast<const unsigned char*>(c.filtered.data()), c.filtered.size());
          } else {
            c.staged += c.filtered;
            CommitStaged(h, c);
          }
          kept = 0;
        }
        if (kept > 0) CoreRingCommit(h, kept);
        ++h->activity;
      } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        gone = true;
        h->peerClosed = true;
        h->ringChanged.notify_all();
        emptyAtEnd = h->fill == 0 || got < 0;
      }
    }
  }
  for (; interrupts > 0; --interrupts) CoreReportDeviceClear(h);
  if (full) StopReading(c);  // the reader's progress watches the socket again
  if (gone) {
    c.gone = true;
    StopReading(c);
    // Input still waiting is read first; the reader makes the disconnect when it runs dry.
    if (emptyAtEnd) CoreDisconnect(h);
  } else if (ends > 0) {
    c.gone = true;
    StopReading(c);
    h->disconnected = true;
    CoreDisconnect(h);
  }
}

void Ready(TelsockConnection& c, std::uint32_t events) {
  if (events & EPOLLOUT) LoopSend(c, nullptr, 0);
  // The end of the stream is seen also while input waits for the echo to go.
  if ((c.events & EPOLLIN) != 0 || (events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0) Read(c);
  FollowEcho(c);
}

// The reader took input from a full ring: on the loop's thread, text staged for want of room goes
// in (the socket may have nothing more to wake the loop for it), and the socket is read again.
void RingDrained(CoreHandle* h) {
  TelsockConnection* c = static_cast<TelsockConnection*>(h->transport);
  c->loop.Post([c] {
    {
      std::lock_guard<CoreMutex> ring(c->handle->ringLock);
      CommitStaged(c->handle, *c);
    }
    WatchReading(*c);
  });
}

void WakeWriter(CoreHandle* h) {
  const std::uint64_t one = 1;
  const ssize_t written = write(static_cast<TelsockConnection*>(h->transport)->wakeFd, &one, sizeof one);
  (void)written;
}

// The loop's part of a close: no more watching, sockets shut and closed.
void CloseOnLoop(TelsockConnection& c) {
  StopReading(c);
  CloseControl(c);
  shutdown(c.fd, SHUT_RDWR);
  close(c.fd);
  std::lock_guard<std::mutex> hold(c.closeLock);
  c.closed = true;
  c.closeDone.notify_all();
}

int CloseTransport(CoreHandle* h) {
  TelsockConnection* c = static_cast<TelsockConnection*>(h->transport);
  if (c->openingOnLoop)
    CloseOnLoop(*c);  // the open failed: already on the loop's thread
  else
    c->loop.Post([c] { CloseOnLoop(*c); });
  {
    std::unique_lock<std::mutex> hold(c->closeLock);
    c->closeDone.wait(hold, [c] { return c->closed; });
  }
  close(c->wakeFd);
  delete c;
  h->transport = nullptr;
  return 0;
}

// Raw sockets only: telnet input passes the filter and the echo on the socket thread.
bool Pull(CoreHandle* h) {
  TelsockConnection& c = *static_cast<TelsockConnection*>(h->transport);
  // The end of the stream is the socket thread's to see; it sets peerClosed under ringLock.
  if (h->peerClosed) return false;
  std::size_t room = 0;
  unsigned char* span = CoreRingFreeSpan(h, room);
  if (room == 0) return false;
  const ssize_t got = recv(c.fd, span, room, MSG_DONTWAIT);
  if (got <= 0) return false;  // the end of the stream and errors are the socket thread's
  h->bytesReceived += static_cast<std::uint64_t>(got);
  CoreRingCommit(h, static_cast<std::size_t>(got));
  return true;
}

const TransportOps kSocketOps = {socket_write, ControlPortNumber, ControlLine, TelnetOfferEcho, WakeWriter,
                                 CloseTransport, nullptr};
const TransportOps kRawSocketOps = {socket_write, ControlPortNumber, ControlLine, TelnetOfferEcho, WakeWriter,
                                    CloseTransport, Pull};

}  // namespace

DriverHandle* telsock_open_connection(SocketLoop& loop, ZarvMemOps* allocator, ConnectionCallback callback,
                                      void* context, bool telnet, int socket, const char* hostName,
                                      const char* ipAddress, int bufferSize, int* status) {
  int result = 0;
  const std::size_t size = bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : kDefaultSocketBufferSize;
  CoreHandle* h = CoreHandleNew(allocator, telnet ? kTelnetConnection : kRawSocketConnection, size, result);
  TelsockConnection* c = h != nullptr ? new TelsockConnection(loop, socket) : nullptr;
  if (c != nullptr) c->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (h == nullptr || c == nullptr || c->wakeFd < 0) {
    if (c != nullptr) {
      if (c->wakeFd >= 0) close(c->wakeFd);
      delete c;
    }
    close(socket);
    if (h != nullptr) {
      h->state = 0;
      h->table->close(h);
    }
    if (status != nullptr) *status = result != 0 ? result : DRV_NO_RESOURCES;
    return nullptr;
  }
  c->handle = h;
  h->transport = c;
  h->ops = telnet ? &kSocketOps : &kRawSocketOps;
  h->ringDrained = RingDrained;
  h->hostName = hostName != nullptr ? hostName : "";
  h->ipAddress = ipAddress != nullptr ? ipAddress : "";
  // The link is whole before its session may use it: watched, and on telnet the echo offered.
  WatchReading(*c);
  const int offered = telnet ? TelnetOfferEcho(h, true) : 0;
  c->openingOnLoop = true;
  result = CoreHandleOpenComplete(h, callback, context);
  if (result != 0) {
    if (status != nullptr) *status = result;
    return nullptr;
  }
  c->openingOnLoop = false;
  CoreHandleOpened(h);
  if (status != nullptr) *status = offered;
  return h;
}

void telsock_byte_counts(DriverHandle* handle, std::uint64_t& received, std::uint64_t& sent) {
  const CoreHandle* h = static_cast<const CoreHandle*>(handle);
  received = h->bytesReceived;
  sent = h->bytesSent;
}
