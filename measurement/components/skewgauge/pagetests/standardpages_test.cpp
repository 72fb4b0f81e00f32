// standardpages_test.cpp - the output timing control's System, Outputs and Connect pages: the
// framework's pages with this component's titles, descriptions, help file and contexts, each
// opening its dialog on a real control
#include <gtest/gtest.h>

#include <string>

#include "dutpagefixture.h"
#include "skewgauge/qzDUTOutputStandardPages.h"

namespace {

struct SystemPage {
  using Page = CqzDUTOutputPropPageSystem;
  static constexpr const char16_t* kTitle = u"System";
  static constexpr const char16_t* kDescription = u"DUT Output System property page";
  static constexpr DWORD kContext = 459253;
  static constexpr int kItem = CqzMeasBasePropPageSystem::kAnalyzerSetting;
};
struct OutputsPage {
  using Page = CqzDUTOutputPropPagePorts;
  static constexpr const char16_t* kTitle = u"Ports";
  static constexpr const char16_t* kDescription = u"DUT Output Outputs property page";
  static constexpr DWORD kContext = 459254;
  static constexpr int kItem = CqzMeasBasePropPagePorts::kGrid;
};
struct ConnectPage {
  using Page = CqzDUTOutputPropPageConnect;
  static constexpr const char16_t* kTitle = u"Connection";
  static constexpr const char16_t* kDescription = u"DUT Output Connection property page";
  static constexpr DWORD kContext = 459258;
  static constexpr int kItem = CqzMeasBasePropPageConnect::kServerEdit;
};

template <class Kind>
class StandardPagesTest : public DutPageFixture<typename Kind::Page> {};
using Kinds = ::testing::Types<SystemPage, OutputsPage, ConnectPage>;
TYPED_TEST_SUITE(StandardPagesTest, Kinds);

TYPED_TEST(StandardPagesTest, CarryTheComponentsTextsAndOpenOnTheControl) {
  PROPPAGEINFO info;
  ASSERT_EQ(this->page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(std::u16string(info.pszTitle), TypeParam::kTitle);
  EXPECT_EQ(std::u16string(info.pszDocString), TypeParam::kDescription);
  EXPECT_EQ(std::u16string(info.pszHelpFile), u"skewgauge.hlp");
  EXPECT_EQ(info.dwHelpContext, TypeParam::kContext);
  CoTaskMemFree(info.pszTitle);
  CoTaskMemFree(info.pszDocString);
  CoTaskMemFree(info.pszHelpFile);
  ASSERT_NO_FATAL_FAILURE(this->Open());
  EXPECT_NE(this->Item(TypeParam::kItem), nullptr);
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
