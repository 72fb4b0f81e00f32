// framegenapp.h - what the frame generator's pages share: the platform session, the data ports
// of the selected system, the two open logs, the frame settings and the frame builder
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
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

// Code words of one frame: a data byte 0 to 255, a control character 0x100 plus its code.
using FrameWords = std::vector<std::int32_t>;

constexpr std::int32_t kStart = 0x1FB;      // /S/
constexpr std::int32_t kTerminate = 0x1FD;  // /T/
constexpr std::int32_t kIdle = 0x1BC;       // /K/
constexpr std::int32_t kAlign = 0x17C;      // /A/
constexpr std::int32_t kSkip = 0x11C;       // /R/

// The size of a frame buffer: the longest frame with its check sequence.
constexpr int kFrameWords = 1528;
constexpr unsigned kShortestPayload = 46;
constexpr unsigned kLongestPayload = 1500;
constexpr int kMostFrames = 4000;
constexpr std::uint64_t kDefaultDestination = 0x0000C6555555;
constexpr std::uint64_t kBroadcast = 0xFFFFFFFFFFFF;

// Payload constant kinds.
constexpr int kAllZeros = 0;
constexpr int kAllOnes = 1;
constexpr int kAlternating = 10;
constexpr int kPayloadFile = 0xFFFF;

// The PRBS shift register of the payload.
struct PrbsGenerator {
  int leadBits = 0;          // output bits still forced to 0 after a restart
  std::uint32_t taps = 0;    // a 0 bit marks a bit the feedback inverts
  std::uint32_t start = 0;   // the register after a restart
  std::uint32_t shift = 0;   // the register
  std::uint32_t startCopy = 0;
};

class CFramegenApp {
public:
  // The title of the program's message boxes.
  static constexpr char kTitle[] = "10G Ethernet Tool";

  CFramegenApp() = default;
  // Closes the session and both logs.
  ~CFramegenApp();
  CFramegenApp(const CFramegenApp&) = delete;
  CFramegenApp& operator=(const CFramegenApp&) = delete;

  // Shows the main sheet until it is closed; false: the program ends then.
  bool InitInstance();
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

  // The frame builder. A new zeroed frame buffer of kFrameWords words: /S/, preamble, delimiter,
  // the two addresses, the length field and the payload; length becomes 22 + the data length.
  // first restarts the PRBS and the payload file.
  FrameWords BuildFrame(bool first, int& length);
  // count payload words by the payload kind.
  void FillPayload(std::int32_t* out, bool first, int count);
  // count PRBS bytes, complemented unless asGenerated; restart sets the generator up for order.
  void PrbsFill(std::int32_t* out, int count, int order, bool asGenerated, bool restart);
  // Eight steps of the generator, the first giving bit 7.
  int PrbsNextByte();
  // The next count bytes of the file from the kept position (0 with rewind); zeros past its end
  // or without it.
  void ReadPayloadFile(std::int32_t* out, int count, const std::string& path, bool rewind);
  static void RepeatByte(std::int32_t* out, int count, int value);
  // Six address bytes from the text's first 12 hexadecimal digits ("-" skipped, other
  // characters "0", missing digits "0").
  static void MacTextToBytes(const std::string& text, unsigned char bytes[6]);
  // Checks an address text: hexadecimal digits and "-" only. On success the display text
  // (six groups of two digits, missing ones "00" at the end) and its value; false changes nothing.
  static bool NormalizeMacText(const std::string& text, std::string& display, std::uint64_t& value);
  // 0 unicast, 1 multicast (the group bit), 2 broadcast on the destination value; the
  // destination text follows the value.
  void ApplyAddressKind(int kind);
  static std::string MacValueToText(std::uint64_t value);

  // Generation settings.
  unsigned dataLength = kLongestPayload;
  std::string destinationText = "00-00-C6-55-55-55";
  std::string sourceText = "00-00-C6-AA-AA-AA";
  std::uint64_t destinationValue = kDefaultDestination;
  std::uint64_t sourceValue = 0x0000C6AAAAAA;
  int payloadOrder = 0;  // 0 a constant or the file, else the PRBS order
  int payloadKind = kAllZeros;
  int prbsAsGenerated = 0;  // 0: the PRBS bytes complemented
  std::string payloadPath;
  int frameCount = 1;
  PrbsGenerator prbs;
  long payloadPosition = 0;
  // The output last chosen, read by post processing.
  bool output10G = true;
  bool outputXaui = false;
};
