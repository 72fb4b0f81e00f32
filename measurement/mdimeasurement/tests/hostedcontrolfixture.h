// hostedcontrolfixture.h - each measurement component's control as a measurement view hosts it:
// its server library registered, the view over a shown frame, the control created by class id,
// in place, bound as the view binds it and drawn once through its view object as its container
// draws it; message boxes recorded
//   class ControlWebPageTest : public HostedControlTest {};
//   INSTANTIATE_TEST_SUITE_P(EveryControl, ControlWebPageTest, ::testing::ValuesIn(kHostedControls), HostedControlName);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "atllite/oleinplace.h"
#include "com/activation.h"
#include "com/server.h"
#include "com/unknown.h"
#include "display/headless.h"
#include "mdimeasurement/qzMeasureView.h"
#include "qzframework/qzTavMeasureBase.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

struct HostedControl {
  const char* library;
  const char* classId;
  const char* shortType;  // the short user type: the test's name
  const char* fullType;   // the full user type
};

inline const HostedControl kHostedControls[] = {
    {"lib/libirisgauge_server.so", "{3371F789-EAEF-11D4-814A-005004D05498}", "MeasureEyeOpening", "Eye Opening"},
    {"lib/liberrgauge_server.so", "{F2B74BB9-1608-4F6E-975D-7400864B0E5B}", "MeasureBer", "Bit Error Rate"},
    {"lib/libstencilgauge_server.so", "{FD5A1968-889E-4AA3-95AC-7C07A789E6EC}", "MeasureFastEyeMask", "Fast Eye Mask"},
    {"lib/libskewgauge_server.so", "{A6C230CA-A36A-11D4-8136-005004D05498}", "MeasureDUTOutput",
     "DUT Output Timing - Jitter"},
    {"lib/libswinggauge_server.so", "{D83A0231-C32D-4FB4-8516-3907B53A6D1C}", "MeasureOutputLevel", "Output Level"},
    {"lib/libwobblegauge_server.so", "{CB861B88-543F-48D2-9FD7-96FD12194231}", "MeasureSpectralJitter",
     "Spectral Jitter"},
};

inline void PrintTo(const HostedControl& control, std::ostream* out) { *out << control.shortType; }
inline std::string HostedControlName(const ::testing::TestParamInfo<HostedControl>& info) {
  return info.param.shortType;
}

class HostedControlTest : public ::testing::TestWithParam<HostedControl> {
 protected:
  static constexpr int kWidth = 640, kHeight = 480;

  void SetUp() override {
    winlite::Startup(backend_);
    library_ = VyrBuildTreePath(GetParam().library);
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return winlite::IDOK;
    });
    winlite::RegisterClass({"HostedControlFrame", winlite::DefWindowProc});
    frame_ = winlite::CreateWindow("HostedControlFrame", "Frame", winlite::WS_CAPTION, {0, 0, kWidth, kHeight},
                                   nullptr, 0);
    winlite::ShowWindow(frame_, winlite::SW_SHOW);
    view_ = std::make_unique<CqzMeasureView>();
    ASSERT_TRUE(view_->Create(frame_));
    ASSERT_TRUE(view_->CreateControl(GetParam().classId));
    // As binding takes it.
    IUnknown* unknown = view_->m_controlWnd->GetControlUnknown();
    ASSERT_EQ(unknown->QueryInterface(ITavMeasureBase::Iid(), reinterpret_cast<void**>(&view_->m_control)), S_OK);
    com::ComPtr<IViewObject> picture;
    ASSERT_EQ(unknown->QueryInterface(IViewObject::Iid(), picture.ReceiveVoid()), S_OK);
    const winlite::RECT bounds{0, 0, kWidth, kHeight};
    ASSERT_EQ(picture->Draw(DVASPECT_CONTENT, nullptr, target_.Context(), &bounds), S_OK);
  }
  void TearDown() override {
    if (view_) view_->OnDestroy();
    view_.reset();
    winlite::SetMessageBoxHandler(nullptr);
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    winlite::Shutdown();
  }
  // The control's window in the view.
  winlite::HWND ControlWindow() {
    const std::vector<winlite::HWND> children = winlite::GetChildren(view_->GetSafeHwnd());
    return children.empty() ? nullptr : children.front();
  }

  display::HeadlessBackend backend_;
  std::string library_;
  std::vector<std::string> boxes_;
  winlite::HWND frame_ = nullptr;
  std::unique_ptr<CqzMeasureView> view_;
  winlite::DibTarget target_{kWidth, kHeight};
};
