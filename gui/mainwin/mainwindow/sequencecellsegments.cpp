// sequencecellsegments.cpp - the sequence editor's segment cells open their segments through the
// main window's segment command
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "mainwin/mainwindow.h"
#include "panelcore/ndtools.h"
#include "sequences/seqedit/seqeditpanels.h"

namespace {

// A cell's segment for its port; block 0, as the sequence editor opens it.
int OpenCellSegment(ConditionList& conditions, const Dstring& name, unsigned long port) {
  auto* main = dynamic_cast<MainWinMainWindow*>(NDTools::GetMainWindow());
  return main != nullptr ? main->OpenSegment(conditions, name, port, 0) : 0;
}

}  // namespace

void MainWinMainWindow::RegisterSequenceCellOpener() { SegPan::SetOpenSegmentProc(OpenCellSegment); }
