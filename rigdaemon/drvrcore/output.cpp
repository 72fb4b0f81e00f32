// output.cpp - the output buffer: telnet line ends, the prompt, sending, and the put entries
#include "coreinternal.h"

#include <cstring>

namespace core {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// Sends what the buffer holds, without prompt. The handle lock is let go while the socket
// takes the bytes, so that a device clear or a close can abort a write to a client that does
// not read; the output lock keeps the buffer to this caller.
int SendBuffer(CoreHandle* h, Held& held) {
  if (h->outputFill == 0) return 0;
  if (h->outputAbort != 0) {
    h->outputFill = 0;
    return h->outputAbort;
  }
  const std::size_t length = h->outputFill;
  h->outputFill = 0;
  if (h->ops == nullptr) return 0;
  held.unlock();
  const int status = h->ops->write(h, h->output.data(), length);
  held.lock();
  return status;
}

// Makes room for count bytes, sending the buffer when it has less.
int MakeRoom(CoreHandle* h, std::size_t count, Held& held) {
  if (h->output.size() - h->outputFill >= count) return 0;
  return SendBuffer(h, held);
}

void Put(CoreHandle* h, char byte) { h->output[h->outputFill++] = byte; }

// One byte through the telnet line-end translation.
void PutTelnet(CoreHandle* h, char byte) {
  switch (h->lineEnd) {
    case 0:
      if (byte == CR)
        h->lineEnd = 1;
      else if (byte == LF)
        h->lineEnd = 2;
      else
        Put(h, byte);
      return;
    case 1:
      Put(h, CR);
      if (byte == CR) {
        Put(h, '\0');
        return;
      }
      Put(h, byte == LF ? LF : '\0');
      if (byte != LF) Put(h, byte);
      h->lineEnd = 0;
      return;
    default:
      Put(h, CR);
      Put(h, LF);
      if (byte == LF) return;
      if (byte != CR) Put(h, byte);
      h->lineEnd = 0;
      return;
  }
}

}  // namespace

int OutputRefusal(std::uint32_t state) {
  if (state & kDisconnected) return DRV_DISCONNECT;
  if (state & kDeviceClear) return DRV_DEVICE_CLEAR;
  if (state & (0x20 | 0x40 | kUnterminated | kOutputAborted)) return DRV_SYSTEM;
  return 0;
}

int AddOutput(CoreHandle* h, const char* bytes, std::size_t length, bool fromPutChar, Held& held) {
  if (h->disconnected) return DRV_DISCONNECT;
  if (h->outputAbort != 0) {
    h->outputFill = 0;
    return h->outputAbort;
  }
  const bool telnet = h->connectionType == kTelnetConnection;
  while (length > 0) {
    if (!telnet) {
      if (h->outputFill == h->output.size()) {
        if (int status = SendBuffer(h, held); status != 0) return status;
      }
      const std::size_t piece = std::min(length, h->output.size() - h->outputFill);
      std::memcpy(h->output.data() + h->outputFill, bytes, piece);
      h->outputFill += piece;
      bytes += piece;
      length -= piece;
      continue;
    }
    const char byte = *bytes++;
    --length;
    if (static_cast<unsigned char>(byte) == 0xFF && !fromPutChar) continue;
    if (h->lineEnd == 0 && byte != CR && byte != LF && h->outputFill < h->output.size()) {
      Put(h, byte);
      continue;
    }
    if (int status = MakeRoom(h, 3, held); status != 0) return status;
    PutTelnet(h, byte);
  }
  return 0;
}

int AddEnd(CoreHandle* h, Held& held) {
  if (h->disconnected) return DRV_DISCONNECT;
  if (int status = MakeRoom(h, 4, held); status != 0) return status;
  if (h->connectionType == kTelnetConnection) {
    if (h->lineEnd == 1) {
      Put(h, CR);
      Put(h, '\0');
    }
    Put(h, CR);
  }
  Put(h, LF);
  h->lineEnd = 0;
  return 0;
}

int SendOutput(CoreHandle* h, bool withPrompt, Held& held) {
  if (withPrompt && h->connectionType == kTelnetConnection && !h->prompt.empty()) {
    if (int status = MakeRoom(h, h->prompt.size(), held); status != 0) return status;
    std::memcpy(h->output.data() + h->outputFill, h->prompt.data(), h->prompt.size());
    h->outputFill += h->prompt.size();
  }
  return SendBuffer(h, held);
}

int FlushOutput(CoreHandle* h, bool withPrompt, int op, Held& held) {
  const bool ownsOutput = IsOutputOperation(op) || h->operationOwner[1] == op;
  if (!IsOutputOperation(op)) {
    if (int refusal = OutputRefusal(h->state); refusal != 0) return refusal;
  }
  // A reader borrows the output lock for the flush.
  bool borrowed = false;
  if (!ownsOutput) {
    while (h->operationOwner[1] != 0) h->changed.wait(held);
    h->operationOwner[1] = op;
    borrowed = true;
  }
  if (withPrompt) h->state &= ~kEomParsed;
  const int status = SendOutput(h, withPrompt, held);
  if (withPrompt) h->statusByte &= static_cast<std::uint8_t>(~16);
  if (borrowed) {
    h->operationOwner[1] = 0;
    h->changed.notify_all();
  }
  return status;
}

}  // namespace core
