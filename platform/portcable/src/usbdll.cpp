// usbdll.cpp - the simulated register file behind the USB transport's serial number
#include "portcable/usbdll.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

namespace {

constexpr std::size_t kSerialNumberBytes = 64;

// The register file of the one instrument, shared by every transport object.
struct RegisterFile {
  std::mutex mutex;
  std::string serialNumber;
};

RegisterFile& Registers() {
  static RegisterFile file;
  return file;
}

}  // namespace

int UsbDLL::iReadSnum(char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 1;
  RegisterFile& file = Registers();
  std::lock_guard<std::mutex> hold(file.mutex);
  const std::size_t length = std::min(file.serialNumber.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, file.serialNumber.data(), length);
  buffer[length] = '\0';
  return file.serialNumber.empty() ? 1 : 0;
}

int UsbDLL::iWriteSnum(const char* serial) {
  const std::string text = serial != nullptr ? serial : "";
  if (text.size() >= kSerialNumberBytes) return 1;
  RegisterFile& file = Registers();
  std::lock_guard<std::mutex> hold(file.mutex);
  file.serialNumber = text;
  return 0;
}
