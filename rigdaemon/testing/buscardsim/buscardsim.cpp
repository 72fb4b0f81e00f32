// buscardsim.cpp - a stand-in for the GPIB card library: one card link that carries no bytes
// but keeps its bus address, for the tests of the server's GPIB card transport
#include "inetos/drivercodes.h"

#include <condition_variable>
#include <mutex>

struct ZarvMemOps;

namespace {

// The link reads nothing until it is ended; its bus address is read and set through the driver
// status and control requests, as the card's driver has them.
struct CardLink : DriverHandle {
  std::mutex lock;
  std::condition_variable ended;
  bool hungUp = false;
  std::intptr_t address = 0;
};

CardLink& Of(DriverHandle* handle) { return *static_cast<CardLink*>(handle); }

int GetChar(DriverHandle* handle) {
  CardLink& card = Of(handle);
  std::unique_lock<std::mutex> hold(card.lock);
  card.ended.wait(hold, [&card] { return card.hungUp; });
  return LEX_EOF;
}

int Control(DriverHandle* handle, DriverRequest* request) {
  CardLink& card = Of(handle);
  std::lock_guard<std::mutex> hold(card.lock);
  if (request->item == ioc_set_address) card.address = request->value;
  if (request->item == ioc_eof_terminate) {
    card.hungUp = true;
    card.ended.notify_all();
  }
  return 0;
}

int Status(DriverHandle* handle, DriverRequest* request) {
  CardLink& card = Of(handle);
  std::lock_guard<std::mutex> hold(card.lock);
  request->value = request->item == ios_get_address ? card.address : 0;
  return 0;
}

int Close(DriverHandle* handle) {
  delete &Of(handle);
  return 0;
}

DriverHandle* NoOpen() { return nullptr; }
void NoUnget(DriverHandle*) {}
long NoBlock(DriverHandle*, char*, long) { return 0; }
void NoChar(DriverHandle*, int) {}
void NoPut(DriverHandle*, const char*, long) {}
void NoCall(DriverHandle*, void (*routine)(void*), void* argument) { routine(argument); }
void NoWait(DriverHandle*) {}
void NoBits(DriverHandle*, int) {}
int NoByte(DriverHandle*) { return 0; }

const DriverEntryTable kTable = {
    NoOpen, Close,   GetChar, NoUnget, NoBlock, NoChar, NoPut,  NoPut,  NoCall,
    NoWait, Control, Status,  NoBits,  NoBits,  NoByte, NoBits, NoByte,
};

}  // namespace

extern "C" DriverHandle* gpib_open_pci(int, int busAddress, int, int, ZarvMemOps*, int* status) {
  auto* card = new CardLink;
  card->getChar = GetChar;
  card->table = &kTable;
  card->address = busAddress;
  if (status != nullptr) *status = 0;
  return card;
}
