// outputreader.h - a client's read of the device's response from the published records
#pragma once

namespace lanlink {

struct LinkSide;
struct SessionRecord;

constexpr unsigned kReadStopAtTermination = 1u << 7;

enum ReadReason : unsigned { kReasonCount = 1, kReasonTermination = 2, kReasonEnd = 4 };

// Where the bytes of one read go and why it stopped.
struct ReadTarget {
  unsigned char* destination;
  int wanted;
  bool stopAtTermination;
  unsigned char termination;
  int got;
  unsigned reason;
};

// Under the handle mutex: runs the reader over the published records until it must wait for
// more or the read has what it wants.
void RunReader(const LinkSide& side, ReadTarget& target);

// Reads up to count bytes into buffer, stopping at the count, after the termination character
// (with kReadStopAtTermination) or at the end of the response. reason and got are set also when
// the status is not 0 (a time-out counts the bytes read so far).
int ReadResponse(SessionRecord* session, long timeoutMs, unsigned flags, int count, unsigned char termination,
                 unsigned char* buffer, unsigned* reason, int* got);

}  // namespace lanlink
