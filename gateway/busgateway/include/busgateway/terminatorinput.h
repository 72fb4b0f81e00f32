// terminatorinput.h - the terminator character as the GPIB Settings dialog shows and reads it
#pragma once

#include <string>

// The largest terminator character; the dialogs never store a larger one.
constexpr int kMostTerminator = 127;

// The character's name: the ASCII abbreviation for 0 to 31, "SP" for 32, else "'c'".
std::string TerminatorName(int character);

// How a number was typed.
enum class NumberKind { None = -1, Octal = 0, Decimal = 1, Hexadecimal = 2 };

struct TerminatorInput {
  bool valid = false;
  int value = 0;
  NumberKind kind = NumberKind::None;
};

// One character: a decimal digit. Longer: "0x"/"0X" and hexadecimal digits, else a leading 0
// and octal digits, else decimal digits. Anything else, and the empty text, is invalid.
TerminatorInput ParseTerminatorInput(const std::string& text);
// The largest terminator, 127, written in the kind the user typed: "177", "127" or "7f".
std::string MostTerminatorIn(NumberKind kind);
