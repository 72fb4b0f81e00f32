// dragsupport.h - what the drags of the connection window share: the insert slot among a port's
// terminals, the scheme element under the pointer, the marker widget and the cursors
#pragma once

#include "oikit/ndtypes.h"

class DataPort;
class DataPortArea;
class NDCursor;
class NDWgt;
class Port;
class PulsePort;
class PulsePortArea;
class TerminalArea;

// Where terminals go in a port: before terminal area index (0-based), or after the last when
// index is the count; top is where a marker of the given height sits (in the port).
struct InsertSlot {
  unsigned long index = 0;
  int top = 0;
};
// The first terminal area whose vertical middle is at or below y.
InsertSlot FindInsertSlot(const Port& port, int y, int markerHeight);

// The deepest widget of the tracked widget's window under a location relative to the tracked
// widget; null when none. winLoc receives the location in window coordinates.
NDWgt* WidgetUnderPointer(const NDWgt& tracked, NDPoint16 loc, NDPoint16* winLoc = nullptr);

// The scheme elements a widget under the pointer stands for: each is the widget or its parent
// when that is of the kind.
struct DropTargets {
  TerminalArea* terminal = nullptr;
  DataPort* dataPort = nullptr;
  PulsePort* pulsePort = nullptr;
  DataPortArea* dataArea = nullptr;
  PulsePortArea* pulseArea = nullptr;
  static DropTargets Of(NDWgt* wgt);
  Port* AnyPort() const;
};

// A cursor of a resource module; null (the arrow) when the module lacks it.
const NDCursor* DragCursor(const char* module, const char* name);

// A marker widget of a resource module that a drag moves between ports; hidden until placed.
class DragMarker {
public:
  DragMarker(const char* module, const char* name);
  ~DragMarker();
  DragMarker(const DragMarker&) = delete;
  DragMarker& operator=(const DragMarker&) = delete;

  // Moves the marker into the port as its first child, hidden, unless it is there already.
  void MoveInto(Port* port);
  // Takes the marker out of its port.
  void TakeOut();
  int Height() const { return mBox.ext.y; }
  // Sets the marker's top (its box only when that changed) and shows it.
  void PlaceAt(int top);
  void Hide();

private:
  NDWgt* mWgt = nullptr;
  Port* mPort = nullptr;
  NDRect16 mBox{};
};

class ConditionList;

// Switches the per-call port notices off while a drop makes its several changes, and on again
// when it ends, whichever way it ends.
class QuietPortEdits {
public:
  QuietPortEdits();
  ~QuietPortEdits();
  QuietPortEdits(const QuietPortEdits&) = delete;
  QuietPortEdits& operator=(const QuietPortEdits&) = delete;
};

// The one notice of a user action, with its port class, port and terminal as notice data.
int SendPortSummary(const char* portClass, unsigned long port, unsigned long terminal, unsigned long events,
                    ConditionList& conditions);
