// pointer.h - the system cursors by IDC_ id, the current cursor, and confining the pointer to a
// rectangle of the screen
#pragma once
#include "winlite/cursor.h"
#include "winlite/types.h"

namespace winlite {

struct CursorTag;
using HCURSOR = CursorTag*;
using ::HINSTANCE;

// The shapes beside IDC_ARROW and IDC_WAIT (cursor.h), numbered as display surfaces take them.
constexpr int IDC_CROSS = 2;
constexpr int IDC_IBEAM = 3;
constexpr int IDC_HAND = 4;
constexpr int IDC_SIZEALL = 5;
constexpr int IDC_NO = 6;
constexpr int IDC_SIZEWE = 7;
constexpr int IDC_SIZENS = 8;

// A module's cursor resource, shown as one of the shapes: LoadCursor(module, id) then gives it
// (a second call for the same id gives it the new shape).
void AddCursorResource(HINSTANCE module, int id, int shape);
// A system cursor (instance null) or a module's cursor resource; null for an unknown id.
HCURSOR LoadCursor(HINSTANCE instance, int id);
// The shape id of a cursor LoadCursor gave; -1 for null or a cursor it never gave.
int CursorShape(HCURSOR cursor);
// Makes the cursor current, shown over the calling thread's top-level windows (a null cursor
// shows the arrow); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Keeps the pointer inside the screen rectangle: mouse input reaches windows with its point
// clamped into it (right and bottom edges outside). Null frees the pointer.
bool ClipCursor(const RECT* screen);
// The rectangle in force; false when the pointer is free.
bool GetClipCursor(RECT* screen);

}  // namespace winlite
