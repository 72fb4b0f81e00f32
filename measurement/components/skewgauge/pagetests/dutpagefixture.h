// dutpagefixture.h - one of the output timing control's pages on a headless window, editing a
// real output timing control, with its site recorded and its message boxes answered OK and
// recorded
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/pageitems.h"
#include "pages/recordedboxes.h"
#include "pages/recordingsite.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "winlitefixture.h"

template <class Page>
class DutPageFixture : public NqzTools::wintest::WindowTest, public PageItems<DutPageFixture<Page>> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(CqzMeasureDUTOutput::CreateInstance(nullptr, IqzMeasureDUTOutput::Iid(), dut.ReceiveVoid()), S_OK);
    ASSERT_EQ(CComObject<Page>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    page->Deactivate();
    page->Release();
    dut.Reset();
    WindowTest::TearDown();
  }
  // The page given the control and activated in the test window.
  void Open() {
    IUnknown* objects[] = {dut.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 420, 330};
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    page->Show(winlite::SW_SHOW);
  }
 public:
  // What the page items act on.
  winlite::HWND PageWindow() { return page->m_hWnd; }
  winlite::HWND FocusElsewhere() { return window_; }

 protected:
  void Settle() { RunPostedMessages(); }
  com::ComPtr<IqzMeasureDUTOutput> dut;
  CComObject<Page>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
