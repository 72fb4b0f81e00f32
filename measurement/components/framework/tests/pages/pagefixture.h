// pagefixture.h - a test control and one of its pages on a headless window, with the page's site
// recorded and its message boxes answered (OK unless a test says otherwise) and recorded
#pragma once

#include <functional>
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

template <class Page, class Control>
class PageFixtureOf : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(Control::CreateInstance(nullptr, IID_IUnknown, object.ReceiveVoid()), S_OK);
    control = static_cast<Control*>(static_cast<ITestPagesControl*>(object.Get()));
    ASSERT_EQ(CComObject<Page>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    winlite::SetKeyHeld(winlite::VK_ESCAPE, false);
    if (page != nullptr) {
      page->Deactivate();
      page->Release();
    }
    object.Reset();
    WindowTest::TearDown();
  }
  // The page given the control and activated in the test window.
  void Open() {
    IUnknown* objects[] = {object.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    control->calls.clear();
  }
  winlite::HWND Item(int id) { return winlite::GetDlgItem(page->m_hWnd, id); }
  void Settle() { RunPostedMessages(); }

  winlite::RECT area{0, 0, 240, 120};
  com::ComPtr<IUnknown> object;
  Control* control = nullptr;
  CComObject<Page>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
  // The answer to a box; OK when empty.
  std::function<int(const winlite::MessageBoxRequest&)>& answer = recorded.answer;
};

// The flags page of the control over the run model, which starts with an error limit of 5 and a
// start delay of a quarter second.
class PageFixture : public PageFixtureOf<FlagsPage, PagesControl> {
 protected:
  void SetUp() override {
    PageFixtureOf::SetUp();
    ASSERT_EQ(control->put_MaxError(5), S_OK);
    ASSERT_EQ(control->put_StartDelay(0.25), S_OK);
  }
};
