// requestreader.h - a request read from a client's socket piece by piece and decoded as it arrives
#pragma once

#include "requestblocks.h"

#include "rigwire/framecodec.h"

class AnswerPath;

// Reads one request after the other; the socket thread reads a client's requests with one reader
// and the client's worker with another, taking turns by whole requests as the answer path's phase
// says. Bytes after the CR of a request go back to the socket's answer path, for the next read.
class RequestReader {
public:
  enum class Result {
    Complete,  // Take gives the request
    Partial,   // nothing more to read now, or the pieces allowed have been read
    Closed,    // the client has closed the connection
    Failed,    // the socket failed with the error
    TooLong,   // the request exceeds the frame limit
    OverBudget,  // the requests of all clients together already hold the server's total
  };

  explicit RequestReader(RequestBudget& budget) : budget_(budget), request_(budget) {}

  // Reads at most maxPieces pieces; flags go to each recv (MSG_DONTWAIT, or 0 to wait for them).
  Result Read(AnswerPath& socket, int flags, int maxPieces, int& error);
  // The complete request; the reader starts on the next one.
  RequestBlocks Take();
  // The complete request's text into text, as RequestBlocks::MoveInto; the reader starts on the
  // next one in the same blocks.
  RequestShare TakeInto(Dstring& text) { return request_.MoveInto(text); }

private:
  RequestBudget& budget_;
  rigwire::FrameDecoder decoder_;
  RequestBlocks request_;
};
