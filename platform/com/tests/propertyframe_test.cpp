// propertyframe_test.cpp - the property frame refuses missing lists and, when a page cannot be
// made, shows nothing and answers the page's failure; the system's colour page needs no
// registration
#include <gtest/gtest.h>

#include <string>

#include "com/activation.h"
#include "com/memory.h"
#include "com/propertyframe.h"
#include "registry/scopedregistryroot.h"

namespace {

TEST(PropertyFrame, MissingListsAndUnregisteredPagesShowNothing) {
  registry::ScopedRegistryRoot root;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const CLSID page = {0x41C7D2EB, 0x6B0F, 0x4A93, {0x8E, 0x15, 0x2D, 0x70, 0xC4, 0x9B, 0x06, 0x5B}};
  EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"Eye", 1, nullptr, 1, &page, 1024, 0, nullptr), E_POINTER);
  EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"Eye", 0, nullptr, 1, nullptr, 1024, 0, nullptr), E_POINTER);
  EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"Eye", 0, nullptr, 1, &page, 1024, 0, nullptr),
            REGDB_E_CLASSNOTREG);
  CoUninitialize();
}

// The system's colour page is the library's own: made without registration, titled "Color", clean
// until a colour is picked, and with no objects it has nothing to apply.
TEST(PropertyFrame, TheSystemColourPageIsServedWithoutRegistration) {
  registry::ScopedRegistryRoot root;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  com::ComPtr<IPropertyPage> page;
  ASSERT_EQ(CoCreateInstance(CLSID_StockColorPage, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(),
                             page.ReceiveVoid()),
            S_OK);
  PROPPAGEINFO info;
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  ASSERT_NE(info.pszTitle, nullptr);
  EXPECT_EQ(std::u16string(info.pszTitle), u"Color");
  EXPECT_GT(info.cx, 0);
  EXPECT_GT(info.cy, 0);
  CoTaskMemFree(info.pszTitle);
  EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  EXPECT_EQ(page->Apply(), S_OK);
  page.Reset();
  CoUninitialize();
}

}  // namespace
