// berpagefixture.h - one of the bit-error-ratio control's pages on a headless window, editing a
// real bit-error-ratio control, with its site recorded and its message boxes answered OK and
// recorded
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "com/bstr.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "pages/recordedboxes.h"
#include "pages/recordingsite.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "winlitefixture.h"

template <class Page>
class BerPageFixture : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(CqzMeasureBer::CreateInstance(nullptr, IqzMeasureBer::Iid(), ber.ReceiveVoid()), S_OK);
    ASSERT_EQ(CComObject<Page>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    page->Deactivate();
    page->Release();
    ber.Reset();
    WindowTest::TearDown();
  }
  // The page given the control and activated in the test window.
  void Open() {
    IUnknown* objects[] = {ber.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 400, 300};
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
  // Runs show (which opens a modal window of the title) here while the user works in that
  // window on another thread.
  template <class Show>
  auto RunModal(const std::string& title, Show show, const std::function<void(winlite::HWND)>& user) {
    std::atomic<bool> done{false};
    std::thread userThread([&] {
      if (const winlite::HWND shown = driver_.WaitForWindow(title)) user(shown);
      done = true;
    });
    const auto answer = show();
    driver_.ServeUntil([&] { return done.load(); });
    userThread.join();
    return answer;
  }
  std::string LogFileName() {
    BSTR name = nullptr;
    EXPECT_EQ(ber->get_LogFileName(&name), S_OK);
    const std::string text = com::Utf8FromBstr(name);
    SysFreeString(name);
    return text;
  }
  void PutLogFileName(const std::string& name) {
    BSTR text = com::BstrFromUtf8(name);
    ASSERT_EQ(ber->put_LogFileName(text), S_OK);
    SysFreeString(text);
  }

  winlite::TestDriver driver_{backend_};
  com::ComPtr<IqzMeasureBer> ber;
  CComObject<Page>* page = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
