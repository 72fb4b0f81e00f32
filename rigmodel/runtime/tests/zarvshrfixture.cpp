// zarvshrfixture.cpp - the status descriptor, holder and memory stream of the queue tests
#include "zarvshrfixture.h"

#include <cstring>

namespace {

int ShrFixtureRevision(const ZarvShrDescriptor* self) {
  const auto* owner = reinterpret_cast<const ShrTestDescriptor*>(reinterpret_cast<const char*>(self) -
                                                                 offsetof(ShrTestDescriptor, descriptor));
  return owner->revisionNumber;
}

ShrTestHolder* HolderOf(ZarvStatusHolder* self) { return reinterpret_cast<ShrTestHolder*>(self); }

void HolderSet(ZarvStatusHolder* self, uint8_t mask) {
  HolderOf(self)->setCalls.push_back(mask);
  HolderOf(self)->statusByte |= mask;
}
void HolderClear(ZarvStatusHolder* self, uint8_t mask) {
  HolderOf(self)->clearCalls.push_back(mask);
  HolderOf(self)->statusByte &= static_cast<uint8_t>(~mask);
}
uint8_t HolderRead(ZarvStatusHolder* self) { return HolderOf(self)->statusByte; }
void HolderSetEnable(ZarvStatusHolder* self, uint8_t mask) { HolderOf(self)->serviceRequestEnable = mask; }
uint8_t HolderGetEnable(ZarvStatusHolder* self) { return HolderOf(self)->serviceRequestEnable; }

const ZarvStatusHolderOps kShrFixtureHolderOps = {{}, HolderSet, HolderClear, HolderRead, HolderSetEnable, HolderGetEnable};

ShrMemoryStream* StreamOf(ZarvStream* self) { return reinterpret_cast<ShrMemoryStream*>(self); }

void StreamPut(ShrMemoryStream* stream, const void* data, uint32_t length) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  stream->bytes.insert(stream->bytes.end(), bytes, bytes + length);
}
bool StreamTake(ShrMemoryStream* stream, void* data, uint32_t length) {
  if (stream->readPosition + length > stream->bytes.size()) {
    stream->failure = -1;
    std::memset(data, 0, length);
    return false;
  }
  std::memcpy(data, stream->bytes.data() + stream->readPosition, length);
  stream->readPosition += length;
  return true;
}

int16_t StreamWriteRaw(ZarvStream* self, const void* bytes, uint32_t length) {
  StreamPut(StreamOf(self), bytes, length);
  return 0;
}
int16_t StreamWriteCounted(ZarvStream* self, const void* bytes, uint32_t length) {
  StreamPut(StreamOf(self), &length, 4);
  StreamPut(StreamOf(self), bytes, length);
  return 0;
}
int16_t StreamWrite16(ZarvStream* self, uint16_t value) { return StreamWriteRaw(self, &value, 2); }
int16_t StreamWrite32(ZarvStream* self, uint32_t value) { return StreamWriteRaw(self, &value, 4); }
uint32_t StreamCountedLength(ZarvStream* self) {
  ShrMemoryStream* stream = StreamOf(self);
  uint32_t length = 0;
  if (stream->readPosition + 4 <= stream->bytes.size()) std::memcpy(&length, stream->bytes.data() + stream->readPosition, 4);
  return length;
}
int16_t StreamReadCounted(ZarvStream* self, void* buffer) {
  uint32_t length = 0;
  StreamTake(StreamOf(self), &length, 4);
  return StreamTake(StreamOf(self), buffer, length) ? 0 : -1;
}
int16_t StreamReadRaw(ZarvStream* self, void* buffer, uint32_t length) { return StreamTake(StreamOf(self), buffer, length) ? 0 : -1; }
uint16_t StreamRead16(ZarvStream* self) {
  uint16_t value = 0;
  StreamTake(StreamOf(self), &value, 2);
  return value;
}
uint32_t StreamRead32(ZarvStream* self) {
  uint32_t value = 0;
  StreamTake(StreamOf(self), &value, 4);
  return value;
}
void StreamReset(ZarvStream* self) {
  StreamOf(self)->bytes.clear();
  StreamOf(self)->readPosition = 0;
  StreamOf(self)->failure = 0;
}
uint32_t StreamSize(ZarvStream* self) { return static_cast<uint32_t>(StreamOf(self)->bytes.size()); }
int16_t StreamStatus(ZarvStream* self) { return StreamOf(self)->failure; }
int16_t StreamBeginRecord(ZarvStream* self) {
  ShrMemoryStream* stream = StreamOf(self);
  // A stream being read has consumed the record's tag and length; one being written has not.
  stream->recordStart = stream->readPosition > 0 ? stream->readPosition : stream->bytes.size();
  return 0;
}
int16_t StreamEndRecord(ZarvStream* self) {
  ShrMemoryStream* stream = StreamOf(self);
  return StreamWrite32(self, static_cast<uint32_t>(stream->bytes.size() - stream->recordStart));
}
int16_t StreamRecordCheck(ZarvStream* self) {
  ShrMemoryStream* stream = StreamOf(self);
  const auto consumed = static_cast<uint32_t>(stream->readPosition - stream->recordStart);
  return StreamRead32(self) == consumed ? 0 : 1;
}

