// frontdesk.cpp - the GUI program: registration, kit, settings, GUI libraries, main window and
// the tool windows of their own libraries
#include "frontdesk/frontdesk.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "configviews/connectwin.h"
#include "configviews/deskewwin.h"
#include "configviews/muxinfodetails.h"
#include "display/backend.h"
#include "errstatewin/errstatewin.h"
#include "frontdesk/internalerror.h"
#include "frontdesk/shot.h"
#include "loopgridwin/loopgrideditwin.h"
#include "mainwin/library.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/registration.h"
#include "procwatch/process_info.h"
#include "resultwin/wavewin.h"
#include "resultwin/berwin.h"
#include "resultwin/cmdwin.h"
#include "resultwin/errorwin.h"
#include "resultwin/selftestwin.h"
#include "segmentwin/segmenteditwin.h"
#include "seqeditwin/seqedwin.h"
#include "smseqeditwin/smseqeditwin.h"
#include "sequences/csequence.h"

namespace frontdesk {

namespace {

// The session ends: the process goes at once.
void EndSession() { std::_Exit(0); }

void OnSignal(int) { EndSession(); }

void StartKit(int argc, char** argv) {
  ARGS_Init(argc, argv);
  RES_LibInstall();
  RES_LibLoadInit();
  SCRPT_LibInstall();
  SCRPT_LibLoadInit();
  GW_LibInstall();
  GW_LibLoadInit();
  SCVRB_LibInstall();
  SCVRB_LibLoadInit();
  WEB_LibInstall();
  WEB_LibLoadInit();
  IM_Startup();
  DSPLY_UpdateLook();
}

void EndKit() {
  WEB_LibExit();
  SCVRB_LibExit();
  GW_LibExit();
  SCRPT_LibExit();
  RES_LibExit();
}

// The resource files lie in the data folder beside the program's bin folder.
void FindResourceFiles(const char* modulePath) {
  const std::filesystem::path bin = std::filesystem::path(modulePath).parent_path();
  NDRLib::AddSearchDir((bin.parent_path() / "data").string());
}

// The start-up through both libraries, and the main window while a connection exists.
void RunGui() {
  RegisterToolWindows();
  registration::Init();
  NDRLib::LoadLibFile("startdeck", "startdeck.dat");
  mainwin::LoadDatLib();
  registration::RegistrationFinished();
  if (FrontdeskInst::IsConnectedToServer() != 0) {
    if (MainWinMainWindow::LoadShow() != 0) {
      WriteShotIfAsked();
      EVENT_MainLoop();
    } else {
      NDEvent::ProcessPending();
    }
  }
  registration::End();
}

}  // namespace

void RegisterToolWindows() {
  // The GUI's model of the instrument's sequence, which the sequence editors, the loop grid, the
  // block waveforms and the segment commands work on.
  CSequence::RegisterNeighbours();
  mainwin::Register();
  DataeditSegmentEditWin::Register();
  BconnectConnectWin::Register();
  WavewinWaveWin::Register();
  ErrstateErrStateWin::Register();
  SeqeditSeqEdWin::Register();
  SmseqeditWin::Register();
  LoopGridEditWin::Register();
  BerBerWin::Register();
  ErrorErrorWin::Register();
  DtecmdCmdWin::Register();
  SelftestSelfTest::Register();
  MuxinfoDetails::Register();
  DeskewDeskewWin::Register();
}

void UseClassicLocale() { std::setlocale(LC_ALL, "C"); }

int Main(int argc, char** argv, BackendStart startBackend) {
  ERR_Master();
  ERR_Init();
  ConditionList conditions;
  if (const int refusal = ProcessInfo::Register()) {
    // No kit exists yet: the message goes to standard error.
    std::fprintf(stderr, "frontdesk.exe: %s\n", ProcessInfo::GetErrorStr(refusal));
    return 0;
  }
  std::string error;
  std::unique_ptr<display::Backend> backend = startBackend(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "frontdesk: %s\n", error.c_str());
    return 1;
  }
  CORE_SetNDApp("frontdesk", backend.get());
  MSWOS_SetInstance(nullptr);
  StartKit(argc, argv);
  UseClassicLocale();
  NDEvent::SetErrReportProc(InternalErrorErrorWin::Report);
  NDMsw::SetEOSProc(EndSession, 0);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);
  FindResourceFiles(argv[0]);
  if (VYREnvironment::Init(argc, argv, conditions) != 0)
    FrontdeskInst::ShowErrorDlg(conditions, 1);
  else
    RunGui();
  EndKit();
  return 0;
}

}  // namespace frontdesk
