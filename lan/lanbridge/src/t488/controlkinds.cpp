// controlkinds.cpp - the library's control kinds as d488 requests and answers
#include "bridgeprocess.h"
#include "d488.h"
#include "d488records.h"
#include "t488session.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace lanbridge {
namespace {

std::atomic<std::int16_t> rememberedT1Delay{0};

bool Interface(const T488Session* session) { return session->address == kInterfaceAddress; }

template <class Value>
Value ValueAt(const void* pointer) {
  Value value{};
  std::memcpy(&value, pointer, sizeof value);
  return value;
}

template <class Value>
void Put(void* pointer, Value value) {
  std::memcpy(pointer, &value, sizeof value);
}

// Kind 0x20000: the bytes as bus commands inside one transfer.
int SendCommands(T488Session* session, long timeoutMs, int flags, int length, const void* pointer) {
  if (pointer == nullptr || length < 0) return 5;
  D488Request request{static_cast<std::int32_t>(timeoutMs), flags, 1, 0, 0, 0};
  if (const int status = SessionRequest(session, 100, &request); status != 0) return status;
  const int moved = D488_write(session->deviceNumber, session->slot, static_cast<const char*>(pointer), length);
  if (const int status = SessionRequest(session, 101, &request); status != 0) return status;
  return moved == -1 ? 18 : request.timeoutOrStatus;
}

// Kind 0x2000d: the delay rounded up to 600, 1200 or 2200 ns, sent as code 3, 6 or 11.
int SetT1Delay(T488Session* session, long timeoutMs, int flags, std::int16_t delay) {
  int code = 11;
  std::int16_t remembered = 2200;
  if (delay <= 600) {
    code = 3;
    remembered = 600;
  } else if (delay <= 1200) {
    code = 6;
    remembered = 1200;
  }
  rememberedT1Delay.store(remembered);
  return SessionRequest(session, 113, timeoutMs, flags, code);
}

int TransactionRequest(T488Session* session, long timeoutMs, int flags, int length, void* pointer) {
  D488Request request{static_cast<std::int32_t>(timeoutMs), flags, 0, 0, LocalId(pointer), length};
  const int status = SessionRequest(session, 119, &request);
  ForgetLocalId(request.transaction);
  return status;
}

// Kinds that read or write through the pointer.
bool NeedsPointer(int kind) {
  switch (kind) {
    case 2: case 6: case 7: case 8: case 9: case 15: case 0x1001: case 0x20001: case 0x20002: case 0x20003:
    case 0x20004: case 0x2000a: case 0x2000c: case 0x2000d: return true;
    default: return false;
  }
}

}  // namespace

int Control(T488Session* session, int flags, long timeoutMs, int kind, int length, void* pointer) {
  const int waitFlag = flags & 1;
  if (pointer == nullptr && NeedsPointer(kind)) return 5;
  switch (kind) {
    case 0: return SessionRequest(session, 105, timeoutMs, waitFlag, 0);
    case 1: return SessionRequest(session, 106, timeoutMs, waitFlag, 0);
    case 2: {
      if (!Interface(session)) return 8;
      const std::int32_t value = ValueAt<std::int32_t>(pointer);
      if (value != 1 && value != -1) return 5;
      return SessionRequest(session, 106, timeoutMs, waitFlag, 0);
    }
    case 3: {
      D488Request request{static_cast<std::int32_t>(timeoutMs), waitFlag, 0, 0, 0, 0};
      const int status = SessionRequest(session, 104, &request);
      if (pointer != nullptr) Put<std::uint8_t>(pointer, status == 0 ? request.value : 0);
      return status;
    }
    case 6: Put<std::int32_t>(pointer, session->address == kLanAddress ? 6 : 1); return 0;
    case 7: Put<std::int32_t>(pointer, Interface(session) ? 1 : 2); return 0;
    case 8: {
      if (Interface(session)) return 8;
      const bool lan = session->address == kLanAddress;
      Put<std::int32_t>(pointer, lan ? -1 : session->address);
      Put<std::int32_t>(static_cast<char*>(pointer) + 4, lan ? -1 : session->secondary);
      return 0;
    }
    case 9: Put<std::int32_t>(pointer, session->configValue); return 0;
    case 10: return SessionRequest(session, 107, timeoutMs, waitFlag, 0);
    case 11: return SessionRequest(session, 108, timeoutMs, waitFlag, 0);
    case 12: return 0;
    case 15:
      Put<std::int32_t>(pointer, 13);
      Put<std::int32_t>(static_cast<char*>(pointer) + 4, 2);
      return 0;
    case 0x1001: return TransactionRequest(session, timeoutMs, waitFlag, length, pointer);
    case 0x20000: return Interface(session) ? SendCommands(session, timeoutMs, waitFlag, length, pointer) : 8;
    case 0x20001: {
      D488Request request{ValueAt<std::int16_t>(pointer), waitFlag, 0, 0, 0, 0};
      const int status = SessionRequest(session, 112, &request);
      Put<std::int16_t>(pointer, static_cast<std::int16_t>(status == 0 ? request.timeoutOrStatus : 0));
      return status;
    }
    case 0x20002: return SessionRequest(session, 110, timeoutMs, waitFlag, ValueAt<std::int16_t>(pointer) != 0);
    case 0x20003: return SessionRequest(session, 111, timeoutMs, waitFlag, ValueAt<std::int16_t>(pointer) != 0);
    case 0x20004: {
      const std::int32_t address = ValueAt<std::int32_t>(pointer);
      if (address < 0 || address > 30) return 5;
      return SessionRequest(session, 115, timeoutMs, waitFlag, address);
    }
    case 0x20005: return Interface(session) ? 22 : 8;
    case 0x20006: return Interface(session) ? 8 : 22;
    case 0x20008: return SessionRequest(session, 109, timeoutMs, waitFlag, 0);
    case 0x2000a: return SessionRequest(session, 114, timeoutMs, waitFlag, ValueAt<std::uint8_t>(pointer));
    case 0x2000c: Put<std::int16_t>(pointer, rememberedT1Delay.load()); return 0;
    case 0x2000d: return SetT1Delay(session, timeoutMs, waitFlag, ValueAt<std::int16_t>(pointer));
    default: return 8;
  }
}

}  // namespace lanbridge
