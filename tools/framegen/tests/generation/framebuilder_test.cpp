// framebuilder_test.cpp - the frame layout, the payload kinds, the PRBS against its recurrence,
// and the address texts
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "framegen/framegenapp.h"

namespace {

// The payload of a frame built from the settings.
std::vector<int> Payload(CFramegenApp& app, bool first) {
  int length = 0;
  const FrameWords frame = app.BuildFrame(first, length);
  return {frame.begin() + 22, frame.begin() + length};
}

TEST(FrameBuilderTest, TheShortestDefaultFrame) {
  CFramegenApp app;
  app.dataLength = 46;
  int length = 0;
  const FrameWords frame = app.BuildFrame(true, length);
  EXPECT_EQ(length, 68);
  EXPECT_EQ(frame.size(), std::size_t(kFrameWords));
  const std::vector<int> header(frame.begin(), frame.begin() + 22);
  EXPECT_EQ(header, (std::vector<int>{0x1FB, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5, 0x00, 0x00, 0xC6, 0x55, 0x55,
                                      0x55, 0x00, 0x00, 0xC6, 0xAA, 0xAA, 0xAA, 0x00, 0x2E}));
  EXPECT_EQ(Payload(app, true), std::vector<int>(46, 0));
}

TEST(FrameBuilderTest, ConstantPayloads) {
  CFramegenApp app;
  app.dataLength = 46;
  for (const auto& [kind, byte] : {std::pair{kAllOnes, 0xFF}, {kAlternating, 0xAA}, {kAllZeros, 0x00}}) {
    app.payloadKind = kind;
    EXPECT_EQ(Payload(app, true), std::vector<int>(46, byte)) << kind;
  }
}

// After its n leading zeros the generator's complemented bits keep the recurrence of the order's
// polynomial, b[k] = b[k - n] ^ b[k - m].
TEST(FrameBuilderTest, ThePrbsKeepsItsRecurrence) {
  struct Order {
    int n;
    int m;
  };
  for (const Order order : {Order{7, 6}, {9, 5}, {11, 9}, {15, 14}, {23, 18}, {31, 28}}) {
    CFramegenApp app;
    app.payloadOrder = order.n;
    app.dataLength = 1500;
    std::vector<int> bits;
    for (int frame = 0; frame < 3; ++frame)
      for (int byte : Payload(app, frame == 0))
        for (int k = 7; k >= 0; --k) bits.push_back((byte >> k) & 1);
    // The generator's own bits: orders 7 and 15 go out as generated, the others complemented.
    const int complemented = order.n == 7 || order.n == 15 ? 0 : 1;
    for (int& bit : bits) bit ^= complemented;
    for (int k = 0; k < order.n; ++k) ASSERT_EQ(bits[std::size_t(k)], 0) << order.n;
    std::vector<int> b(bits.begin() + order.n, bits.end());
    for (int& bit : b) bit ^= 1;
    for (std::size_t k = std::size_t(order.n); k < b.size(); ++k)
      ASSERT_EQ(b[k], b[k - std::size_t(order.n)] ^ b[k - std::size_t(order.m)]) << order.n << " bit " << k;
  }
}

TEST(FrameBuilderTest, PrbsStartsAndRunsOnAcrossFrames) {
  CFramegenApp app;
  app.dataLength = 46;
  app.payloadOrder = 7;
  const std::vector<int> first = Payload(app, true);
  EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 4), (std::vector<int>{0x01, 0xFB, 0xE7, 0xAE}));
  EXPECT_NE(Payload(app, false), first);
  EXPECT_EQ(Payload(app, true), first);
  app.payloadOrder = 5;
  EXPECT_EQ(Payload(app, true).front(), 0xFB);
}

