// zarvshr.h - the shared event and error queue: status registers, status byte and error/event queue
#pragma once

#include "zarvrt/zarvcommon.h"

struct ZarvMemOps;
struct ZarvOsMutex;

// A register of the status tree, as the user's descriptor defines it.
struct ZarvShrRegisterDef {
  uint16_t positiveFilter;
  uint16_t negativeFilter;
  const ZarvShrRegisterDef* parent;  // null for the status byte
  int16_t parentBit;                 // -1: none
  int16_t index;                     // place in the descriptor's register table
  uint16_t enable;
};

struct ZarvShrBitRef {
  uint16_t bit;
  const ZarvShrRegisterDef* reg;
};

enum ZarvShrActionKind : uint16_t {
  kZarvShrSetEvent = 0,         // bit: set the event bit directly
  kZarvShrSetCondition = 1,     // bit
  kZarvShrClearCondition = 2,   // bit
  kZarvShrQueueText = 3,        // number, message: queue with the reporter's detail
  kZarvShrNothing = 4,
  kZarvShrQueueTextBare = 5,    // number, message: queue without detail
  kZarvShrQueueCatalog = 6,     // number, messageId: message from the catalogue, with detail
  kZarvShrQueueCatalogBare = 7  // number, messageId: the same without detail
};

// One action of a code; the actions of a code run in chain order.
struct ZarvShrEventEntry {
  const ZarvShrEventEntry* next;
  uint16_t kind;
  ZarvShrBitRef bit;
  int16_t number;
  const char* message;
  uint32_t messageId;
};

struct ZarvShrCodeDef {
  int16_t code;
  const ZarvShrEventEntry* first;
};

// The constant status descriptor that a queue is made from; it outlives every queue.
struct ZarvShrDescriptor {
  int (*revision)(const ZarvShrDescriptor* self);
  int16_t codeCount;
  const ZarvShrCodeDef* const* codes;  // ascending by code
  uint32_t maxDetailLength;
  uint32_t ringSize;
  int16_t queueSize;
  int16_t registerCount;
  const ZarvShrRegisterDef* const* registers;  // in index order
  const ZarvShrRegisterDef* statusByte;
  const ZarvShrRegisterDef* eventStatus;
  uint8_t queueSummary;  // non-zero: bit 2 of the status byte tells that the queue is not empty
};

// The status-byte holder (the client's stream); the queue uses the five entries after twelve others.
struct ZarvStatusHolder;
struct ZarvStatusHolderOps {
  void* unused[12];
  void (*setStatusBits)(ZarvStatusHolder* self, uint8_t mask);
  void (*clearStatusBits)(ZarvStatusHolder* self, uint8_t mask);
  uint8_t (*readStatusByte)(ZarvStatusHolder* self);
  void (*setServiceRequestEnable)(ZarvStatusHolder* self, uint8_t mask);
  uint8_t (*getServiceRequestEnable)(ZarvStatusHolder* self);
};
struct ZarvStatusHolder {
  void* first;
  const ZarvStatusHolderOps* ops;
};

// The message catalogue: its eighth entry answers the format of a message identifier; args is
// null when the text is read rather than reported.
struct ZarvMessageCatalog {
  void* entries[7];
  const char* (*messageText)(ZarvMessageCatalog* self, uint32_t messageId, va_list* args);
};

// A state stream for saving and restoring; statuses are 0 while healthy.
struct ZarvStream {
  int16_t (*writeCounted)(ZarvStream* self, const void* bytes, uint32_t length);
  int16_t (*writeRaw)(ZarvStream* self, const void* bytes, uint32_t length);
  int16_t (*write16)(ZarvStream* self, uint16_t value);
  int16_t (*write32)(ZarvStream* self, uint32_t value);
  uint32_t (*countedLength)(ZarvStream* self);
  int16_t (*readCounted)(ZarvStream* self, void* buffer);
  int16_t (*readRaw)(ZarvStream* self, void* buffer, uint32_t length);
  uint16_t (*read16)(ZarvStream* self);
  uint32_t (*read32)(ZarvStream* self);
  void (*reset)(ZarvStream* self);
  uint32_t (*size)(ZarvStream* self);
  int16_t (*status)(ZarvStream* self);
  int16_t (*endRecord)(ZarvStream* self);
  int16_t (*recordCheck)(ZarvStream* self);
  int16_t (*beginRecord)(ZarvStream* self);
};

