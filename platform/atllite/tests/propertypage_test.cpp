// propertypage_test.cpp - the standard part of a property page (its site, info, window, dirty flag
// told to the site, keys offered to its dialog) and connecting a sink by its interface's id
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atllite/atladvise.h"
#include "atllite/ccomobject.h"
#include "atllite/ipropertypageimpl.h"
#include "com/connection.h"
#include "com/object.h"
#include "display/headless.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

// Records the status changes a page reports.
class RecordingSite : public com::Object<IPropertyPageSite> {
 public:
  HRESULT OnStatusChange(DWORD flags) override {
    // Each call is kept in order, so a test can see repeated or absent notices as well as their
    // flags.
    changes.push_back(flags);
    return S_OK;
  }
  HRESULT GetLocaleID(LCID* locale) override {
    *locale = 0;
    return S_OK;
  }
  HRESULT GetPageContainer(IUnknown**) override { return E_NOTIMPL; }

  std::vector<DWORD> changes;
};

// A page whose window is an empty dialog.
class Page : public CComObjectRootEx<CComSingleThreadModel>, public IPropertyPageImpl<Page> {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<IPropertyPage2>, ComMapEntry<IPropertyPage, IPropertyPage2>>;

  // The title, texts and size that GetPageInfo reports until the page is activated.
  Page() {
    m_title = u"Flags";
    m_docString = u"Flags page";
    m_dwHelpContext = 42;
    m_width = 200;
    m_height = 100;
  }
  // Makes the window for Activate, which passes the parent. m_hWnd has to be set here, as showing,
  // moving and key handling depend on it.
  bool Create(winlite::HWND parent) {
    winlite::DialogTemplate form;
    form.cx = 100;
    form.cy = 50;
    m_hWnd = winlite::CreateDialogIndirect(form, parent, nullptr, 0);
    return m_hWnd != nullptr;
  }
  HRESULT SetObjects(ULONG, IUnknown**) override { return S_OK; }
  HRESULT Apply() override { return S_OK; }
  HRESULT Help(LPCOLESTR) override { return E_NOTIMPL; }
  HRESULT EditProperty(DISPID) override { return E_NOTIMPL; }

  winlite::HWND m_hWnd = nullptr;
};

// Gives each test a started window system without a screen, a recording site and a fresh page that
// is not yet activated.
class PropertyPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend);
    // Attach takes over the reference that new gives.
    site.Attach(new RecordingSite);
    CComObject<Page>* made = nullptr;
    ASSERT_EQ(CComObject<Page>::CreateInstance(&made), S_OK);
    // This constructor adds a reference of its own, unlike Attach above.
    page = com::ComPtr<CComObject<Page>>(made);
  }
  void TearDown() override {
    // Closes a window that a test left open while the window system still runs. It is also called
    // for pages that were never activated or are already deactivated.
    page->Deactivate();
    winlite::Shutdown();
  }

  // Declared first and so destroyed last, after the page and the site.
  display::HeadlessBackend backend;
  com::ComPtr<RecordingSite> site;
  com::ComPtr<CComObject<Page>> page;
};

// Checks that a second site is refused until the first is taken away, and that setting an
// unchanged flag tells the site nothing.
TEST_F(PropertyPageTest, OneSiteAtATimeAndTheDirtyFlagToldOnlyWhenItChanges) {
  ASSERT_EQ(page->SetPageSite(site.Get()), S_OK);
  EXPECT_EQ(page->SetPageSite(site.Get()), E_UNEXPECTED);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  page->SetDirty(true);
  page->SetDirty(true);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  page->SetDirty(false);
  // Three SetDirty calls give two notices: the second true changed nothing, and going back to
  // false reports 0.
  EXPECT_EQ(site->changes, (std::vector<DWORD>{PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE, 0}));
  // The frame lets go of the site, and may give one again.
  EXPECT_EQ(page->SetPageSite(nullptr), S_OK);
  EXPECT_EQ(page->SetPageSite(site.Get()), S_OK);
}

TEST_F(PropertyPageTest, TheInfoComesInTaskMemoryWithTheSizeTheFrameGave) {
  EXPECT_EQ(page->GetPageInfo(nullptr), E_POINTER);
  PROPPAGEINFO info{};
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(std::u16string(info.pszTitle), u"Flags");
  EXPECT_EQ(std::u16string(info.pszDocString), u"Flags page");
  EXPECT_EQ(std::u16string(info.pszHelpFile), u"");
  EXPECT_EQ(info.dwHelpContext, 42u);
  EXPECT_EQ(info.cx, 200);
  // The caller owns the three texts. They are freed before info is filled again, which would
  // overwrite the pointers.
  for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile}) CoTaskMemFree(text);
  // Activated in a 300 x 150 rectangle: that is its size from then on.
  const winlite::RECT box{10, 20, 310, 170};
  ASSERT_EQ(page->Activate(nullptr, &box, FALSE), S_OK);
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  // 310 - 10 is 300 and 170 - 20 is 150, replacing the 200 x 100 from the constructor.
  EXPECT_EQ(info.cx, 300);
  EXPECT_EQ(info.cy, 150);
  for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile}) CoTaskMemFree(text);
}

