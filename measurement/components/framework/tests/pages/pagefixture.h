// pagefixture.h - the test control and its flags page on a headless window, with the page's site
// recorded and its message boxes answered OK and recorded
#pragma once

#include <string>
#include <vector>

#include "../winlitefixture.h"
#include "flagspage.h"
#include "pagescontrol.h"
#include "recordedboxes.h"
#include "recordingsite.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

class PageFixture : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(PagesControl::CreateInstance(nullptr, IID_IUnknown, object.ReceiveVoid()), S_OK);
    control = static_cast<PagesControl*>(static_cast<ITestPagesControl*>(object.Get()));
    ASSERT_EQ(control->put_MaxError(5), S_OK);
    ASSERT_EQ(control->put_StartDelay(0.25), S_OK);
    ASSERT_EQ(CComObject<FlagsPage>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    winlite::SetKeyHeld(winlite::VK_ESCAPE, false);
    page->Deactivate();
    page->Release();
    object.Reset();
    WindowTest::TearDown();
  }
  // The page given the control and activated in the test window.
  void Open() {
    IUnknown* objects[] = {object.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 240, 120};
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    control->calls.clear();
  }
  winlite::HWND Item(int id) { return winlite::GetDlgItem(page->m_hWnd, id); }
  void Settle() { RunPostedMessages(); }

  com::ComPtr<IUnknown> object;
  PagesControl* control = nullptr;
  CComObject<FlagsPage>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
