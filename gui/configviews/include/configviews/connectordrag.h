// connectordrag.h - dragging module connectors (one icon or a whole picture) into the connection
// scheme: the instrument's verdict under the pointer, and the drop that connects them
#pragma once

#include <vector>

#include "configviews/dragsupport.h"

class ConditionList;
class NDCursor;
class NDWgt;
class VyrFrontendConnector;

// What a drag adds to the common behaviour of a picture's drag: a release of the partner
// connector before each connector joins a data port, and the instrument's verdict over the data
// port area. One dragged icon (OneIcon) asks that verdict for the port a drop would add, shows
// the add cursor for every target that accepts it, accepts nothing where no widget is under the
// pointer, and names the added port in the notice of a port area drop.
enum class ConnectorDragVariant { Common, ReleasePartner, ReleasePartnerAskArea, OneIcon };

// One connector of the drag: its number in the module and its icon.
struct DraggedConnector {
  unsigned long number;
  const VyrFrontendConnector* icon;
};

class ConnectorDrag {
public:
  ConnectorDrag(int clockGroup, int module, std::vector<DraggedConnector> connectors, ConnectorDragVariant variant);

  // Tracks the mouse from the press on tracked to the release and drops there. The caller holds
  // the firmware block; after a drop the areas are rebuilt and tracked no longer exists.
  void Run(NDWgt& tracked, ConditionList& conditions);

private:
  void Step(NDWgt& tracked, NDPoint16 loc, ConditionList& conditions);
  // Asks question(number, ok) for each connector until one accepts or one fails; false when one
  // failed (shown to the user unless -19).
  template <class Question>
  bool AskEach(Question question, ConditionList& conditions);
  void Show(NDWgt& tracked, const NDCursor* cursor);

  int Drop(ConditionList& conditions);
  int DropOnTerminal(ConditionList& conditions);
  int DropOnPort(Port& port, ConditionList& conditions);
  int DropOnDataArea(ConditionList& conditions);
  int DropOnPulseArea(ConditionList& conditions);
  void ReleasePartner(std::size_t index, ConditionList& conditions) const;
  const char* PinOf(std::size_t index) const;

  int mClockGroup;
  int mModule;
  std::vector<DraggedConnector> mConnectors;
  ConnectorDragVariant mVariant;
  DragMarker mMarker;
  const NDCursor* mDrag;
  const NDCursor* mDrop;  // a terminal accepts
  const NDCursor* mAddDrop;
  const NDCursor* mReject;
  DropTargets mTargets;
  InsertSlot mSlot;
  bool mVerdict = false;
  int mLast = 0;
};

// The variant of a picture class ("ModuleR2396A", "ModuleS2313A", others common).
ConnectorDragVariant DragVariantOf(const char* className);
// The resource name of the cursor a terminal that accepts the drag shows.
const char* TerminalAcceptCursor(ConnectorDragVariant variant);
