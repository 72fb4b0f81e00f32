// usbdll.cpp - the simulated register file behind the instrument's USB transport
#include "portcable/usbdll.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "portcable/usbsimulation.h"

namespace {

// The count includes the terminating NUL, so 63 characters are the longest serial number accepted
// and 64 are refused.
constexpr std::size_t kSerialNumberBytes = 64;
// The limit is exclusive: 0xFFFFFF is the last address accepted, and 0x1000000 is refused.
constexpr unsigned long kA24Limit = 1ul << 24;

// The register file of the one instrument, shared by every transport object.
struct RegisterFile {
  // Guards all the fields below. It is not recursive, so ReadText and WriteText leave locking to
  // their callers; locking inside them would lock the same mutex twice on one thread.
  std::mutex mutex;
  std::string serialNumber;
  std::string backupSerialNumber;
  // Keyed by module and address. Values are stored masked to 32 bits, and a key that was never
  // written reads as 0.
  std::map<std::pair<int, unsigned long>, unsigned long> registers;
  std::map<std::pair<int, unsigned long>, std::vector<unsigned char>> complex;
  // A separate space with no module number and no 24-bit limit; a byte written here does not show
  // up in registers.
  std::map<unsigned long, unsigned char> bytes;
  int faultEvery = 0;
  unsigned char faultMask = 0;
  // Gets one entry per accepted iUSBWriteByte call, whatever its length, including the calls made
  // through iWriteRegister.
  std::vector<unsigned char> writeHeads;
};

// The function-local static is built on first use, and the language makes that construction happen
// once even when threads race for it.
RegisterFile& Registers() {
  static RegisterFile file;
  return file;
}

// Empty text gives status 1, yet the buffer still becomes "". A text that is cut gives 0:
// "DE41200123" read into 5 bytes yields "DE41".
int ReadText(const std::string& text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 1;
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return text.empty() ? 1 : 0;
}

// A null pointer counts as empty text and so clears the stored serial number. A text that is too
// long leaves the old one in place.
int WriteText(std::string& stored, const char* serial) {
  const std::string text = serial != nullptr ? serial : "";
  if (text.size() >= kSerialNumberBytes) return 1;
  stored = text;
  return 0;
}

bool Addressable(int module, unsigned long address) {
  return module >= 1 && address < kA24Limit;
}

int WriteBits(int module, unsigned long address, unsigned long bits) {
  if (!Addressable(module, address)) return 1;
  RegisterFile& file = Registers();
  std::lock_guard<std::mutex> hold(file.mutex);
  // unsigned long may be 64 bits wide, where -5 arrives with its upper half set; the mask keeps
  // 0xFFFFFFFB.
  file.registers[{module, address}] = bits & 0xFFFFFFFFul;
  return 0;
}

// A refused address leaves bits untouched. The lookup uses find, so reading an unwritten register
// gives 0 without adding an entry.
int ReadBits(int module, unsigned long address, unsigned long& bits) {
  if (!Addressable(module, address)) return 1;
  RegisterFile& file = Registers();
  std::lock_guard<std::mutex> hold(file.mutex);
  const auto found = file.registers.find({module, address});
  bits = found != file.registers.end() ? found->second : 0;
  return 0;
}

unsigned long FloatBits(float value) {
  unsigned int bits = 0;
  // Copying the bytes keeps the float's representation where a cast would convert its value: 1.5f
  // becomes 0x3FC00000, not 1.
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

int UsbDLL::iReadSnum(char* buffer, int size) {
  std::lock_guard<std::mutex> hold(Registers().mutex);
  return ReadText(Registers().serialNumber, buffer, size);
}

int UsbDLL::iWriteSnum(const char* serial) {
  std::lock_guard<std::mutex> hold(Registers().mutex);
  return WriteText(Registers().serialNumber, serial);
}

int UsbDLL::iReadBackupSnum(char* buffer, int size) {
  std::lock_guard<std::mutex> hold(Registers().mutex);
  return ReadText(Registers().backupSerialNumber, buffer, size);
}

int UsbDLL::iWriteBackupSnum(const char* serial) {
  std::lock_guard<std::mutex> hold(Registers().mutex);
  return WriteText(Registers().backupSerialNumber, serial);
}

int UsbDLL::iWriteA24RegisterUINT(int module, unsigned long address, unsigned long value, int) {
  return WriteBits(module, address, value);
}

int UsbDLL::iWriteA24RegisterINT(int module, unsigned long address, long value, int) {
  return WriteBits(module, address, static_cast<unsigned long>(value));
}

int UsbDLL::iWriteA24RegisterFLOAT(int module, unsigned long address, float value, int) {
  return WriteBits(module, address, FloatBits(value));
}

int UsbDLL::iReadA24RegisterUINT(int module, unsigned long address, unsigned long& value, int) {
  return ReadBits(module, address, value);
}

int UsbDLL::iReadA24RegisterINT(int module, unsigned long address, long& value, int) {
  unsigned long bits = 0;
  const int result = ReadBits(module, address, bits);
  // Narrowing to 32 bits before widening restores the sign: 0xFFFFFFFB becomes -5 even where long
  // has 64 bits. A refused read delivers 0.
  value = static_cast<int>(static_cast<unsigned int>(bits));
  return result;
}

int UsbDLL::iReadA24RegisterFLOAT(int module, unsigned long address, float& value, int) {
  unsigned long bits = 0;
  const int result = ReadBits(module, address, bits);
  const unsigned int word = static_cast<unsigned int>(bits);
  std::memcpy(&value, &word, sizeof value);
  return result;
}

int UsbDLL::iSimpleRequest(int module, unsigned long address, unsigned long& value) {
  return ReadBits(module, address, value);
}

// byteLength counts bytes, not words, and may be odd. The words 0x0102 and 0x0304 with length 3
// are stored as 1, 2, 3, so words must hold (byteLength + 1) / 2 elements.
int UsbDLL::iSetComplex(int module, unsigned long address, const unsigned short* words,
                        int byteLength) {
  if (!Addressable(module, address) || words == nullptr || byteLength < 0) return 1;
  std::vector<unsigned char> data(static_cast<std::size_t>(byteLength));
  for (std::size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<unsigned char>(words[i / 2] >> (i % 2 == 0 ? 8 : 0));
  std::lock_guard<std::mutex> hold(Registers().mutex);
  Registers().complex[{module, address}] = std::move(data);
  return 0;
}

// length is the buffer's capacity on entry and the number of bytes copied on return. An address
// that was never set gives length 0 and status 0.
int UsbDLL::iRequestComplex(int module, unsigned long address, unsigned char* buffer,
                            int& length) {
  if (!Addressable(module, address) || buffer == nullptr || length < 0) return 1;
  std::lock_guard<std::mutex> hold(Registers().mutex);
  const std::vector<unsigned char>& data = Registers().complex[{module, address}];
  length = std::min(length, static_cast<int>(data.size()));
  std::copy(data.begin(), data.begin() + length, buffer);
  return 0;
}

int UsbDLL::iUSBWriteByte(unsigned long address, int length, const unsigned char* buffer) {
  if (buffer == nullptr || length <= 0) return 1;
  RegisterFile& file = Registers();
  std::lock_guard<std::mutex> hold(file.mutex);
  for (int i = 0; i < length; ++i) file.bytes[address + i] = buffer[i];
  file.writeHeads.push_back(buffer[0]);
  return 0;
}

int UsbDLL::iUSBReadByte(unsigned long address, int length, unsigned char* buffer) {
  if (buffer == nullptr || length <= 0) return 1;
  RegisterFile& file = Registers();
  std::lock_guard<std::mutex> hold(file.mutex);
  for (int i = 0; i < length; ++i) {
    const auto found = file.bytes.find(address + i);
    buffer[i] = found != file.bytes.end() ? found->second : 0;
    // The position counts from the start of each request, not from the address. With faultEvery 2,
    // indices 1 and 3 are altered; the stored bytes stay as written.
    if (file.faultEvery > 0 && (i + 1) % file.faultEvery == 0) buffer[i] ^= file.faultMask;
  }
  return 0;
}

// Stores the least significant byte at the lowest address: 0xA1B2 in 2 bytes becomes B2, then A1.
// iReadRegister assembles them in the same order.
int UsbDLL::iWriteRegister(unsigned long address, unsigned long value, int bytes) {
  if (bytes != 1 && bytes != 2 && bytes != 4) return 1;
  unsigned char data[4];
  for (int i = 0; i < bytes; ++i) data[i] = static_cast<unsigned char>(value >> (8 * i));
  return iUSBWriteByte(address, bytes, data);
}

// Goes through iUSBReadByte, so a configured fault alters register reads too. An unsupported width
// returns before value is touched.
int UsbDLL::iReadRegister(unsigned long address, unsigned long& value, int bytes) {
  if (bytes != 1 && bytes != 2 && bytes != 4) return 1;
  unsigned char data[4] = {};
  const int result = iUSBReadByte(address, bytes, data);
  value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<unsigned long>(data[i]) << (8 * i);
  return result;
}

// The simulated logic answers the XOR of its two arguments.
unsigned long UsbDLL::idbgFpgaFunc(unsigned long a, unsigned long b) { return a ^ b; }

int UsbDLL::idbgUSBTest(const unsigned long values[5], char* text, int size) {
  if (values == nullptr || text == nullptr || size <= 0) return 1;
  // snprintf cuts the text to size and still terminates it; a cut text also returns 0.
  std::snprintf(text, static_cast<std::size_t>(size), "USB test %lu %lu %lu %lu %lu passed",
                values[0], values[1], values[2], values[3], values[4]);
  return 0;
}

int UsbDLL::iInstrInfo(char* text, int size) {
  return ReadText("Simulated USB instrument link, register file in process", text, size);
}

namespace usbsimulation {

// Clears the fault settings and the write heads as well as the stored data, so one call brings
// back the initial state.
void Reset() {
  RegisterFile& file = Registers();
  std::lock_guard<std::mutex> hold(file.mutex);
  file.serialNumber.clear();
  file.backupSerialNumber.clear();
  file.registers.clear();
  file.complex.clear();
  file.bytes.clear();
  file.faultEvery = 0;
  file.faultMask = 0;
  file.writeHeads.clear();
}

// An everyNth of 0 or less switches the fault off, because iUSBReadByte tests for a positive value
// first.
void SetByteLoopFault(int everyNth, unsigned char mask) {
  std::lock_guard<std::mutex> hold(Registers().mutex);
  Registers().faultEvery = everyNth;
  Registers().faultMask = mask;
}

std::vector<unsigned char> ByteWriteHeads() {
  std::lock_guard<std::mutex> hold(Registers().mutex);
  return Registers().writeHeads;
}

}  // namespace usbsimulation
