// framecodec.h - escaping of request and answer texts and the answer's status field
#pragma once

#include <cstddef>
#include <string>

namespace rigwire {

// Encodes text[0..length) into out, starting at out[fill], while fill is below limit: CR and ESC
// get an ESC in front, every other byte goes unchanged. An escaped byte is never split, so out
// needs room for limit + 1 bytes. Returns the number of text bytes taken; fill is advanced.
std::size_t EncodeWhileBelow(const char* text, std::size_t length, char* out, std::size_t& fill,
                             std::size_t limit);

// Appends the whole encoded text to out (no frame end).
void AppendEncoded(const char* text, std::size_t length, std::string& out);

// Appends the status field of an answer: "%3d" of the status and a TAB.
void AppendStatusField(int status, std::string& out);

// The status of a status field's text: a decimal number after leading blanks; 0 when the text
// holds no number.
int ParseStatusText(const char* text, std::size_t length);

// Undoes the escaping of one frame, piece by piece: the escape state carries over from one
// piece to the next, an unescaped CR ends the frame.
//   FrameDecoder decoder;
//   std::size_t used = decoder.Decode(piece, n, out, outLength);
//   if (decoder.Complete()) ... out[0..outLength) is the frame's last part; piece[used..n) is
//   left over after the CR.
class FrameDecoder {
public:
  // Decodes in[0..length) into out (room for length bytes) up to and including an unescaped CR;
  // outLength is the number of text bytes written. Returns the number of input bytes used. out may
  // be in itself (decoding in place).
  std::size_t Decode(const char* in, std::size_t length, char* out, std::size_t& outLength);
  bool Complete() const { return complete_; }
  // Ready for the next frame.
  void Reset();

private:
  bool escapePending_ = false;
  bool complete_ = false;
};

}  // namespace rigwire
