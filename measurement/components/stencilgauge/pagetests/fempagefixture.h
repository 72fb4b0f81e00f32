// fempagefixture.h - one of the fast eye-mask control's pages on a headless window, editing a
// real fast eye-mask control, with its site recorded and its message boxes answered and recorded
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/recordedboxes.h"
#include "pages/recordingsite.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "winlitefixture.h"

template <class Page>
class FemPageFixture : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(CqzMeasureFastEyeMask::CreateInstance(nullptr, IqzMeasureFastEyeMask::Iid(), fem.ReceiveVoid()), S_OK);
    ASSERT_EQ(CComObject<Page>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    page->Deactivate();
    page->Release();
    fem.Reset();
    WindowTest::TearDown();
  }
  void Open() {
    IUnknown* objects[] = {fem.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 420, 330};
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    page->Show(winlite::SW_SHOW);
  }
  CqzFEMMeasModel& Model() { return static_cast<CqzMeasureFastEyeMask*>(fem.Get())->GetFemModel(); }
  // Offline the measurement type is the setup's.
  void MakeOptical() { ASSERT_GE(Model().GetSetup().ApplyMeasurementType(MeasTypeOptical), 0); }
  winlite::HWND Item(int id) { return winlite::GetDlgItem(page->m_hWnd, id); }
  bool Checked(int id) { return winlite::SendMessage(Item(id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED; }
  bool Enabled(int id) { return winlite::IsWindowEnabled(Item(id)); }
  bool Visible(int id) { return (winlite::GetStyle(Item(id)) & winlite::WS_VISIBLE) != 0; }
  int Top(int id) { return winlite::GetWindowRect(Item(id)).top; }
  std::string Text(int id) { return winlite::GetWindowText(Item(id)); }
  void Click(int id) { winlite::SendMessage(Item(id), winlite::BM_CLICK, 0, 0); }
  // The user types over the edit's text and leaves it.
  void Retype(int id, const std::string& text) {
    winlite::SetFocus(Item(id));
    winlite::SendMessage(Item(id), winlite::EM_SETSEL, 0, -1);
    for (char c : text) winlite::SendMessage(Item(id), winlite::WM_CHAR, winlite::WPARAM(c), 0);
    winlite::SetFocus(window_);
  }

  com::ComPtr<IqzMeasureFastEyeMask> fem;
  CComObject<Page>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
