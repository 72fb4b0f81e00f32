// controlpagefixture.h - one of a component control's property pages on a headless window,
// editing a real control of the component, with its site recorded and its message boxes answered
// OK and recorded
//   template <class Page>
//   class DutPageFixture : public ControlPageFixture<CqzMeasureDUTOutput, IqzMeasureDUTOutput, Page> {};
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atllite/ccomobject.h"
#include "com/unknown.h"
#include "pageitems.h"
#include "recordedboxes.h"
#include "recordingsite.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "../winlitefixture.h"

template <class Control, class Interface, class Page>
class ControlPageFixture : public NqzTools::wintest::WindowTest,
                           public PageItems<ControlPageFixture<Control, Interface, Page>> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(Control::CreateInstance(nullptr, Interface::Iid(), control.ReceiveVoid()), S_OK);
    ASSERT_EQ(CComObject<Page>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    page->Deactivate();
    page->Release();
    control.Reset();
    WindowTest::TearDown();
  }
  // The page given the control and activated in the test window.
  void Open() {
    IUnknown* objects[] = {control.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    page->Show(winlite::SW_SHOW);
  }

 public:
  // What the page items act on.
  winlite::HWND PageWindow() { return page->m_hWnd; }
  winlite::HWND FocusElsewhere() { return window_; }

 protected:

  void Settle() { RunPostedMessages(); }
  // A switch shown off with its edit disabled; a click on it enables the edit and makes the page
  // dirty.
  void ExpectAClickOnTheSwitchEnablesItsEdit(int switchId, int editId) {
    EXPECT_FALSE(this->Checked(switchId));
    EXPECT_FALSE(this->Enabled(editId));
    this->Click(switchId);
    EXPECT_TRUE(this->Enabled(editId));
    EXPECT_EQ(page->IsPageDirty(), S_OK);
  }
  // Where the page stands in the test window; a fixture may make it larger before Open.
  winlite::RECT area{0, 0, 420, 330};
  com::ComPtr<Interface> control;
  CComObject<Page>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
