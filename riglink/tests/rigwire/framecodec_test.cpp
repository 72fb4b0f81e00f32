// framecodec_test.cpp - escaping, status fields and piecewise decoding of frames
#include "rigwire/framecodec.h"
#include "rigwire/wireconstants.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Decodes the pieces one after the other; returns the text and what was left after the CR.
std::string DecodePieces(const std::vector<std::string>& pieces, std::string* leftOver,
                         bool* complete) {
  rigwire::FrameDecoder decoder;
  std::string text;
  for (const std::string& piece : pieces) {
    std::string out(piece.size(), '\0');
    std::size_t outLength = 0;
    const std::size_t used = decoder.Decode(piece.data(), piece.size(), out.data(), outLength);
    text.append(out, 0, outLength);
    if (decoder.Complete()) {
      *leftOver = piece.substr(used);
      break;
    }
  }
  *complete = decoder.Complete();
  return text;
}

TEST(FrameCodecTest, EncodingEscapesOnlyCrAndEsc) {
  struct Case {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"", ""},
      {":VYR:IDN?", ":VYR:IDN?"},
      {"A\rB\x1b", "A\x1b\rB\x1b\x1b"},
      {"\n\t\0\x80\xff"s, "\n\t\0\x80\xff"s},
      {"\r\r", "\x1b\r\x1b\r"},
  };
  for (const Case& c : cases) {
    std::string out;
    rigwire::AppendEncoded(c.text.data(), c.text.size(), out);
    EXPECT_EQ(out, c.encoded) << c.text;
  }
}

TEST(FrameCodecTest, EncodeWhileBelowNeverSplitsAnEscapedByte) {
  const std::string text = "ab\rc";
  char out[8];
  std::size_t fill = 0;
  // Two bytes fit below the limit 3; the third is a CR whose escape pair takes the piece to 4.
  std::size_t taken = rigwire::EncodeWhileBelow(text.data(), text.size(), out, fill, 3);
  EXPECT_EQ(taken, 3u);
  EXPECT_EQ(std::string(out, fill), "ab\x1b\r");
  fill = 0;
  taken += rigwire::EncodeWhileBelow(text.data() + taken, text.size() - taken, out, fill, 3);
  EXPECT_EQ(taken, text.size());
  EXPECT_EQ(std::string(out, fill), "c");
}

TEST(FrameCodecTest, LongTextEncodesAcrossChunks) {
  std::string text(10000, 'x');
  text[4095] = '\r';
  text[4096] = '\x1b';
  std::string out;
  rigwire::AppendEncoded(text.data(), text.size(), out);
  ASSERT_EQ(out.size(), text.size() + 2);
  EXPECT_EQ(out.substr(4095, 4), "\x1b\r\x1b\x1b");
}

TEST(FrameCodecTest, StatusFieldIsRightAlignedInThreeCharactersAndATab) {
  struct Case {
    int status;
    const char* field;
  } cases[] = {{0, "  0\t"}, {-5, " -5\t"}, {-19, "-19\t"}, {7, "  7\t"}, {1234, "1234\t"},
               {99, " 99\t"}, {100, "100\t"}, {-100, "-100\t"}, {INT_MIN, "-2147483648\t"}};
  for (const Case& c : cases) {
    std::string out;
    rigwire::AppendStatusField(c.status, out);
    EXPECT_EQ(out, c.field);
    EXPECT_EQ(rigwire::ParseStatusText(out.data(), out.size() - 1), c.status);
  }
}

TEST(FrameCodecTest, StatusTextWithoutNumberIsZero) {
  EXPECT_EQ(rigwire::ParseStatusText("", 0), 0);
  EXPECT_EQ(rigwire::ParseStatusText("   ", 3), 0);
  EXPECT_EQ(rigwire::ParseStatusText("  2x", 4), 2);
}

TEST(FrameCodecTest, DecodingFollowsEscapesAcrossPieces) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::string text;
    bool complete;
    std::string leftOver;
  } cases[] = {
      {"whole", {"A\x1b\rB\x1b\x1b\r"}, "A\rB\x1b", true, ""},
      {"escape at piece end", {"A\x1b", "\rB\r"}, "A\rB", true, ""},
      {"byte by byte", {"x", "\x1b", "\x1b", "y", "\r"}, "x\x1by", true, ""},
      {"bytes after the CR", {"ab\rcd\r"}, "ab", true, "cd\r"},
      {"no CR yet", {"ab", "c"}, "abc", false, ""},
      {"empty frame", {"\r"}, "", true, ""},
      {"binary", {"\0\n\x80\r"s}, "\0\n\x80"s, true, ""},
  };
  for (const Case& c : cases) {
    std::string leftOver;
    bool complete = false;
    EXPECT_EQ(DecodePieces(c.pieces, &leftOver, &complete), c.text) << c.name;
    EXPECT_EQ(complete, c.complete) << c.name;
    EXPECT_EQ(leftOver, c.leftOver) << c.name;
  }
}

TEST(FrameCodecTest, ResetStartsTheNextFrame) {
  rigwire::FrameDecoder decoder;
  char out[8];
  std::size_t n = 0;
  decoder.Decode("a\x1b", 2, out, n);
  decoder.Reset();
  decoder.Decode("\r", 1, out, n);
  EXPECT_TRUE(decoder.Complete());
  EXPECT_EQ(n, 0u);
}

TEST(FrameCodecTest, EncodedTextDecodesToItself) {
  std::string text;
  for (int i = 0; i < 256; ++i) text += static_cast<char>(i);
  std::string wire;
  rigwire::AppendEncoded(text.data(), text.size(), wire);
  wire += rigwire::kCR;
  std::string leftOver;
  bool complete = false;
  EXPECT_EQ(DecodePieces({wire}, &leftOver, &complete), text);
  EXPECT_TRUE(complete);
}

}  // namespace

// Binary data thick with CR and ESC, encoded in pieces below small limits and decoded in pieces
// of every small size: the runs between special bytes never lose or split a byte.
TEST(FrameCodecTest, DenseBinaryRoundTripsThroughEveryPieceSize) {
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    const int pick = (i * 7919) % 11;
    text += pick == 0 ? rigwire::kCR : pick == 1 ? rigwire::kESC : static_cast<char>((i * 31) & 0xff);
  }
  for (const std::size_t limit : {1u, 2u, 7u, 64u}) {
    std::string wire;
    std::vector<char> out(limit + 1);
    for (std::size_t taken = 0; taken < text.size();) {
      std::size_t fill = 0;
      taken += rigwire::EncodeWhileBelow(text.data() + taken, text.size() - taken, out.data(), fill, limit);
      ASSERT_LE(fill, limit + 1);
      wire.append(out.data(), fill);
    }
    wire += rigwire::kCR;
    wire += "next";
    for (const std::size_t pieceSize : {1u, 2u, 3u, 5u, 13u, 4096u}) {
      std::vector<std::string> pieces;
      for (std::size_t at = 0; at < wire.size(); at += pieceSize) pieces.push_back(wire.substr(at, pieceSize));
      std::string leftOver;
      bool complete = false;
      EXPECT_EQ(DecodePieces(pieces, &leftOver, &complete), text) << limit << " " << pieceSize;
      EXPECT_TRUE(complete);
      EXPECT_EQ(leftOver, std::string("next").substr(0, leftOver.size())) << limit << " " << pieceSize;
    }
  }
}
