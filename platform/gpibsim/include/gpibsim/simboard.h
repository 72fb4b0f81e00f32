// simboard.h - the device end of a simulated GPIB bus: one board that a controller addresses
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace gpibsim {

enum class BoardStatus { Ok, Timeout, Failed };
// Why a read ended: its count was filled, the END of the last byte, or the termination character.
enum class ReadEnd { Count, End, TermChar };

struct ReadResult {
  BoardStatus status = BoardStatus::Ok;
  std::size_t count = 0;
  ReadEnd end = ReadEnd::Count;
};

class SimWire;

// The board of one interface name acting as a device. A controller in this or another process
// reaches it through a socket named after the interface (simcontroller.h). A read hands out the
// controller's bytes once its count is filled or a message has ended; bytes of an unfinished
// shorter message wait, so a device clear drops them. Calls come from one thread at a time.
//   auto board = gpibsim::SimBoard::Open("GPIB0");
//   board->SetTimeout(500);
//   gpibsim::ReadResult chunk = board->Read(buffer, sizeof buffer);
class SimBoard {
public:
  // Null when another board already holds the name or the socket cannot be made.
  static std::unique_ptr<SimBoard> Open(const std::string& interfaceName);
  // The name of the bus that an open of the interface name reaches now; programs that keep a
  // board open between sessions tell their boards apart by it.
  static std::string BusName(const std::string& interfaceName);
  ~SimBoard();
  SimBoard(const SimBoard&) = delete;
  SimBoard& operator=(const SimBoard&) = delete;

  void SetTimeout(int milliseconds);  // 0 or less: no limit
  void SetTermChar(int character);    // -1: reads end only with END
  void SetSendEnd(bool on);
  void SetAddress(int primary) { address_ = primary; }
  int Address() const { return address_; }

  ReadResult Read(char* buffer, std::size_t capacity);
  BoardStatus Write(const char* data, std::size_t count, std::size_t& written);
  // True once after each device clear the controller sent.
  bool TakeClearEvent();

private:
  explicit SimBoard(std::unique_ptr<SimWire> wire);

  std::unique_ptr<SimWire> wire_;
  int timeoutMs_ = 10000;
  int termChar_ = -1;
  bool sendEnd_ = true;
  int address_ = 0;
};

}  // namespace gpibsim
