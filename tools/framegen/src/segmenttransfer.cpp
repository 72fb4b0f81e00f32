// segmenttransfer.cpp - segments made, filled lane by lane and read back through the platform API
#include "framegen/segmenttransfer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "framegen/apierror.h"
#include "framegen/framegenapp.h"
#include "rigapi/qx38655.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Packs bits, given by a function of the bit's index, into hexadecimal bytes.
template <class BitAt>
std::string PackHex(int bits, BitAt bitAt) {
  std::string hex;
  for (int start = 0; start < bits; start += 8) {
    unsigned byte = 0;
    for (int bit = 0; bit < 8; ++bit) byte = (byte << 1) | (start + bit < bits && bitAt(start + bit) ? 1u : 0u);
    hex += kHexDigits[byte >> 4];
    hex += kHexDigits[byte & 0xF];
  }
  return hex;
}

// Adds the traces on the first call and room for the bits after the segment's last vector; the
// vector at which the new bits start.
std::int32_t AppendVectors(std::int32_t session, std::int32_t handle, int traces, int bits, bool first,
                           std::int32_t& start) {
  if (first) {
    if (const std::int32_t status = qx38655_segmentInsert(session, handle, 0, "TRAC", "AFT", traces)) return status;
  }
  if (const std::int32_t status = qx38655_segmentLength_Q(session, handle, &start)) return status;
  return qx38655_segmentInsert(session, handle, start < 1 ? 0 : start - 1, "VECT", "AFT", bits);
}

// The states one hexadecimal digit of a lane stands for.
std::string_view Nibble(int digit, bool twoBitStates) {
  static constexpr const char* kBinary[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                              "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
  static constexpr const char* kFourStates[16] = {"00", "0K", "01", "0R", "K0", "KK", "K1", "KR",
                                                  "10", "1K", "11", "1R", "R0", "RK", "R1", "RR"};
  return twoBitStates ? kFourStates[digit] : kBinary[digit];
}

// The most hexadecimal digits one query of a lane asks for: the platform hands back no more than
// 5000 characters of text, so a longer lane is read in parts.
constexpr int kDigitsPerQuery = 4096;

int DigitValue(char c) { return c >= 'A' && c <= 'F' ? c - 'A' + 10 : c - '0'; }

}  // namespace

std::int32_t CreateSegment(std::int32_t session, const std::string& name, const char* coding, std::int32_t& handle,
                           bool& created) {
  created = false;
  char exists[16] = "";
  std::int32_t status = qx38655_segmentExists_Q(session, name.c_str(), sizeof exists, exists);
  if (status == 0 && std::strncmp(exists, "TRUE", 4) == 0) status = qx38655_segmentDelete(session, name.c_str());
  if (status != 0) return status;
  if ((status = qx38655_segmentCreate(session, name.c_str(), "MEM", &handle)) != 0) return status;
  status = qx38655_segmentSetText(session, handle, coding);
  created = true;
  return status;
}

std::int32_t DownloadXaui(std::int32_t session, const XauiBitLanes& lanes, int bits, std::int32_t handle,
                          bool first) {
  std::int32_t start = 0;
  std::int32_t status = AppendVectors(session, handle, 4, bits, first, start);
  for (std::int32_t lane = 0; lane < 4 && status == 0; ++lane)
    status = qx38655_segmentDataWrite(session, handle, lane, start, lane, start + bits - 1,
                                      BitCharsToHex(lanes[std::size_t(lane)], bits).c_str());
  return status;
}

std::int32_t DownloadSerial(std::int32_t session, const unsigned char* buffer, int bits, std::int32_t handle,
                            bool first) {
  std::int32_t start = 0;
  std::int32_t status = AppendVectors(session, handle, 1, bits, first, start);
  if (status != 0) return status;
  status = qx38655_segmentDataWrite(session, handle, 0, start, 0, start + bits - 1, BitsToHex(buffer, bits).c_str());
  if (status != 0) qx38655_segmentClose(session, handle);
  return status;
}

std::string BitsToHex(const unsigned char* buffer, int bits) {
  return PackHex(bits, [buffer](int bit) { return (buffer[bit / 8] >> (7 - bit % 8)) & 1; });
}

std::string BitCharsToHex(const std::int32_t* lane, int bits) {
  return PackHex(bits, [lane](int bit) { return lane[bit] == '1'; });
}

std::vector<PortEntry>* OpenCaptureSegments(CFramegenApp& app, winlite::HWND owner) {
  for (std::size_t index = 0; index < app.ports.size(); ++index) {
    const bool inUse = (app.tenGAvailable && int(index) == app.tenGPort) ||
                       (app.xauiAvailable && int(index) == app.xauiPort);
    if (!inUse) continue;
    PortEntry& entry = app.ports[index];
    char name[64];
    std::snprintf(name, sizeof name, "%s/%s.%d", "Analyzer", "Capture", int(entry.port));
    char exists[16] = "";
    if (qx38655_segmentExists_Q(app.session, name, sizeof exists, exists) != 0 || std::strcmp(exists, "TRUE") != 0)
      return nullptr;
    std::int32_t status = qx38655_segmentOpen(app.session, name, &entry.segment);
    if (status != 0) {
      ReportApiError(app.session, status, "qx38655_segmentOpen", owner);
      return nullptr;
    }
    status = qx38655_segmentInfo_Q(app.session, entry.segment, sizeof entry.stateSet, entry.stateSet);
    if (status == 0) status = qx38655_segmentLength_Q(app.session, entry.segment, &entry.length);
    if (status == 0) status = qx38655_segmentInfo2_Q(app.session, entry.segment, &entry.kind);
    if (status != 0) {
      ReportApiError(app.session, status, "qx38655_SegmentInfo", owner);
      return nullptr;
    }
  }
  return &app.ports;
}

std::int32_t ReadLaneText(std::int32_t session, int lane, char* output, int count, const char* stateSet,
                          std::int32_t handle) {
  if (!output) return 0;
  output[0] = '\0';
  if (count <= 0) return 1;
  const bool twoBitStates = stateSet && std::strcmp(stateSet, "0K1R") == 0;
  const int statesPerDigit = twoBitStates ? 2 : 4;
  const int perQuery = kDigitsPerQuery * statesPerDigit;
  std::vector<char> answer;
  try {
    answer.resize(std::size_t(std::min(count, perQuery) / statesPerDigit + 3));
  } catch (const std::bad_alloc&) {
    return count;
  }
  int written = 0;
  for (int first = 0; first < count; first += perQuery) {
    const int end = std::min(count, first + perQuery);
    const std::int32_t status =
        qx38655_segmentData_Q(session, handle, lane, first, lane, end - 1, std::int32_t(answer.size()), answer.data());
    // A longer answer than the part asks for is cut to the buffer: what it holds is still read.
    if (status != 0 && status != QX38655_BUFFER_TOO_SMALL) return status;
    for (const char* digit = answer.data(); *digit && written < end; ++digit) {
      const int value = DigitValue(*digit);
      if (value < 0 || value > 15) break;
      for (const char state : Nibble(value, twoBitStates)) {
        if (written == end) break;
        output[written++] = state;
      }
    }
    // A short answer ends the lane there.
    if (written < end) break;
  }
  output[written] = '\0';
  return written + 1;
}
