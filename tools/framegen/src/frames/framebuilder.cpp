// framebuilder.cpp - one Ethernet frame as code words from the generation settings: header,
// addresses, length field and a constant, PRBS or file payload
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "framegen/framegenapp.h"

namespace {

// Indexed by the PRBS order; the feedback inverts the bits where the word has a 0.
constexpr std::uint32_t kTaps[32] = {
    0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFE4, 0x7FFFFFC9, 0x7FFFFF9F,
    0x7FFFFF39, 0x7FFFFEEF, 0x7FFFFDBF, 0x7FFFFAFF, 0x7FFFF66F, 0x7FFFE4FF, 0x7FFFCCFF, 0x7FFF9FFF,
    0x7FFF7DBE, 0x7FFE7FF9, 0x7FFDBFED, 0x7FF9FF3F, 0x7FF3FFF3, 0x7FE7FFCF, 0x7FCFFFE7, 0x7FBDFFFF,
    0x7F3FFFE7, 0x7E7FFCFF, 0x7CFFF3FF, 0x79FFFFF3, 0x73FFFFE7, 0x679FFFFF, 0x4FFF9FFF, 0x37FFFFFF};

constexpr int kAddressDigits = 12;

}  // namespace

// Each element holds one byte: start and preamble in 0 to 7, destination in 8 to 13, source in 14
// to 19, length field in 20 and 21, payload from 22. A payload of 300 bytes (0x012C) gives 0x01
// and 0x2C there and a length of 322. That length leaves out the four check bytes, which Run10G
// writes right behind it, so the vector needs room for them too.
FrameWords CFramegenApp::BuildFrame(bool first, int& length) {
  FrameWords frame(kFrameWords, 0);
  frame[0] = kStart;
  std::fill(frame.begin() + 1, frame.begin() + 7, 0x55);
  frame[7] = 0xD5;
  unsigned char destination[6];
  unsigned char source[6];
  MacTextToBytes(destinationText, destination);
  MacTextToBytes(sourceText, source);
  std::copy(destination, destination + 6, frame.begin() + 8);
  std::copy(source, source + 6, frame.begin() + 14);
  // A longer setting is cut here, so the length field, the payload and the returned length agree.
  const unsigned payload = std::min(dataLength, kLongestPayload);
  frame[20] = std::int32_t((payload >> 8) & 0xFF);
  frame[21] = std::int32_t(payload & 0xFF);
  FillPayload(frame.data() + 22, first, int(payload));
  length = 22 + int(payload);
  return frame;
}

// Order 0 selects the payload by kind, and an unknown kind keeps the zeros BuildFrame put there.
// Any other order selects a PRBS. Here first restarts the sequence or the file; without it the
// payload continues from the previous frame.
void CFramegenApp::FillPayload(std::int32_t* out, bool first, int count) {
  if (payloadOrder == 0) {
    switch (payloadKind) {
      case kAllZeros: RepeatByte(out, count, 0x00); break;
      case kAllOnes: RepeatByte(out, count, 0xFF); break;
      case kAlternating: RepeatByte(out, count, 0xAA); break;
      case kPayloadFile: ReadPayloadFile(out, count, payloadPath, first); break;
      default: break;
    }
    return;
  }
  // Orders 7 and 15 go out as generated, the others complemented; order 9 too, in generation
  // and in the expected frames alike.
  prbsAsGenerated = payloadOrder == 7 || payloadOrder == 15 ? 1 : 0;
  PrbsFill(out, count, payloadOrder, prbsAsGenerated != 0, first);
}

void CFramegenApp::PrbsFill(std::int32_t* out, int count, int order, bool asGenerated, bool restart) {
  if (restart) {
    // The clamp keeps both the shift and the table index in range. Order 7 starts at 0xFFFFFF80
    // with seven lead bits.
    const int n = std::clamp(order, 0, 31);
    prbs.start = 0xFFFFFFFFu << n;
    prbs.leadBits = n;
    prbs.taps = kTaps[n];
    prbs.shift = prbs.start;
    prbs.startCopy = prbs.start;
  }
  for (int i = 0; i < count; ++i) {
    const int byte = PrbsNextByte();
    out[i] = asGenerated ? byte : 255 - byte;
  }
}

