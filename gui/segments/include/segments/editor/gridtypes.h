// gridtypes.h - the notations, header modes and popup item ids that every data grid shares
#pragma once

// Vector addresses: "0x%lx", "o%lo" or "%ld"; none for a grid without addresses.
enum AddrFormat : int { ADDR_FORMAT_NONE = -1, ADDR_FORMAT_HEX = 0, ADDR_FORMAT_OCT = 1, ADDR_FORMAT_DEC = 2 };

// What the digit header shows above the digit columns.
enum DigitDispMode : int {
  DIGIT_DISP_NONE = -1,
  DIGIT_DISP_DIGITS = 0,         // digit numbers
  DIGIT_DISP_TERMINALS = 1,      // terminal numbers of the port's traces
  DIGIT_DISP_TERMINAL_NAMES = 2, // terminal numbers under the terminals' entry texts
  DIGIT_DISP_CONNECTIONS = 3,    // terminal numbers under each trace's connection
};

// Which error mark the error navigation goes to.
enum ERR_DIR : int { ERR_PREVIOUS = 0, ERR_NEXT = 1, ERR_FIRST = 2 };

// The kit item ids of the grids' popup menus, the same in every grid widget.
namespace griditem {
constexpr int kCopy = 202;
constexpr int kPaste = 203;
constexpr int kInsert = 220;
constexpr int kDelete = 221;
constexpr int kGoTo = 222;
constexpr int kFind = 223;
constexpr int kProperties = 299;
constexpr int kAddrDecimal = 302;
constexpr int kAddrHex = 303;
constexpr int kAddrOctal = 304;
constexpr int kDataBinary = 306;
constexpr int kDataHex = 307;
constexpr int kDataOctal = 308;
constexpr int kHeaderTerminals = 320;
constexpr int kHeaderTerminalNames = 321;
constexpr int kHeaderConnections = 322;
constexpr int kHeaderDigits = 323;
constexpr int kFill = 801;
constexpr int kMirrorMenu = 802;  // holds the two mirror items
constexpr int kMirrorVectors = 803;
constexpr int kMirrorTraces = 804;
constexpr int kInvert = 806;
constexpr int kCoding = 807;
constexpr int kSerialize = 808;
constexpr int kDeserialize = 809;
}  // namespace griditem
