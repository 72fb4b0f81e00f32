// referencesupply.h - the benchmarks' power supply on scpi-parser, the open-source SCPI library
#pragma once

#include <memory>
#include <string>

// SupplyApplication's 22 commands in the command table of scpi-parser's libscpi, with callbacks
// that do what SupplyApplication does; the answer text of a message, as the library writes it
// (with its line ending), collects in Output(), whose room is kept from message to message.
//
//   ReferenceSupply supply;
//   std::string message = "*IDN?";
//   supply.Run(message);  // Output(): the identity and "\r\n"
class ReferenceSupply {
public:
  ReferenceSupply();
  ~ReferenceSupply();
  ReferenceSupply(const ReferenceSupply&) = delete;
  ReferenceSupply& operator=(const ReferenceSupply&) = delete;

  // Parses and runs message from its first character, as the library's parser takes it (it may
  // write into the text); false when a command failed.
  bool Run(std::string& message);
  const std::string& Output() const;
  // The errors the library queued since it was made.
  long ErrorCount() const;

  // The library's context and the supply's state, which the command callbacks reach.
  struct Device;

private:
  std::unique_ptr<Device> device_;
};
