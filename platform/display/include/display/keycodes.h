// keycodes.h - the kit's event, key, modifier and button codes, with the Qt key for each key
#pragma once

namespace display {

// Kit event codes of the dispatch chain.
namespace event_code {
constexpr int kMouseDown = 200;
constexpr int kKeyDown = 201;  // a key press before it reaches a widget
constexpr int kMouseUp = 202;
constexpr int kKey = 203;  // a key event delivered to the focus widget
constexpr int kMouseMove = 204;
constexpr int kClose = 205;
constexpr int kExpose = 206;
}  // namespace event_code

// Kit key codes of the keys that are no characters; a character key has code 0.
namespace key_code {
constexpr int kBackspace = 1;
constexpr int kDelete = 2;
constexpr int kInsert = 3;
constexpr int kTab = 7;
constexpr int kReturn = 8;
constexpr int kEscape = 9;
constexpr int kEnter = 10;  // the keypad's
constexpr int kHome = 20;
constexpr int kLeft = 21;
constexpr int kRight = 22;
constexpr int kUp = 23;
constexpr int kDown = 24;
constexpr int kPageUp = 25;
constexpr int kPageDown = 26;
constexpr int kBacktab = 27;
constexpr int kEnd = 28;
constexpr int kF1 = 51;  // F1 to F12 are 51 to 62
constexpr int kF12 = 62;
}  // namespace key_code

// Kit modifier bits; the mouse buttons held count as modifiers (9: SHIFT with the left button).
namespace modifier {
constexpr int kShift = 0x01;
constexpr int kAlt = 0x02;
constexpr int kMeta = 0x04;
constexpr int kLeftButton = 0x08;
constexpr int kControl = 0x10;
constexpr int kRightButton = 0x20;
constexpr int kMiddleButton = 0x40;
}  // namespace modifier

// Qt's key numbers (Qt::Key) of the kit keys, for the backend that translates them.
struct QtKeyMapping {
  int kit;
  int qt;
};
inline constexpr QtKeyMapping kQtKeys[] = {
    {key_code::kBackspace, 0x01000003}, {key_code::kDelete, 0x01000007},
    {key_code::kInsert, 0x01000006},    {key_code::kTab, 0x01000001},
    {key_code::kReturn, 0x01000004},    {key_code::kEscape, 0x01000000},
    {key_code::kEnter, 0x01000005},     {key_code::kHome, 0x01000010},
    {key_code::kLeft, 0x01000012},      {key_code::kRight, 0x01000014},
    {key_code::kUp, 0x01000013},        {key_code::kDown, 0x01000015},
    {key_code::kPageUp, 0x01000016},    {key_code::kPageDown, 0x01000017},
    {key_code::kBacktab, 0x01000002},   {key_code::kEnd, 0x01000011},
    {51, 0x01000030}, {52, 0x01000031}, {53, 0x01000032}, {54, 0x01000033},
    {55, 0x01000034}, {56, 0x01000035}, {57, 0x01000036}, {58, 0x01000037},
    {59, 0x01000038}, {60, 0x01000039}, {61, 0x0100003a}, {62, 0x0100003b},
};
// Qt's keyboard modifier bits (Qt::KeyboardModifier) of the kit's.
inline constexpr QtKeyMapping kQtModifiers[] = {
    {modifier::kShift, 0x02000000}, {modifier::kControl, 0x04000000},
    {modifier::kAlt, 0x08000000},   {modifier::kMeta, 0x10000000}};

}  // namespace display
