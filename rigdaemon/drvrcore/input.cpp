// input.cpp - the input ring handed to the reader in chunks, and the get entries
#include "coreinternal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace core {
namespace {

// While it waits for input, the reader looks at the link this often.
constexpr long kInputStepMs = 500;
// About a loopback round trip: a client that goes on sends its next request within it, and a
// reader that has not gone to sleep takes it without the cost of being woken.
constexpr std::chrono::microseconds kSpinTime{40};
// One reader spins at a time: with many connections the processors are better used elsewhere.
std::atomic<int> spinning{0};

bool Pulls(const CoreHandle* h) { return h->ops != nullptr && h->ops->pull != nullptr; }

// Looks for the next request for a moment before the reader goes to sleep, reading the socket
// itself: a client that goes on sends it within about a loopback round trip, and a reader that
// takes it from the socket neither waits for the socket thread nor has to be woken. It yields
// between looks: on a busy machine the socket thread and the client need the processor more.
void SpinBriefly(CoreHandle* h, std::unique_lock<CoreMutex>& ring) {
  if (!Pulls(h)) return;
  if (spinning.fetch_add(1, std::memory_order_relaxed) == 0) {
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    while (h->fill == 0 && !h->ops->pull(h) && std::chrono::steady_clock::now() < until) {
      ring.unlock();
      std::this_thread::yield();
      ring.lock();
    }
  }
  spinning.fetch_sub(1, std::memory_order_relaxed);
}

// A transport that lets the reader pull refills the ring from the reader while the socket has
// bytes (a long block streams without the socket thread); the socket thread reads again only
// when the reader is about to sleep.
void ReleaseChunk(CoreHandle* h) {
  bool drained = false;
  {
    std::lock_guard<CoreMutex> ring(h->ringLock);
    if (h->fill == h->ring.size() && h->ringDrained != nullptr) {
      if (Pulls(h))
        h->drainOwed = true;
      else
        drained = true;
    }
    h->readPos = (h->readPos + h->chunkSize) % h->ring.size();
    h->fill -= h->chunkSize;
    ++h->activity;
  }
  h->chunkSize = h->chunkLeft = 0;
  if (drained) h->ringDrained(h);
}

// The reader drained a full ring: it reads the socket itself while it has bytes, and hands
// reading back to the socket thread when it runs dry. ringLock held.
void RefillOrSettle(CoreHandle* h) {
  if (!h->drainOwed || h->ops->pull(h)) return;
  h->drainOwed = false;
  h->ringDrained(h);
}

// Waits for input and makes the contiguous part at the read position the reader's chunk; 0,
// or the status that ended the wait. Pending output goes out first: the answer to the last
// message, and on telnet its prompt, leave when the reader asks for more.
int FetchChunk(CoreHandle* h, Held& held) {
  if (OutputRefusal(h->state) == 0 && h->operationOwner[1] == 0) FlushOutput(h, false, opGetChar, held);
  held.unlock();
  int status = 0;
  {
    std::unique_lock<CoreMutex> ring(h->ringLock);
    ++h->activity;
    if (h->fill == 0) RefillOrSettle(h);
    if (h->fill == 0) SpinBriefly(h, ring);
    while (h->fill == 0) {
      if (h->disconnected || h->peerClosed) {
        status = DRV_DISCONNECT;
        break;
      }
      if (h->inputAbort != 0) {
        status = h->inputAbort;
        break;
      }
      h->ringChanged.WaitFor(ring, kInputStepMs);
    }
    if (status == 0 && h->inputAbort != 0 && h->inputAbort != DRV_DISCONNECT) status = h->inputAbort;
    if (status == 0) {
      h->chunkStart = h->readPos;
      h->chunkSize = h->chunkLeft = std::min(h->fill, h->ring.size() - h->readPos);
    }
  }
  held.lock();
  return status;
}

// Decides the reader's result from the state word when a bit of interest is set: true with
// the code to return. A reader whose own status is 2 starts the disconnect, made when it
// leaves the driver.
bool StateDecides(CoreHandle* h, int readerStatus, int& code, Held& held) {
  for (;;) {
    const std::uint32_t s = h->state;
    if (s & (kClosed | kClosing)) {
      code = LEX_EOF;
      return true;
    }
    if (readerStatus == DRV_DISCONNECT && (s & kDisconnected) == 0) {
      DisconnectDriver(h, true, held);
      readerStatus = 0;
      continue;
    }
    if (s & kDisconnected) {
      // No wait for the connection callback here: the server's callback ends the link with
      // an EOF terminate, which waits for this reader to leave.
      code = LEX_EOF;
      return true;
    }
    if (s & (kResetting | kEofTerminated)) {
      code = h->eofCode;
      return true;
    }
    if (s & kDeviceClear) {
      WaitForCompletion(h, h->deviceClearOwner, held);
      code = LEX_DCAS;
      if (h->deviceClearCode == LEX_NONE) h->deviceClearCode = LEX_DCAS;
      return true;
    }
    if (s & kInputAborted) {
      code = LEX_EOF;
      return true;
    }
    if (s & kEomParsed) {
      FlushOutput(h, true, opGetChar, held);
      h->state &= ~kEomParsed;
      continue;
    }
    return false;
  }
}

constexpr std::uint32_t kReaderBits = kDisconnected | kDeviceClear | 0x40 | kUnterminated |
                                      kEomParsed | kInputAborted | kClosing | kClosed;

}  // namespace

