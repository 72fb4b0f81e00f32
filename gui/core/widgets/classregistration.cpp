// classregistration.cpp - the order in which the GUI's own classes are registered with the kit
#include "panelcore/classregistration.h"

#include "configviews/diagrams.h"
#include "configviews/extclkinpmeas.h"
#include "configviews/modulearea.h"
#include "configviews/muxinforowpanel.h"
#include "configviews/schemearea.h"
#include "panelcore/vyrdisplay.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "panelcore/vyrtextlabel.h"
#include "panelcore/vyrwgt.h"
#include "resultviews/gridpanel.h"
#include "resultviews/selftestmodulebox.h"
#include "resultviews/waveformdisplay.h"
#include "resultviews/waveformpanel.h"
#include "segments/deskewpan.h"
#include "segments/editor/gridmanager.h"
#include "segments/pickrootscbox.h"
#include "segments/scrollpan.h"
#include "sequences/branchpan.h"
#include "sequences/eventpan.h"
#include "sequences/seqedit/seqeditpanels.h"

void panelcore::RegisterClasses() {
  VyrPanel::CppRegister();
  VyrWgt::CppRegister();
  VyrTArea::CppRegister();
  VyrMLTArea::CppRegister();
  VyrTextLabel::CppRegister();
  VyrArrow::CppRegister();
  VyrSplit::CppRegister();
  VyrDsCBut::CppRegister();
  VyrDsRBut::CppRegister();
  VyrCBox::CppRegister();
  VyrDsCBox::CppRegister();
  VyrDsSlidr::CppRegister();
  VyrDsSTEd::CppRegister();
  VyrParEd::CppRegister();
  VyrParLb::CppRegister();
  PickRootsCBox::CppRegister();
  ModuleArea::CppRegister();
  SchemeArea::CppRegister();
  MuxinfoRowPanel::CppRegister();
  SequencePan::CppRegister();
  GridManager::CppRegister();
  DeskewPan::CppRegister();
  EventPan::CppRegister();
  BranchPan::CppRegister();
  ScrollPan::CppRegister();
  GridPanel::CppRegister();
  SelfTestModulesCBox::CppRegister();
  ClkRefSrcDiagram::CppRegister();
  ClkRefSrcDiagram2357::CppRegister();
  ExtInpSrcDiagram::CppRegister();
  ExtClkInpDiagram::CppRegister();
  ExtClkInpMeas::CppRegister();
  SubClkOutDiagram::CppRegister();
  DiffZDiagram::CppRegister();
  TextLabel::CppRegister();
  WaveformSArea::CppRegister();
  WaveformPanel::CppRegister();
}
