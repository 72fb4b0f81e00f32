// requestreader.cpp - a request read from a client's socket piece by piece and decoded as it arrives
#include "requestreader.h"

#include "answerpath.h"

#include "rigwire/wireconstants.h"

#include <cerrno>
#include <utility>

namespace {

// A request is read in pieces of this size.
constexpr std::size_t kReadPiece = 8192;

}  // namespace

RequestReader::Result RequestReader::Read(AnswerPath& socket, int flags, int maxPieces, int& error) {
  char piece[kReadPiece];
  for (int turn = 0; turn < maxPieces; ++turn) {
    const ssize_t got = socket.Receive(piece, sizeof piece, flags);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Result::Partial;
    if (got < 0) {
      error = errno;
      return Result::Failed;
    }
    if (got == 0) return Result::Closed;
    // Decoding in place: decoded bytes never overtake the bytes still to be decoded.
    std::size_t decoded = 0;
    const std::size_t used = decoder_.Decode(piece, static_cast<std::size_t>(got), piece, decoded);
    if (request_.Size() + decoded > rigwire::kMaxFrameText) return Result::TooLong;
    if (!request_.Append(piece, decoded)) return Result::OverBudget;
    if (decoder_.Complete()) {
      decoder_.Reset();
      // The requests that came with this one are read next, by whoever reads then.
      if (used < static_cast<std::size_t>(got))
        socket.Unread(piece + used, static_cast<std::size_t>(got) - used);
      else
        socket.RequestEndsReceived(piece, sizeof piece);
      return Result::Complete;
    }
  }
  return Result::Partial;
}

RequestBlocks RequestReader::Take() { return std::exchange(request_, RequestBlocks(budget_)); }