// Order 9 goes out complemented, whatever order was chosen before it.
TEST(FrameBuilderTest, PrbsNineIsComplementedAfterEveryOtherOrder) {
  CFramegenApp fresh;
  fresh.dataLength = 46;
  fresh.payloadOrder = 9;
  const std::vector<int> alone = Payload(fresh, true);
  EXPECT_EQ(fresh.prbsAsGenerated, 0);
  EXPECT_EQ(alone.front(), 0xFF);  // nine leading zeros, complemented
  CFramegenApp app;
  app.dataLength = 46;
  app.payloadOrder = 7;
  Payload(app, true);
  ASSERT_EQ(app.prbsAsGenerated, 1);
  app.payloadOrder = 9;
  EXPECT_EQ(Payload(app, true), alone);
}

TEST(FrameBuilderTest, APayloadFileRunsOnAcrossFramesAndEndsInZeros) {
  const auto path = std::filesystem::temp_directory_path() / ("payload_" + std::to_string(::getpid()) + ".bin");
  std::vector<char> bytes(60);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i + 1);
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  CFramegenApp app;
  app.dataLength = 46;
  app.payloadKind = kPayloadFile;
  app.payloadPath = path.string();
  const std::vector<int> first = Payload(app, true);
  EXPECT_EQ(first.front(), 1);
  EXPECT_EQ(first.back(), 46);
  const std::vector<int> second = Payload(app, false);
  EXPECT_EQ(second[13], 60);
  EXPECT_EQ(std::vector<int>(second.begin() + 14, second.end()), std::vector<int>(32, 0));
  EXPECT_EQ(Payload(app, false), std::vector<int>(46, 0));
  EXPECT_EQ(Payload(app, true), first);
  std::filesystem::remove(path);
  EXPECT_EQ(Payload(app, true), std::vector<int>(46, 0));
  app.payloadPath.clear();
  EXPECT_EQ(Payload(app, true), std::vector<int>(46, 0));
}

TEST(FrameBuilderTest, AddressTexts) {
  struct Case {
    const char* text;
    bool valid;
    const char* display;
    std::uint64_t value;
  };
  // Texts of other lengths than 12 digits: the text shown and the value are the same digits.
  for (const Case& c : {Case{"aa-bb-cc-dd-ee-ff", true, "AA-BB-CC-DD-EE-FF", 0xAABBCCDDEEFF},
                        {"AA:BB", false, "", 0},
                        {"1234", true, "12-34-00-00-00-00", 0x123400000000},
                        {"123", true, "12-30-00-00-00-00", 0x123000000000},
                        {"0102030405060708", true, "01-02-03-04-05-06", 0x010203040506}}) {
    std::string display = "kept";
    std::uint64_t value = 7;
    EXPECT_EQ(CFramegenApp::NormalizeMacText(c.text, display, value), c.valid) << c.text;
    EXPECT_EQ(display, c.valid ? c.display : "kept") << c.text;
    EXPECT_EQ(value, c.valid ? c.value : 7u) << c.text;
    if (!c.valid) continue;
    unsigned char bytes[6];
    CFramegenApp::MacTextToBytes(display, bytes);
    std::uint64_t fromBytes = 0;
    for (unsigned char byte : bytes) fromBytes = fromBytes << 8 | byte;
    EXPECT_EQ(fromBytes, value) << "the frame carries the value";
  }
}

TEST(FrameBuilderTest, AddressKinds) {
  CFramegenApp app;
  app.ApplyAddressKind(1);
  EXPECT_EQ(app.destinationText, "01-00-C6-55-55-55");
  app.ApplyAddressKind(0);
  EXPECT_EQ(app.destinationText, "00-00-C6-55-55-55");
  app.ApplyAddressKind(2);
  EXPECT_EQ(app.destinationText, "FF-FF-FF-FF-FF-FF");
  app.ApplyAddressKind(0);
  EXPECT_EQ(app.destinationText, "00-00-C6-55-55-55");
  EXPECT_EQ(app.destinationValue, kDefaultDestination);
}

}  // namespace