struct ZarvShr;
using ZarvShrNotify = void (*)(ZarvShr* queue, int16_t number, void* userData);

constexpr uint32_t kZarvShrSaveRegisters = 1;
constexpr uint32_t kZarvShrSaveQueue = 2;
constexpr uint32_t kZarvShrSaveStatusByte = 4;

struct ZarvShrSlot {
  const ZarvShrEventEntry* entry;
  int16_t code;
  int16_t detailState;  // 0 none, 1 in one piece, 2 wrapped round the ring end, 3 no room
};

struct ZarvShrRegisterState {
  uint16_t condition;
  uint16_t positiveFilter;
  uint16_t negativeFilter;
  uint16_t enable;
  uint16_t event;
  const ZarvShrRegisterDef* def;
};

// The status reporting of one client (IEEE 488.2 and SCPI). Entries 1 to 11 are the report
// handler prefix, so a happening reporter can forward to it.
//   ZarvShr* queue = ZarvShrCreate(table, &descriptor);
//   queue->attach(queue, "stream", holder);
//   queue->base.report(queue, code);
//   queue->readError(queue, sizeof text, &number, text);
struct ZarvShr {
  ZarvReportHandler base;
  const char* (*codeText)(ZarvShr* self, int16_t code);
  int16_t (*codeNumber)(ZarvShr* self, int16_t code);
  bool (*isCommandError)(ZarvShr* self, int16_t code);
  bool (*isBandCode)(ZarvShr* self, int16_t code);
  int16_t (*readErrorWithCode)(ZarvShr* self, int16_t size, int16_t* number, char* buffer, int16_t* code);
  int16_t (*readError)(ZarvShr* self, int16_t size, int16_t* number, char* buffer);
  int16_t (*conditionOfCode)(ZarvShr* self, int16_t code, int* flag);
  int16_t (*setEnable)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t mask);
  int16_t (*getEnable)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask);
  int16_t (*clearStatus)(ZarvShr* self);
  int16_t (*getCondition)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask);
  int16_t (*readEvent)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask);
  int16_t (*setPositiveFilter)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t mask);
  int16_t (*getPositiveFilter)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask);
  int16_t (*setNegativeFilter)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t mask);
  int16_t (*getNegativeFilter)(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask);
  int16_t (*attach)(ZarvShr* self, const char* name, void* object);
  void* (*attached)(ZarvShr* self, const char* name);
  int16_t (*setNotify)(ZarvShr* self, const char* name, ZarvShrNotify function, void* userData);
  ZarvShrNotify (*getNotify)(ZarvShr* self, const char* name, void** userData);
  int16_t (*errorCount)(ZarvShr* self, int16_t* count);
  int16_t (*saveState)(ZarvShr* self, ZarvStream* target, ZarvStream* scratch, uint32_t flags);
  int16_t (*restoreState)(ZarvShr* self, ZarvStream* source, uint32_t flags);
  ZarvReservedFn reservedEnd[6];

  ZarvMemOps* table;
  ZarvMessageCatalog* catalog;
  ZarvStatusHolder* holder;
  void* notifyData;
  ZarvShrNotify notify;

  int16_t writeIndex;
  int16_t readIndex;
  int16_t slotCount;

  char* text;       // scratch of maxDetailLength + 1 bytes, then the ring; null: no details kept
  char* ringStart;
  char* ringEnd;    // last usable byte; the byte after it stays zero
  char* ringRead;
  char* ringWrite;
  bool ringEmpty;

  ZarvShrSlot* slots;
  const ZarvShrDescriptor* descriptor;
  ZarvShrRegisterState* registers;
  ZarvOsMutex* lock;
};

// A queue made from the descriptor, or null (a null argument, a descriptor revision outside
// 300..399, no memory).
ZarvShr* ZarvShrCreate(ZarvMemOps* table, const ZarvShrDescriptor* descriptor);
