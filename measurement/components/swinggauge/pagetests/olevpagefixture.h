// olevpagefixture.h - one of the output level control's pages on a headless window, editing a
// real output level control, with its site recorded and its message boxes answered OK and
// recorded
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/recordedboxes.h"
#include "pages/recordingsite.h"
#include "swinggauge/qzOLEVPropPages.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "winlitefixture.h"

template <class Page>
class OlevPageFixture : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(CqzMeasureOutputLevel::CreateInstance(nullptr, IqzMeasureOutputLevel::Iid(), olev.ReceiveVoid()), S_OK);
    // The lists of the enumerated properties, as a created measurement has them.
    OlevSetup().Initialise();
    ASSERT_EQ(CComObject<Page>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    page->Deactivate();
    page->Release();
    olev.Reset();
    WindowTest::TearDown();
  }
  // The page given the control and activated in the test window.
  void Open() {
    IUnknown* objects[] = {olev.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 420, 370};
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    page->Show(winlite::SW_SHOW);
  }
  // An optical measurement without a server (the control's setup offline takes the type as it is).
  void MakeOptical() { OlevSetup().GetMeasurementTypeSubject().SetValue(MeasTypeOptical); }
  CqzOLEVMeasSetup& OlevSetup() { return static_cast<CqzMeasureOutputLevel*>(olev.Get())->GetOutputLevelModel().GetSetup(); }
  winlite::HWND Item(int id) { return winlite::GetDlgItem(page->m_hWnd, id); }
  bool Checked(int id) { return winlite::SendMessage(Item(id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED; }
  bool Enabled(int id) { return winlite::IsWindowEnabled(Item(id)); }
  std::string Text(int id) { return winlite::GetWindowText(Item(id)); }
  void Click(int id) { winlite::SendMessage(Item(id), winlite::BM_CLICK, 0, 0); }
  // The user types over the edit's text and leaves it.
  void Retype(int id, const std::string& text) {
    winlite::SetFocus(Item(id));
    winlite::SendMessage(Item(id), winlite::EM_SETSEL, 0, -1);
    for (char c : text) winlite::SendMessage(Item(id), winlite::WM_CHAR, winlite::WPARAM(c), 0);
    winlite::SetFocus(window_);
  }

  void Settle() { RunPostedMessages(); }
  com::ComPtr<IqzMeasureOutputLevel> olev;
  CComObject<Page>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
