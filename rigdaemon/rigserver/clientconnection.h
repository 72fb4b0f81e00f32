// clientconnection.h - one accepted TCP client: its socket, the request so far and its numbers
#pragma once

#include "answerpath.h"
#include "requestreader.h"

#include <cstdint>
#include <memory>
#include <string>

struct ClientConnection {
  explicit ClientConnection(RequestBudget& budget) : reader(budget) {}

  int id = 0;                // the model's client id
  std::uint32_t number = 0;  // 0, 1, 2 ... in accept order, for the operator
  int fd = -1;               // closed with the answer path
  std::string hostName;      // "LOCALHOST", the looked-up name or the address
  std::string address;       // dotted
  RequestReader reader;      // the socket thread's reads
  // Shared with the client's worker, which writes the answers and reads the requests after them.
  std::shared_ptr<AnswerPath> answers;
};
