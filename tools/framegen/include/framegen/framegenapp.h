// framegenapp.h - what the frame generator's pages share: the platform session, the data ports
// of the selected system and the two open logs
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

// One data port of the selected system: six 32-bit words.
struct PortEntry {
  std::int32_t segment = 0;  // the handle of the port's open capture segment, 0 for none
  std::int32_t port = 0;     // the port's number (1-based)
  std::int32_t kind = 0;     // 4 an XAUI port, 1 a 10G port; the capture segment's width once opened
  std::int32_t length = 0;   // the capture segment's length in vectors
  char stateSet[8] = {};     // the capture segment's state set, NUL-terminated
};
static_assert(sizeof(PortEntry) == 6 * sizeof(std::int32_t));

class CFramegenApp {
public:
  // The title of the program's message boxes.
  static constexpr char kTitle[] = "10G Ethernet Tool";

  CFramegenApp() = default;
  // Closes the session and both logs.
  ~CFramegenApp();
  CFramegenApp(const CFramegenApp&) = delete;
  CFramegenApp& operator=(const CFramegenApp&) = delete;

  // Closes the session (when one is open) and forgets it.
  void CloseSession();
  // Closes the log (when it is open) and forgets it.
  static void CloseLog(std::FILE*& log);

  std::int32_t session = 0;  // 0 until a connection succeeded
  bool connected = false;    // a system list has been read
  // The data ports of the selected system: the first qualifying ones first. Empty: no system.
  std::vector<PortEntry> ports;
  int dataPorts = 0;
  bool xauiAvailable = false;
  bool tenGAvailable = false;
  int xauiPort = -1;  // the index into ports of the XAUI port in use
  int tenGPort = -1;  // the index into ports of the 10G port in use
  std::FILE* generationLog = nullptr;
  std::FILE* postProcessingLog = nullptr;
};
