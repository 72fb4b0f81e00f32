// simcontroller.h - the controller end of a simulated GPIB bus
#pragma once

#include <string>

namespace gpibsim {

// Talks to the board of one interface name (simboard.h), in this or another process: writes
// program messages, reads answers, clears the device and makes the board's next read or write
// fail. Connects on first use and again when the board was reopened.
//   gpibsim::SimController controller("GPIB0");
//   controller.Write("*IDN?\n");
//   std::string answer;
//   controller.ReadAnswer(answer, 2000);
class SimController {
public:
  explicit SimController(std::string interfaceName);
  ~SimController();
  SimController(const SimController&) = delete;
  SimController& operator=(const SimController&) = delete;

  // The bytes, with END on the last one when end is true. False when no board answers.
  bool Write(const std::string& bytes, bool end = true);
  // Collects answer bytes until one carries END; false when none came within the time-out.
  bool ReadAnswer(std::string& answer, int timeoutMs);
  // Clears the device: its unread input and the answer not yet read here are dropped.
  bool DeviceClear();
  bool InjectReadError();
  bool InjectWriteError();

private:
  bool Send(char type, const std::string& payload);
  bool Connect();

  std::string name_;
  int socket_ = -1;
  std::string pending_;  // received bytes not yet parsed into frames
};

}  // namespace gpibsim
