// dialogfixture.cpp - the stand-in main window of the gateway's dialog tests
#include "dialogfixture.h"

#include "busgateway/gatewaynames.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

// Stands in for the gateway's main window: a small dialog whose procedure logs what the tested
// dialogs send it. The log and the two blocks are static because RecordMain is a plain function
// without access to the running test, so SetUp has to empty them for each test.
std::vector<unsigned> GatewayDialogTest::received_;
GatewayTransferBlock GatewayDialogTest::transfer_;
GatewayMonitorBlock GatewayDialogTest::monitor_;

std::intptr_t GatewayDialogTest::RecordMain(winlite::HWND, winlite::UINT message, winlite::WPARAM,
                                            winlite::LPARAM lParam) {
  // The filter relies on the gateway's message numbers lying between these two; anything else is
  // left unhandled. Blocks are copied here, while the sender's pointer in lParam is still good.
  if (message < gateway::BUFDLG_CLOSED || message > gateway::INTERFACESDLG_CLOSED) return 0;
  received_.push_back(message);
  if (message == gateway::SETTINGS_CHANGED) transfer_ = *reinterpret_cast<const GatewayTransferBlock*>(lParam);
  if (message == gateway::BUFFERS_CHANGED) monitor_ = *reinterpret_cast<const GatewayMonitorBlock*>(lParam);
  return 1;
}

void GatewayDialogTest::SetUp() {
  winlite::Startup(backend_);
  received_.clear();
  transfer_ = {};
  monitor_ = {};
  winlite::DialogTemplate main;
  main.caption = "Main";
  main.cx = 40;
  main.cy = 20;
  main_ = winlite::CreateDialogIndirect(main, nullptr, RecordMain, 0);
  ASSERT_NE(main_, nullptr);
  winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
    boxes_.push_back(request);
    return winlite::IDOK;
  });
}

void GatewayDialogTest::TearDown() {
  // The handler captures this test object, so it is taken out before the object goes.
  winlite::SetMessageBoxHandler(nullptr);
  winlite::DestroyWindow(main_);
  winlite::Shutdown();
}
