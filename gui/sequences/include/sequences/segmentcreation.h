// segmentcreation.h - how a cell of the sequence (a block on a data port) gets a new or a picked
// segment: the rules shared by the sequence editor's segment cells and the loop grid's labels
#pragma once

class ConditionList;
class Dstring;
struct SegmentProperties;

// How the port's name enters a proposed segment name (upper case either way).
enum class PortNameBlanks { ToUnderscore, Keep };

// The cell and the firmware block its operations hold.
struct SegmentCell {
  unsigned long block;
  unsigned long port;
  const char* blockerName;  // such as "SegPan::CreateSegment"
};

// The port's multiplexing factor: the parameter data source ":<handle>:SGEN:PDAT<port>:MUX" when
// there is one, else the instrument's answer to it with "?" (its leading number, 0 without one).
int ReadPortMux(unsigned long port, double& mux, ConditionList& conditions);

// The name of a new segment: an empty name gives "LocalSegments/<port name><block>.<port>", a
// name beginning with "Segments" gets "Local" in front, any other name stays.
Dstring ProposedSegmentName(const Dstring& name, Dstring portName, unsigned long block, unsigned long port,
                            PortNameBlanks blanks);

// A new segment's properties for the cell: the proposed name, coding "01", the port's terminals
// as width and the block length times the multiplexing factor, rounded, as length.
int NewCellSegmentProperties(const SegmentCell& cell, const Dstring& name, PortNameBlanks blanks,
                             SegmentProperties& properties, ConditionList& conditions);

// Runs the properties dialog until a segment is created and saved, then plays it in the cell.
// 0 also when the dialog is cancelled (nothing made); -20 after Cancel in a question; a failed
// save is shown, the segment closed and the dialog offered again.
int CreateCellSegment(const SegmentCell& cell, const Dstring& name, PortNameBlanks blanks, ConditionList& conditions);

// Lets the user pick a segment in the file picker and plays it in the cell; a picked name that
// does not exist may be created. 0 when the picker is cancelled, -20 after a refusing answer.
int SelectCellSegment(const SegmentCell& cell, PortNameBlanks blanks, ConditionList& conditions);
