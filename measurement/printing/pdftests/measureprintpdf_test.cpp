// measureprintpdf_test.cpp - a spectral-jitter measurement window on the firmware server program
// printed into a PDF file on Qt's offscreen platform: listed under its caption while it is open,
// one page with the caption above the framed picture
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "com/activation.h"
#include "com/server.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mfclite/cexception.h"
#include "pdfreading.h"
#include "printing/qzPrintMgr.h"
#include "qtonce.h"
#include "registry/scopedregistryroot.h"
#include "sharedserver.h"
#include "systemstatereset.h"
#include "vyrbuildtree.h"
#include "winlite/filedialog.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

namespace fs = std::filesystem;

constexpr char kJitterClass[] = "{CB861B88-543F-48D2-9FD7-96FD12194231}";

TEST(MeasurePrintPdfTest, AMeasurementWindowPrintsOnePageUnderItsCaptionWhileItIsOpen) {
  std::string error;
  display::Backend* qt = QtOnce(error);
  ASSERT_NE(qt, nullptr) << error;
  winlite::Startup(*qt);
  mfclite::AfxSetAppName("Velmora 38605 Measurements");
  registry::ScopedRegistryRoot registry;
  DemoJitterSession demo;
  ASSERT_TRUE(demo.Open());
  const std::string library = VyrBuildTreePath("lib/libwobblegauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::vector<std::string> boxes;
  winlite::SetMessageBoxHandler([&boxes](const winlite::MessageBoxRequest& request) {
    boxes.push_back(request.text);
    return winlite::IDOK;
  });
  const fs::path folder = fs::temp_directory_path() / ("measureprintpdf-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string output = (folder / "jitter.pdf").string();
  winlite::SetFileDialogHandler([&output](const winlite::FileDialogRequest&, std::string& path) {
    path = output;
    return true;
  });
  CqzSystemState* state = GetSystemState();
  state->SetInitialized();
  ASSERT_GE(GetWorkspaceModel()->m_serverMgr.m_connection.OpenConnection("127.0.0.1", DemoJitterSession::Port().c_str()), 0);
  state->SetReady();
  CqzPrintMgr::Create();
  CqzPrintMgr& manager = *CqzPrintMgr::Get();
  manager.SetPrinter(winlite::kPdfPrinter);

  winlite::RegisterClass({"MeasurePrintPdfClient", winlite::DefWindowProc});
  const winlite::HWND client =
      winlite::CreateWindow("MeasurePrintPdfClient", "", winlite::WS_VISIBLE, {0, 0, 800, 600}, nullptr, 0);
  {
    CqzMeasureMultiDocTemplate measurements;
    ASSERT_TRUE(measurements.EnumMeasurementControls());
    for (const CqzMeasureCtlInfo& control : measurements.GetControlList())
      if (control.clsidText == kJitterClass) measurements.m_pendingItem.control = control;
    measurements.m_pendingItem.analyzerSystem = "DEMO";
    measurements.m_pendingItem.generatorSystem = "DEMO";
    measurements.m_pendingItem.measType = 1;
    std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements, client, {0, 0, 600, 400});
    ASSERT_NE(window, nullptr) << testing::PrintToString(boxes);
    const std::string caption = window->GetWindowText();
    ASSERT_FALSE(caption.empty());

    // Its first update registered it under its caption.
    ASSERT_EQ(manager.GetPrintableCount(), 1u);
    IqzPrintCtrl* printable = manager.GetPrintable(0);
    ASSERT_EQ(printable, static_cast<IqzPrintCtrl*>(&window->View()));
    ASSERT_EQ(manager.GetPrintEntries().size(), 1u);
    EXPECT_EQ(manager.GetPrintEntries()[0].name, caption);
    ASSERT_TRUE(manager.SelectPrintable(printable));
    ASSERT_EQ(manager.Print(TRUE), 1) << testing::PrintToString(boxes);

    const std::string info = Output("pdfinfo '" + output + "' 2>&1");
    EXPECT_EQ(InfoField(info, "Pages"), "1") << info;
    EXPECT_EQ(InfoField(info, "Title"), caption) << info;
    EXPECT_NE(Output("pdftotext -layout '" + output + "' - 2>&1").find(caption), std::string::npos);
    // The print file's pages have no unprintable border: the caption's line (nine points and its
    // leading) sits on the page above the frame, which starts right below it.
    const double bottom = WordBottom(output, caption.substr(0, caption.find(' ')));
    EXPECT_GE(bottom, 0.0);
    EXPECT_LE(bottom, 14.0);
    // The control's picture is on the page as an image.
    const std::string images = Output("pdfimages -list '" + output + "' 2>&1");
    EXPECT_NE(images.find(" image "), std::string::npos) << images;
  }
  // Its window gone, it is no longer listed.
  EXPECT_EQ(manager.GetPrintableCount(), 0u);
  EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);

  winlite::DestroyWindow(client);
  CqzWorkspaceModel::ReleaseInstance();
  ResetSystemState();
  winlite::SetFileDialogHandler(nullptr);
  winlite::SetMessageBoxHandler(nullptr);
  CoFreeUnusedLibraries();
  CoUninitialize();
  com::RegisterServerLibrary(library, true);
  demo.Close();
  winlite::Shutdown();
  fs::remove_all(folder);
}

}  // namespace
