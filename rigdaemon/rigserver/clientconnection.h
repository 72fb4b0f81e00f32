// clientconnection.h - one accepted TCP client: its socket, the request so far and its counters
#pragma once

#include "answerpath.h"
#include "requestblocks.h"

#include "rigwire/framecodec.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

struct ClientConnection {
  int id = 0;                // the model's client id
  std::uint32_t number = 0;  // 0, 1, 2 ... in accept order, for the operator
  int fd = -1;               // closed through the answer path
  std::string hostName;      // "LOCALHOST", the looked-up name or the address
  std::string address;       // dotted
  RequestBlocks request;     // decoded so far
  rigwire::FrameDecoder decoder;
  std::uint32_t bytesReceived = 0;
  // Shared with the client's worker, which writes the answers.
  std::shared_ptr<AnswerPath> answers;
};

// Sums over all TCP clients since start; 32-bit counters that wrap. Workers add what they send.
struct ByteTotals {
  std::uint32_t received = 0;
  std::atomic<std::uint32_t> sent{0};
  std::uint32_t Total() const { return received + sent; }
};