// Without a window Show and Move are refused; a null rectangle is refused both when activating and
// when moving.
TEST_F(PropertyPageTest, TheWindowLivesFromActivateToDeactivate) {
  const winlite::RECT box{0, 0, 120, 80};
  EXPECT_EQ(page->Show(winlite::SW_SHOW), E_UNEXPECTED);
  EXPECT_EQ(page->Move(&box), E_UNEXPECTED);
  EXPECT_EQ(page->Activate(nullptr, nullptr, FALSE), E_POINTER);
  ASSERT_EQ(page->Activate(nullptr, &box, FALSE), S_OK);
  // Kept apart because Deactivate resets m_hWnd, and the test still has to ask whether this window
  // is gone.
  const winlite::HWND window = page->m_hWnd;
  ASSERT_TRUE(winlite::IsWindow(window));
  EXPECT_EQ(page->Show(winlite::SW_SHOW), S_OK);
  EXPECT_TRUE(winlite::IsWindowVisible(window));
  EXPECT_EQ(page->Move(nullptr), E_POINTER);
  // Keys go to the dialog; other messages and no message are not the page's.
  winlite::MSG key{window, winlite::WM_KEYDOWN, winlite::VK_TAB, 0};
  // S_OK means that the page used the key; S_FALSE leaves the message to the caller.
  EXPECT_EQ(page->TranslateAccelerator(&key), S_OK);
  winlite::MSG paint{window, winlite::WM_PAINT, 0, 0};
  EXPECT_EQ(page->TranslateAccelerator(&paint), S_FALSE);
  EXPECT_EQ(page->TranslateAccelerator(nullptr), S_FALSE);
  EXPECT_EQ(page->Deactivate(), S_OK);
  EXPECT_FALSE(winlite::IsWindow(window));
  EXPECT_EQ(page->m_hWnd, nullptr);
}

// A container with one connection point, for property change notices.
class NoticeSource : public com::Object<IConnectionPointContainer> {
 public:
  // The point is made together with its container and accepts one interface id.
  NoticeSource() { point.Attach(new com::ConnectionPoint(*this, IPropertyNotifySink::Iid())); }
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** found) override {
    // Ids are compared exactly, so even IID_IUnknown finds no point. On success the caller gets a
    // reference of its own, added by a temporary holder and detached from it.
    if (iid != point->Interface()) return CONNECT_E_NOCONNECTION;
    *found = com::ComPtr<IConnectionPoint>(point.Get()).Detach();
    return S_OK;
  }
  // Public so that the test can count the connected sinks directly.
  com::ComPtr<com::ConnectionPoint> point;
};

// The notices themselves are ignored, as the test is about connecting. It has no connection
// points, so it also serves as the object that cannot be advised.
class NoticeSink : public com::Object<IPropertyNotifySink> {
 public:
  HRESULT OnChanged(DISPID) override { return S_OK; }
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }
};

TEST(AtlAdviseTest, ASinkIsConnectedByTheInterfacesIdAndCutByItsCookie) {
  com::ComPtr<NoticeSource> source;
  source.Attach(new NoticeSource);
  com::ComPtr<NoticeSink> sink;
  sink.Attach(new NoticeSink);
  DWORD cookie = 0;
  ASSERT_EQ(AtlAdvise(source.Get(), sink.Get(), IPropertyNotifySink::Iid(), &cookie), S_OK);
  EXPECT_EQ(source->point->Sinks().size(), 1u);
  // The lookup fails before Advise is reached, so cookie keeps the value of the first connection,
  // which AtlUnadvise needs at the end.
  EXPECT_EQ(AtlAdvise(source.Get(), sink.Get(), IID_IUnknown, &cookie), CONNECT_E_NOCONNECTION);
  // A null cookie is refused before the object is asked for anything.
  EXPECT_EQ(AtlAdvise(source.Get(), sink.Get(), IPropertyNotifySink::Iid(), nullptr), E_POINTER);
  EXPECT_EQ(AtlAdvise(nullptr, sink.Get(), IPropertyNotifySink::Iid(), &cookie), E_INVALIDARG);
  // An object without connection points: the query's failure.
  EXPECT_EQ(AtlAdvise(sink.Get(), sink.Get(), IPropertyNotifySink::Iid(), &cookie), E_NOINTERFACE);
  ASSERT_EQ(AtlUnadvise(source.Get(), IPropertyNotifySink::Iid(), cookie), S_OK);
  // The cookie named the one connected sink, so none may be left.
  EXPECT_TRUE(source->point->Sinks().empty());
}

}  // namespace
