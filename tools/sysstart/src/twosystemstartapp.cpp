// twosystemstartapp.cpp - the program: the main dialog shown modally until it closes
#include "sysstart/twosystemstartapp.h"

#include <chrono>
#include <thread>

#include "sysstart/twosystemstartdlg.h"

std::intptr_t CTwoSystemStartApp::Run() {
  CTwoSystemStartDlg dialog(
      [](unsigned milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); });
  return dialog.DoModal();
}
