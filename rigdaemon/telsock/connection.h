// connection.h - the socket side of one connection: reading on the loop, sending, telnet state
#pragma once

#include "drvrcore/corehandle.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

class SocketLoop;

// Lives beside its CoreHandle (handle->transport). Reading, telnet answers and echo happen on
// the loop's thread; the session thread sends through socket_write. Bytes that the loop must
// send (option answers, echo) while the session sends wait in pending and go out first.
struct TelsockConnection {
  TelsockConnection(SocketLoop& loop, int fd) : loop(loop), fd(fd) {}

  SocketLoop& loop;
  int fd;
  int wakeFd = -1;  // written to wake a writer that waits for room, so that it sees an abort
  CoreHandle* handle = nullptr;
  bool watched = false;
  bool openingOnLoop = false;  // a close now runs on the loop's thread, which is the caller's
  bool gone = false;  // the loop has seen the end of the stream or an error
  std::uint32_t events = 0;  // what the loop watches the socket for while it reads it

  std::mutex sendLock;
  std::mutex pendingLock;
  std::string pending;

  // Telnet receive filter and line editing.
  // 0 data, 1 after CR, 2 after IAC, 3 after an option verb, 4 after a CR already taken as LF
  int filterState = 0;
  int verb = 0;
  std::string filtered;  // the last block received, through the filter
  std::string line;    // echo mode: the line being typed
  std::string heldEcho;  // the echo of a line begun in a block that ended others
  std::string staged;  // text through the filter waiting for room in the ring

  // Control connection of a raw socket.
  int controlPort = 0;
  int controlListenFd = -1;
  int controlFd = -1;
  std::mutex controlLock;  // guards controlFd against sends from the session thread
  std::string controlLine;

  // Close: the loop's part done.
  std::mutex closeLock;
  std::condition_variable closeDone;
  bool closed = false;
};

// Sends every byte from the session thread (below); 0, 2 gone, the abort code, -30.
int socket_write(CoreHandle* handle, const char* bytes, std::size_t length);
// Queues bytes from the loop's thread and sends what the socket takes without waiting.
void LoopSend(TelsockConnection& connection, const char* bytes, std::size_t length);
// The bytes queued by the loop that have not gone out yet.
std::size_t LoopWaiting(TelsockConnection& connection);

// Telnet (telnetfilter.cpp): the receive filter puts what it keeps of bytes into kept, which can
// be longer than bytes (a CR kept for the echo stands for CR LF); answers to option verbs are
// queued with LoopSend.
void TelnetFilter(TelsockConnection& connection, const unsigned char* bytes, std::size_t count, std::string& kept,
                  int& interrupts, int& ends);
int TelnetOfferEcho(CoreHandle* handle, bool on);

// Control connection of raw sockets (controlport.cpp).
int ControlPortNumber(CoreHandle* handle);
int ControlLine(CoreHandle* handle, const char* text);
void CloseControl(TelsockConnection& connection);