// Bits leave from the low end of the register and fill the byte from the top. For order 7 the
// seven lead bits are 0 and the register shifts to 0xFFFFFFFF; the eighth bit is 1, so the first
// byte is 0x01 and the feedback 0x60 leaves 0xFFFFFF9F. For order 15 the lead runs into the second
// call, giving 0x00 and then 0x01.
int CFramegenApp::PrbsNextByte() {
  // With this bit set in the taps the feedback never flips bit 31, which each shift copies back
  // into place.
  prbs.taps |= 0x80000000u;
  int byte = 0;
  for (int step = 0; step < 8; ++step) {
    std::uint32_t bit = prbs.shift & 1u;
    const std::uint32_t top = prbs.shift & 0x80000000u;
    if (prbs.leadBits > 0) {
      --prbs.leadBits;
      bit = 0;
    }
    prbs.shift = (prbs.shift >> 1) | top;
    byte |= int(bit) << (7 - step);
    if (bit) prbs.shift ^= ~prbs.taps;
  }
  return byte;
}

void CFramegenApp::ReadPayloadFile(std::int32_t* out, int count, const std::string& path, bool rewind) {
  // Zeros first, so that a missing file or one that runs out leaves zeros. With 100-byte payloads
  // a file of 250 bytes fills two frames and half of the third; it does not start over until
  // rewind is set.
  RepeatByte(out, count, 0);
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  if (rewind) payloadPosition = 0;
  if (std::fseek(file, payloadPosition, SEEK_SET) == 0) {
    std::vector<unsigned char> bytes(std::size_t(std::max(count, 0)));
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    for (std::size_t i = 0; i < read; ++i) out[i] = bytes[i];
    payloadPosition += long(read);
  }
  std::fclose(file);
}

void CFramegenApp::RepeatByte(std::int32_t* out, int count, int value) { std::fill(out, out + std::max(count, 0), value); }

// Accepts any text: dashes are skipped, other non-hex characters count as 0, missing digits are 0
// and those after the twelfth are ignored. "1-2G" gives 0x12 and five zero bytes. stoul therefore
// only ever sees hex digits.
void CFramegenApp::MacTextToBytes(const std::string& text, unsigned char bytes[6]) {
  std::string digits;
  for (char c : text) {
    if (digits.size() == kAddressDigits) break;
    if (c == '-') continue;
    digits += std::isxdigit(static_cast<unsigned char>(c)) ? c : '0';
  }
  digits.resize(kAddressDigits, '0');
  for (int i = 0; i < 6; ++i) bytes[i] = static_cast<unsigned char>(std::stoul(digits.substr(std::size_t(2 * i), 2), nullptr, 16));
}

// Unlike MacTextToBytes it refuses a character that is neither hex nor a dash, leaving display and
// value untouched. "ab-c" becomes "AB-C0-00-00-00-00".
bool CFramegenApp::NormalizeMacText(const std::string& text, std::string& display, std::uint64_t& value) {
  std::string digits;
  for (char c : text) {
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    if (upper == '-') continue;
    if (!std::isxdigit(static_cast<unsigned char>(upper))) return false;
    digits += upper;
  }
  // The text shown and the value are the same twelve digits, filled up with 0 at the end, so
  // the frame (built from the text) and the destination kind (from the value) agree.
  digits.resize(kAddressDigits, '0');
  value = std::stoull(digits, nullptr, 16);
  display = MacValueToText(value);
  return true;
}

std::string CFramegenApp::MacValueToText(std::uint64_t value) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", unsigned(value >> 40 & 0xFF),
                unsigned(value >> 32 & 0xFF), unsigned(value >> 24 & 0xFF), unsigned(value >> 16 & 0xFF),
                unsigned(value >> 8 & 0xFF), unsigned(value & 0xFF));
  return text;
}

void CFramegenApp::ApplyAddressKind(int kind) {
  // Bit 40 is the lowest bit of the first address byte, which marks a group address in Ethernet.
  constexpr std::uint64_t kGroupBit = std::uint64_t(1) << 40;
  if (kind == 1) {
    destinationValue |= kGroupBit;
  } else if (kind == 2) {
    destinationValue = kBroadcast;
  } else if (destinationValue == kBroadcast) {
    // Clearing only the group bit of the broadcast address would leave FE-FF-FF-FF-FF-FF, so the
    // default address is taken instead.
    destinationValue = kDefaultDestination;
  } else {
    destinationValue &= ~kGroupBit;
  }
  destinationText = MacValueToText(destinationValue);
}