void InitEntry(ZarvShrEventEntry& entry, uint16_t kind, int16_t number, const char* message, uint32_t id = 0) {
  entry = ZarvShrEventEntry{nullptr, kind, {0, nullptr}, number, message, id};
}
void InitBitEntry(ZarvShrEventEntry& entry, uint16_t kind, uint16_t bit, const ZarvShrRegisterDef* reg) {
  entry = ZarvShrEventEntry{nullptr, kind, {bit, reg}, 0, nullptr, 0};
}

}  // namespace

ShrTestDescriptor::ShrTestDescriptor(int16_t queueSize, uint32_t maxDetail, uint32_t ringSize, int revision)
    : revisionNumber(revision) {
  statusByte = {0, 0, nullptr, -1, 0, 0};
  eventStatus = {0xFFFF, 0, &statusByte, 5, 1, 0};
  operation = {0xFFFF, 0, &statusByte, 7, 2, 0};
  questionable = {0xFFFF, 0, &statusByte, 3, 3, 0};
  registers[0] = &statusByte;
  registers[1] = &eventStatus;
  registers[2] = &operation;
  registers[3] = &questionable;
  InitEntry(undefinedHeader, kZarvShrQueueText, -113, "Undefined header");
  InitBitEntry(setOperation, kZarvShrSetCondition, 0, &operation);
  InitBitEntry(clearOperation, kZarvShrClearCondition, 0, &operation);
  InitEntry(deviceError, kZarvShrQueueText, 100, "Device error");
  InitEntry(deviceErrorBare, kZarvShrQueueTextBare, 100, "Device error");
  InitEntry(catalogError, kZarvShrQueueCatalog, -200, nullptr, 7);
  InitBitEntry(questionableEvent, kZarvShrSetEvent, 1, &questionable);
  const int16_t codeNumbers[] = {-113, 10, 11, 20, 21, 30, 40};
  const ZarvShrEventEntry* firsts[] = {&undefinedHeader, &setOperation, &clearOperation, &deviceError, &deviceErrorBare,
                                       &catalogError, &questionableEvent};
  for (int i = 0; i < 7; ++i) {
    codes[i] = {codeNumbers[i], firsts[i]};
    codeTable[i] = &codes[i];
  }
  descriptor = ZarvShrDescriptor{ShrFixtureRevision, 7, codeTable, maxDetail, ringSize, queueSize, 4, registers,
                                 &statusByte, &eventStatus, 1};
}

ShrTestHolder::ShrTestHolder() { holder.ops = &kShrFixtureHolderOps; }

ShrMemoryStream::ShrMemoryStream() {
  stream = ZarvStream{StreamWriteCounted, StreamWriteRaw, StreamWrite16, StreamWrite32, StreamCountedLength,
                      StreamReadCounted,  StreamReadRaw,  StreamRead16,  StreamRead32,  StreamReset,
                      StreamSize,         StreamStatus,   StreamEndRecord, StreamRecordCheck, StreamBeginRecord};
}

void ZarvShrTest::SetUp() {
  table = ZarvMemOpsNew("ramHandle", 0, 0, 0);
  MakeQueue(standard);
}

void ZarvShrTest::TearDown() {
  if (queue != nullptr) queue->base.destroy(queue);
  table->destroy(table);
}

void ZarvShrTest::MakeQueue(ShrTestDescriptor& descriptor) {
  if (queue != nullptr) queue->base.destroy(queue);
  queue = ZarvShrCreate(table, &descriptor.descriptor);
  ASSERT_NE(queue, nullptr);
}

std::string ZarvShrTest::ReadOne(int16_t* number, int16_t size, int16_t* code) {
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 1, 'x');
  int16_t ignored = 0;
  EXPECT_EQ(queue->readErrorWithCode(queue, size, number != nullptr ? number : &ignored, buffer.data(), code), kZarvOk);
  return size > 0 ? std::string(buffer.data()) : std::string();
}
