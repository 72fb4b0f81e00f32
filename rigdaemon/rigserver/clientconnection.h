// clientconnection.h - one accepted TCP client: its socket, request, answer and byte counters
#pragma once

#include "rigwire/framecodec.h"

#include <chrono>
#include <cstdint>
#include <string>

struct ClientConnection {
  int id = 0;                // the model's client id
  std::uint32_t number = 0;  // 0, 1, 2 ... in accept order, for the operator
  int fd = -1;
  std::string hostName;      // "LOCALHOST", the looked-up name or the address
  std::string address;       // dotted
  std::string request;       // decoded so far
  rigwire::FrameDecoder decoder;
  std::uint32_t bytesReceived = 0;
  std::uint32_t bytesSent = 0;
  bool busy = false;         // its request is with the worker
  std::string output;        // encoded answer not yet written
  std::size_t outputWritten = 0;
  std::uint32_t outputAnswerLength = 0;
  std::chrono::steady_clock::time_point lastWrite;
};

// Sums over all TCP clients since start; 32-bit counters that wrap.
struct ByteTotals {
  std::uint32_t received = 0;
  std::uint32_t sent = 0;
  std::uint32_t Total() const { return received + sent; }
};
