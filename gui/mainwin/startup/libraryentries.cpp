// libraryentries.cpp - the main window's library as the GUI program starts it
#include "mainwin/library.h"

#include "mainwin/mainwindow.h"
#include "mainwin/measmode.h"
#include "mainwin/paramedwin.h"
#include "mainwin/startup.h"
#include "oikit/ndrlib.h"

namespace mainwin {

void Register() {
  RegisterStartUp();
  MeasconfMeasMode::Register();
  ParameditParamEdWin::Register();
  MainWinMainWindow::RegisterSequenceCellOpener();
}

int LoadDatLib() { return NDRLib::LoadLibFile("mainwin", "mainwin.dat"); }

}  // namespace mainwin