int GetChar(DriverHandle* link) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  Held held;
  if (const int status = Enter(h, kInputLock, opGetChar, held); status != 0) {
    if (status == DRV_RESET || status == DRV_EOF_TERMINATE) return h->eofCode;
    return LEX_EOF;
  }
  int code = LEX_EOF;
  if ((h->state & kReaderBits) && StateDecides(h, 0, code, held)) {
  } else if (h->ungetFlags & 1) {
    h->ungetFlags &= ~1;
    code = h->lastCode;
  } else if (h->ungetFlags & 2) {
    h->ungetFlags &= ~2;
    code = h->secondCode;
    h->secondCode = LEX_NONE;
  } else {
    const int status = h->chunkLeft == 0 ? FetchChunk(h, held) : 0;
    if (status != 0) {
      if (!StateDecides(h, status, code, held)) {
        code = LEX_EOF;
        CoreReportError(h, DRV_SYSTEM, opGetChar, status, "getInputBuffer");
      }
    } else {
      code = h->ring[h->chunkStart + h->chunkSize - h->chunkLeft];
      if (--h->chunkLeft == 0) ReleaseChunk(h);
    }
  }
  if (code < 0 || code > LEX_EOF) {
    CoreReportError(h, DRV_SYSTEM, opGetChar, 0, "getChar");
    code = LEX_EOF;
  }
  h->lastCode = code;
  Exit(h, kInputLock, opGetChar, held);
  return code;
}

void UngetChar(DriverHandle* link) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  Held held;
  if (Enter(h, kInputLock, opUngetChar, held) != 0) return;
  int code;
  if ((h->state & kReaderBits) == 0 || !StateDecides(h, 0, code, held)) h->ungetFlags |= 1;
  Exit(h, kInputLock, opUngetChar, held);
}

long GetBlock(DriverHandle* link, char* buffer, long maximum) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  if (buffer == nullptr) {
    CoreReportError(CoreHandleIsLive(h) ? h : nullptr, DRV_PARAMETER, opGetBlock, 0, "getBlock");
    return 0;
  }
  if (maximum <= 0) return 0;
  Held held;
  if (Enter(h, kInputLock, opGetBlock, held) != 0) return 0;
  long count = 0;
  int code;
  auto keepCode = [h](int pending) {
    h->secondCode = pending;
    h->ungetFlags |= 2;
  };
  if ((h->state & kReaderBits) && StateDecides(h, 0, code, held)) {
    keepCode(code);
  } else if ((h->ungetFlags & 2) != 0 && h->secondCode > 255) {
    // A pending event ends the block before it starts.
  } else {
    if (h->ungetFlags & 1) {
      h->ungetFlags &= ~1;
      if (h->lastCode <= 255) buffer[count++] = static_cast<char>(h->lastCode);
    }
    while (count < maximum) {
      if (h->chunkLeft == 0) {
        const int status = FetchChunk(h, held);
        if (status != 0) {
          if (StateDecides(h, status, code, held)) keepCode(code);
          break;
        }
      }
      const std::size_t piece = std::min<std::size_t>(h->chunkLeft, static_cast<std::size_t>(maximum - count));
      std::memcpy(buffer + count, &h->ring[h->chunkStart + h->chunkSize - h->chunkLeft], piece);
      count += static_cast<long>(piece);
      h->chunkLeft -= piece;
      if (h->chunkLeft == 0) ReleaseChunk(h);
    }
    if (count > 0) h->lastCode = static_cast<unsigned char>(buffer[count - 1]);
  }
  Exit(h, kInputLock, opGetBlock, held);
  return count;
}

std::size_t InputCount(CoreHandle* h) {
  std::size_t count;
  {
    std::lock_guard<CoreMutex> ring(h->ringLock);
    count = h->fill - (h->chunkSize - h->chunkLeft);
  }
  if (h->ungetFlags & 1) ++count;
  if (h->ungetFlags & 2) ++count;
  return count;
}


}  // namespace core

unsigned char* CoreRingFreeSpan(CoreHandle* h, std::size_t& room) {
  if (h->fill == 0) h->readPos = h->writePos = 0;
  const std::size_t size = h->ring.size();
  if (h->fill == size) {
    room = 0;
  } else if (h->writePos >= h->readPos) {
    room = size - h->writePos;
  } else {
    room = h->readPos - h->writePos;
  }
  return h->ring.data() + h->writePos;
}

void CoreRingCommit(CoreHandle* h, std::size_t count) {
  h->writePos = (h->writePos + count) % h->ring.size();
  h->fill += count;
  h->ringChanged.notify_all();
}
