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
constexpr char kBerClass[] = "{F2B74BB9-1608-4F6E-975D-7400864B0E5B}";

// The print manager on the PDF printer, a connection to the firmware server program and a
// measurement window of a component library opened under a client window.
class MeasurePrintPdfTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string error;
    display::Backend* qt = QtOnce(error);
    ASSERT_NE(qt, nullptr) << error;
    winlite::Startup(*qt);
    mfclite::AfxSetAppName("Velmora 38605 Measurements");
    ASSERT_TRUE(demo_.Open());
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return winlite::IDOK;
    });
    fs::create_directories(folder_);
    winlite::SetFileDialogHandler([this](const winlite::FileDialogRequest&, std::string& path) {
      path = output_;
      return true;
    });
    CqzSystemState* state = GetSystemState();
    state->SetInitialized();
    ASSERT_GE(GetWorkspaceModel()->m_serverMgr.m_connection.OpenConnection("127.0.0.1", DemoJitterSession::Port().c_str()), 0);
    state->SetReady();
    CqzPrintMgr::Create();
    CqzPrintMgr::Get()->SetPrinter(winlite::kPdfPrinter);
    winlite::RegisterClass({"MeasurePrintPdfClient", winlite::DefWindowProc});
    client_ = winlite::CreateWindow("MeasurePrintPdfClient", "", winlite::WS_VISIBLE, {0, 0, 800, 600}, nullptr, 0);
  }

  void TearDown() override {
    window_.reset();
    measurements_.reset();
    winlite::DestroyWindow(client_);
    CqzWorkspaceModel::ReleaseInstance();
    ResetSystemState();
    winlite::SetFileDialogHandler(nullptr);
    winlite::SetMessageBoxHandler(nullptr);
    CoFreeUnusedLibraries();
    CoUninitialize();
    if (!library_.empty()) com::RegisterServerLibrary(library_, true);
    demo_.Close();
    winlite::Shutdown();
    fs::remove_all(folder_);
  }

  // Registers the component library and opens a window of its control class.
  void Open(const std::string& library, const std::string& controlClass, int measType) {
    library_ = VyrBuildTreePath(library);
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    measurements_ = std::make_unique<CqzMeasureMultiDocTemplate>();
    ASSERT_TRUE(measurements_->EnumMeasurementControls());
    for (const CqzMeasureCtlInfo& control : measurements_->GetControlList())
      if (control.clsidText == controlClass) measurements_->m_pendingItem.control = control;
    measurements_->m_pendingItem.analyzerSystem = "DEMO";
    measurements_->m_pendingItem.generatorSystem = "DEMO";
    measurements_->m_pendingItem.measType = measType;
    window_ = CqzMeasureChildFrame::Open(*measurements_, client_, {0, 0, 600, 400});
    ASSERT_NE(window_, nullptr) << testing::PrintToString(boxes_);
  }

  registry::ScopedRegistryRoot registry_;
  DemoJitterSession demo_;
  std::vector<std::string> boxes_;
  const fs::path folder_ = fs::temp_directory_path() / ("measureprintpdf-" + std::to_string(getpid()));
  const std::string output_ = (folder_ / "measurement.pdf").string();
  std::string library_;
  winlite::HWND client_ = nullptr;
  std::unique_ptr<CqzMeasureMultiDocTemplate> measurements_;
  std::unique_ptr<CqzMeasureChildFrame> window_;
};

TEST_F(MeasurePrintPdfTest, AMeasurementWindowPrintsOnePageUnderItsCaptionWhileItIsOpen) {
  CqzPrintMgr& manager = *CqzPrintMgr::Get();
  ASSERT_NO_FATAL_FAILURE(Open("lib/libwobblegauge_server.so", kJitterClass, 1));
  const std::string caption = window_->GetWindowText();
  ASSERT_FALSE(caption.empty());

  // Its first update registered it under its caption.
  ASSERT_EQ(manager.GetPrintableCount(), 1u);
  IqzPrintCtrl* printable = manager.GetPrintable(0);
  ASSERT_EQ(printable, static_cast<IqzPrintCtrl*>(&window_->View()));
  ASSERT_EQ(manager.GetPrintEntries().size(), 1u);
  EXPECT_EQ(manager.GetPrintEntries()[0].name, caption);
  ASSERT_TRUE(manager.SelectPrintable(printable));
  ASSERT_EQ(manager.Print(TRUE), 1) << testing::PrintToString(boxes_);

  const std::string info = Output("pdfinfo '" + output_ + "' 2>&1");
  EXPECT_EQ(InfoField(info, "Pages"), "1") << info;
  EXPECT_EQ(InfoField(info, "Title"), caption) << info;
  EXPECT_NE(Output("pdftotext -layout '" + output_ + "' - 2>&1").find(caption), std::string::npos);
  // The print file's pages have no unprintable border: the caption's line (nine points and its
  // leading) sits on the page above the frame, which starts right below it.
  const double bottom = WordBottom(output_, caption.substr(0, caption.find(' ')));
  EXPECT_GE(bottom, 0.0);
  EXPECT_LE(bottom, 14.0);
  // The control's picture is on the page as an image.
  const std::string images = Output("pdfimages -list '" + output_ + "' 2>&1");
  EXPECT_NE(images.find(" image "), std::string::npos) << images;

  // Its window gone, it is no longer listed.
  window_.reset();
  EXPECT_EQ(manager.GetPrintableCount(), 0u);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

// The results grid of a bit-error-ratio window is wider than the page at its screen size: every
// column's header reaches the one printed page, the reset column's among them.
TEST_F(MeasurePrintPdfTest, EveryColumnOfAWideResultsGridReachesThePrintedPage) {
  CqzPrintMgr& manager = *CqzPrintMgr::Get();
  ASSERT_NO_FATAL_FAILURE(Open("lib/liberrgauge_server.so", kBerClass, 0));
  ASSERT_TRUE(manager.SelectPrintable(&window_->View()));
  ASSERT_EQ(manager.Print(TRUE), 1) << testing::PrintToString(boxes_);

  EXPECT_EQ(InfoField(Output("pdfinfo '" + output_ + "' 2>&1"), "Pages"), "1");
  const std::string text = Output("pdftotext -raw '" + output_ + "' - 2>&1");
  for (const char* word : {"Port/Terminal", "Reset", "Copied", "Errors", "0 BER", "1 BER"})
    EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
  // The last column's header is the last header printed, the four of the 0s and 1s before it.
  EXPECT_NE(text.find("Accumulative # of\n1 Errors"), std::string::npos) << text;
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

}  // namespace
