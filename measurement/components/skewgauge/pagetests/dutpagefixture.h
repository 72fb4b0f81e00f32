// dutpagefixture.h - one of the output timing control's pages on a headless window, editing a
// real output timing control, with its site recorded and its message boxes answered OK and
// recorded
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/variant.h"
#include "pages/recordedboxes.h"
#include "pages/recordingsite.h"
#include "qzframework/pages/qzDialogImpl.h"
#include "qzframework/pages/qzPropertyHolder.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "winlitefixture.h"

// The control's drawing switch through its dispatch interface, as the pages reach it.
inline bool RedrawingEnabled(IDispatch* control) {
  VARIANT value;
  VariantInit(&value);
  EXPECT_EQ(GetDispatchProperty(control, kDispidRedrawingEnabled, &value), S_OK);
  return value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE;
}
inline void SetRedrawingEnabled(IDispatch* control, bool on) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BOOL;
  value.boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
  ASSERT_EQ(PutDispatchProperty(control, kDispidRedrawingEnabled, value), S_OK);
}

template <class Page>
class DutPageFixture : public NqzTools::wintest::WindowTest {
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
  com::ComPtr<IqzMeasureDUTOutput> dut;
  CComObject<Page>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
