// standardpages_test.cpp - the output timing control's System, Outputs and Connect pages: the
// framework's pages with this component's titles, descriptions, help file and contexts, each
// opening its dialog on a real control
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "dutpagefixture.h"
#include "skewgauge/qzDUTOutputStandardPages.h"

namespace {

// What each page shows of itself, and an item of its dialog.
const struct {
  CLSID clsid;
  const char16_t* title;
  const char16_t* description;
  DWORD context;
  int item;
} kPages[] = {
    {dutpage::kSystemClsid, u"System", u"DUT Output System property page", 459253,
     CqzMeasBasePropPageSystem::kAnalyzerSetting},
    {dutpage::kOutputsClsid, u"Ports", u"DUT Output Outputs property page", 459254, CqzMeasBasePropPagePorts::kGrid},
    {dutpage::kConnectClsid, u"Connection", u"DUT Output Connection property page", 459258,
     CqzMeasBasePropPageConnect::kServerEdit},
};

template <class Page>
class StandardPagesTest : public DutPageFixture<Page> {};
using Pages = ::testing::Types<CqzDUTOutputPropPageSystem, CqzDUTOutputPropPagePorts, CqzDUTOutputPropPageConnect>;
TYPED_TEST_SUITE(StandardPagesTest, Pages);

TYPED_TEST(StandardPagesTest, CarryTheComponentsTextsAndOpenOnTheControl) {
  const auto* expected = std::find_if(std::begin(kPages), std::end(kPages),
                                      [](const auto& page) { return page.clsid == TypeParam::GetObjectCLSID(); });
  ASSERT_NE(expected, std::end(kPages));
  PROPPAGEINFO info;
  ASSERT_EQ(this->page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(std::u16string(info.pszTitle), expected->title);
  EXPECT_EQ(std::u16string(info.pszDocString), expected->description);
  EXPECT_EQ(std::u16string(info.pszHelpFile), u"skewgauge.hlp");
  EXPECT_EQ(info.dwHelpContext, expected->context);
  CoTaskMemFree(info.pszTitle);
  CoTaskMemFree(info.pszDocString);
  CoTaskMemFree(info.pszHelpFile);
  ASSERT_NO_FATAL_FAILURE(this->Open());
  EXPECT_NE(this->Item(expected->item), nullptr);
  EXPECT_EQ(this->page->IsPageDirty(), S_FALSE);
}

// The Outputs page's grid item is the component's table with its three columns; offline the
// control has no ports, so it has no rows.
class OutputsPageTest : public DutPageFixture<CqzDUTOutputPropPagePorts> {};

TEST_F(OutputsPageTest, ItsGridItemIsTheComponentsTable) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(page->PortGrid().m_hWnd, Item(CqzMeasBasePropPagePorts::kGrid));
  ASSERT_EQ(page->PortGrid().GetColumns().size(), 3u);
  EXPECT_EQ(page->PortGrid().GetColumns()[1].title, "Clock");
  EXPECT_EQ(page->PortGrid().GetRowCount(), 0);
}

}  // namespace
