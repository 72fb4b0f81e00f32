// framegenstart.cpp - the frame generator's start: the main sheet shown until it is closed
#include "framegen/framegenapp.h"
#include "framegen/mainsheet.h"

bool CFramegenApp::InitInstance() {
  connected = false;
  xauiAvailable = tenGAvailable = false;
  CMainDlg sheet(*this);
  sheet.DoModal();
  return false;
}
