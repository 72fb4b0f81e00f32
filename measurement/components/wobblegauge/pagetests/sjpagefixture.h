// sjpagefixture.h - one of the spectral-jitter pages, made by its class id from the registered
// server library, on a headless window over a control of that library whose measurement runs on
// the shared firmware server's demonstration system; the page site and message boxes recorded
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/propertyframe.h"
#include "com/server.h"
#include "lastmeaserror.h"
#include "pages/pageitems.h"
#include "pages/recordedboxes.h"
#include "pages/recordingsite.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "winlitefixture.h"
#include "wobblegauge/qzMeasureSpectralJitter.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

class SpecJitPageTest : public NqzTools::wintest::WindowTest, public PageItems<SpecJitPageTest> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(demo_.Open());
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_EQ(CoCreateInstance(kMeasureSpectralJitterClsid, nullptr, CLSCTX_INPROC_SERVER,
                               IqzMeasureSpectralJitter::Iid(), control.ReceiveVoid()),
              S_OK);
  }
  void TearDown() override {
    if (page) {
      page->Deactivate();
      page->SetPageSite(nullptr);
    }
    page.Reset();
    control.Reset();
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    demo_.Close();
    WindowTest::TearDown();
  }

  // A measurement on the demonstration system, made the way a user's container makes it.
  void Create() {
    BSTR texts[5] = {com::BstrFromUtf8("LOCALHOST"), com::BstrFromUtf8(DemoJitterSession::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created =
        control->CreateMeasurementEx(texts[0], texts[1], texts[2], texts[3], texts[4], 0, MeasTypeAll);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK) << LastMeasErrorText(control.Get());
  }
  // The page of the class id given the control and shown in the test window.
  void Open(const CLSID& clsid) {
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), page.ReceiveVoid()), S_OK);
    Show();
  }
  // The page held given the control and shown in the test window.
  void Show() {
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
    IUnknown* objects[] = {control.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 500, 490};
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    page->Show(winlite::SW_SHOW);
    const std::vector<winlite::HWND> children = winlite::GetChildren(window_);
    ASSERT_FALSE(children.empty());
    pageWindow = children.back();
  }

 public:
  // What the page items act on.
  winlite::HWND PageWindow() { return pageWindow; }
  winlite::HWND FocusElsewhere() { return window_; }

 protected:
  // Text put into the edit as a whole (pasted), then left: what the typing filter lets through
  // is not the question.
  void Paste(int id, const std::string& text) {
    winlite::SetFocus(Item(id));
    winlite::SetWindowText(Item(id), text);
    winlite::SetFocus(window_);
  }
  // The entries of a combo box and its selection (-1 for none).
  std::vector<std::string> Entries(int id) {
    std::vector<std::string> texts;
    const winlite::LRESULT count = winlite::SendMessage(Item(id), winlite::CB_GETCOUNT, 0, 0);
    for (winlite::LRESULT i = 0; i < count; ++i) {
      std::string text;
      winlite::SendMessage(Item(id), winlite::CB_GETLBTEXT, winlite::WPARAM(i),
                           reinterpret_cast<winlite::LPARAM>(&text));
      texts.push_back(text);
    }
    return texts;
  }
  std::string Selected(int id) {
    const winlite::LRESULT at = winlite::SendMessage(Item(id), winlite::CB_GETCURSEL, 0, 0);
    return at < 0 ? "" : Entries(id)[std::size_t(at)];
  }
  void Select(int id, const std::string& text) {
    const std::vector<std::string> texts = Entries(id);
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == text) {
        winlite::SendMessage(Item(id), winlite::CB_SETCURSEL, winlite::WPARAM(i), 0);
        winlite::SendMessage(pageWindow, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, winlite::CBN_SELCHANGE),
                             winlite::LPARAM(Item(id)));
        return;
      }
    ADD_FAILURE() << text << " is not offered";
  }
  bool Dirty() { return page->IsPageDirty() == S_OK; }
  // The page tells the frame its dialog's size in pixels, also after it was moved.
  template <class Page>
  void ExpectSizedByDialog(Page& made) {
    PROPPAGEINFO info;
    ASSERT_EQ(made.GetPageInfo(&info), S_OK);
    const winlite::RECT size = winlite::DialogClientRect(made.DialogResource());
    EXPECT_GT(size.Width(), 0);
    EXPECT_EQ(info.cx, size.Width());
    EXPECT_EQ(info.cy, size.Height());
    for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile}) CoTaskMemFree(text);
  }
  void Settle() { RunPostedMessages(); }

  const std::string library_ = VyrBuildTreePath("lib/libwobblegauge_server.so");
  DemoJitterSession demo_;
  com::ComPtr<IqzMeasureSpectralJitter> control;
  com::ComPtr<IPropertyPage> page;
  winlite::HWND pageWindow = nullptr;
  RecordingSite site;
  RecordedBoxes recorded;
  std::vector<std::string>& boxes = recorded.boxes;
};
