// controlwebpage_test.cpp - every measurement control in a measurement view saves its results as
// a web page: the page is titled with the control's type, shows the graph's picture saved beside
// it as a JPEG file and holds the results grid's table
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "atllite/oleinplace.h"
#include "com/activation.h"
#include "com/server.h"
#include "com/unknown.h"
#include "commandoutput.h"
#include "display/headless.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzframework/qzTavMeasureBase.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

struct WebPageCase {
  const char* library;
  const char* classId;
  const char* shortType;  // the test's name
  const char* fullType;   // in the page's title
};

const WebPageCase kControls[] = {
    {"lib/libirisgauge_server.so", "{3371F789-EAEF-11D4-814A-005004D05498}", "MeasureEyeOpening", "Eye Opening"},
    {"lib/liberrgauge_server.so", "{F2B74BB9-1608-4F6E-975D-7400864B0E5B}", "MeasureBer", "Bit Error Rate"},
    {"lib/libstencilgauge_server.so", "{FD5A1968-889E-4AA3-95AC-7C07A789E6EC}", "MeasureFastEyeMask", "Fast Eye Mask"},
    {"lib/libskewgauge_server.so", "{A6C230CA-A36A-11D4-8136-005004D05498}", "MeasureDUTOutput", "DUT Output Timing - Jitter"},
    {"lib/libswinggauge_server.so", "{D83A0231-C32D-4FB4-8516-3907B53A6D1C}", "MeasureOutputLevel", "Output Level"},
    {"lib/libwobblegauge_server.so", "{CB861B88-543F-48D2-9FD7-96FD12194231}", "MeasureSpectralJitter", "Spectral Jitter"},
};

void PrintTo(const WebPageCase& control, std::ostream* out) { *out << control.shortType; }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class ControlWebPageTest : public ::testing::TestWithParam<WebPageCase> {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "webpageXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    winlite::Startup(backend_);
    library_ = VyrBuildTreePath(GetParam().library);
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return winlite::IDOK;
    });
    winlite::RegisterClass({"WebPageFrame", winlite::DefWindowProc});
    frame_ = winlite::CreateWindow("WebPageFrame", "Frame", winlite::WS_CAPTION, {0, 0, 640, 480}, nullptr, 0);
    winlite::ShowWindow(frame_, winlite::SW_SHOW);
  }
  void TearDown() override {
    winlite::SetMessageBoxHandler(nullptr);
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    winlite::Shutdown();
    std::filesystem::remove_all(folder_);
  }

  display::HeadlessBackend backend_;
  std::string library_, folder_;
  std::vector<std::string> boxes_;
  winlite::HWND frame_ = nullptr;
};

TEST_P(ControlWebPageTest, TheViewSavesThePageWithTheGraphsPictureBesideItAndTheGridsTable) {
  CqzMeasureView view;
  ASSERT_TRUE(view.Create(frame_));
  ASSERT_TRUE(view.CreateControl(GetParam().classId));
  // As binding takes it.
  IUnknown* unknown = view.m_controlWnd->GetControlUnknown();
  ASSERT_EQ(unknown->QueryInterface(ITavMeasureBase::Iid(), reinterpret_cast<void**>(&view.m_control)), S_OK);
  // Drawn once as its container draws it: the graph has a picture.
  com::ComPtr<IViewObject> picture;
  ASSERT_EQ(unknown->QueryInterface(IViewObject::Iid(), picture.ReceiveVoid()), S_OK);
  winlite::DibTarget target{640, 480};
  const winlite::RECT bounds{0, 0, 640, 480};
  ASSERT_EQ(picture->Draw(DVASPECT_CONTENT, nullptr, target.Context(), &bounds), S_OK);

  const std::string page = folder_ + "results.htm";
  EXPECT_TRUE(view.SaveControlAsHTML(page));
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  const std::string text = ReadFile(page);
  EXPECT_EQ(text.rfind("<html>\r\n<head><title>\r\n", 0), 0u) << text;
  EXPECT_NE(text.find(std::string(" [") + GetParam().fullType + "] \r\n</title>"), std::string::npos) << text;
  EXPECT_NE(text.find("<img src=\"results.jpg\">\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<table border=1>"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("</body>\r\n</html>")) << text;
  EXPECT_EQ(CommandOutput("xmllint --html --noout " + page), "");
  EXPECT_EQ(CommandOutput("identify -format %m " + folder_ + "results.jpg"), "JPEG");
  view.OnDestroy();
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlWebPageTest, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<WebPageCase>& info) {
                           return std::string(info.param.shortType);
                         });

}  // namespace
