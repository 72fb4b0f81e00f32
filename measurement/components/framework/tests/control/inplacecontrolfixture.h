// inplacecontrolfixture.h - a component's control made in this process, the firmware server's
// demonstration session open, a headless container window with its in-place site and an
// off-screen target the control is drawn onto through its view object
//   class MyInPlaceTest : public InPlaceControlFixture<CqzMeasureX, CqzXMeasModel, CqzXDrawGraphFactory,
//                                                      DemoEyeSession> {};
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "atllite/oleinplace.h"
#include "com/memory.h"
#include "control/inplacesite.h"
#include "control/viewdrawing.h"
#include "display/headless.h"
#include "gl/wgl.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "winlite/dibtarget.h"
#include "winlite/window.h"

// Control is the component's control class, Model the model whose graph factory Factory gives,
// Session the demonstration session the control measures on.
template <class Control, class Model, class Factory, class Session>
class InPlaceControlFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800, kHeight = 600;

  void SetUp() override {
    winlite::Startup(backend_);
    Model::SetGraphFactory(&Factory::Instance());
    container_ = winlite::CreateWindow("Static", "", winlite::WS_POPUP, {0, 0, kWidth, kHeight}, nullptr, 0);
    ASSERT_TRUE(demo_.Open());
    ASSERT_NO_FATAL_FAILURE(NewControl());
    site_ = std::make_unique<NqzTools::controltest::InPlaceSite>(container_, winlite::RECT{0, 0, kWidth, kHeight});
  }
  void TearDown() override {
    if (object_) {
      EXPECT_EQ(object_->Close(0), S_OK);
    }
    object_.Reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::DestroyWindow(container_);
    Model::SetGraphFactory(nullptr);
    winlite::Shutdown();
  }
  // A new control in place of the one held, which goes.
  void NewControl() {
    object_.Reset();
    ASSERT_EQ(Control::CreateInstance(nullptr, IOleObject::Iid(), object_.ReceiveVoid()), S_OK);
    control_ = static_cast<Control*>(object_.Get());
  }
  HRESULT Activate() { return object_->DoVerb(OLEIVERB_INPLACEACTIVATE, site_.get(), nullptr, nullptr); }
  HRESULT Draw() { return DrawThroughView(*object_.Get(), target_, kWidth, kHeight); }
  int GraphHeight() { return winlite::GetWindowRect(control_->GetGraphWnd()->Handle()).Height(); }

  display::HeadlessBackend backend_;
  winlite::HWND container_ = nullptr;
  Session demo_;
  com::ComPtr<IOleObject> object_;
  Control* control_ = nullptr;
  std::unique_ptr<NqzTools::controltest::InPlaceSite> site_;
  winlite::DibTarget target_{kWidth, kHeight};
};
