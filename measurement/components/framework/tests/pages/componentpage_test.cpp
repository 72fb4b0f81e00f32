// componentpage_test.cpp - a component's page set: each page's title, its description from the
// component's name and the page's word, its help context after the System page's, its class id
#include <gtest/gtest.h>

#include <string>

#include "qzframework/pages/qzComponentPage.h"

namespace {

// Checks the texts and class ids a component's property pages get from one constant page set,
// which supplies the component's name, its class ids and its word for the connection page.
constexpr CLSID kIds[6] = {{1, 0, 0, {}}, {2, 0, 0, {}}, {3, 0, 0, {}}, {4, 0, 0, {}}, {5, 0, 0, {}}, {6, 0, 0, {}}};
// The class ids stand in page order, from System at index 0 to View at 4 and Connect at 5;
// swapping two would give a page the other's id.
constexpr QzComponentPageSet kSet = {u"Test Gauge",
                                     u"testgauge.hlp",
                                     100,
                                     {&kIds[0], &kIds[1], &kIds[2], &kIds[3], &kIds[4], &kIds[5]},
                                     {{{10, 20}, {10, 20}, {30, 40}, {30, 40}, {50, 60}, {10, 20}}},
                                     u"Connect"};

// Title and description can use different words: the Ports page is described as Outputs, and the
// Connection page by the set's own word Connect.
const struct {
  QzPage page;
  const char16_t* title;
  const char16_t* description;
} kCases[] = {
    {QzPage::System, u"System", u"Test Gauge System property page"},
    {QzPage::Ports, u"Ports", u"Test Gauge Outputs property page"},
    {QzPage::Parameters, u"Parameters", u"Test Gauge Parameters property page"},
    {QzPage::PassFail, u"Pass/Fail", u"Test Gauge Pass/Fail property page"},
    {QzPage::View, u"View", u"Test Gauge View property page"},
    {QzPage::Connect, u"Connection", u"Test Gauge Connect property page"},
};

TEST(ComponentPageSetTest, NamesEachPageByItsTitleAndTheComponentsWords) {
  for (const auto& c : kCases) {
    // Made into a string so that the characters are compared, not addresses.
    EXPECT_EQ(std::u16string(QzPageTitle(c.page)), c.title);
    EXPECT_EQ(QzPageDescription(kSet, c.page), c.description);
  }
}

TEST(ComponentPageSetTest, TheConnectionPageIsNamedConnectionUnlessTheComponentSaysOtherwise) {
  QzComponentPageSet plain = kSet;
  plain.connectWord = u"Connection";
  EXPECT_EQ(QzPageDescription(plain, QzPage::Connect), u"Test Gauge Connection property page");
  // The last member is left out, so its default applies.
  constexpr QzComponentPageSet byDefault = {u"Other", u"other.hlp", 1, {}, {}};
  EXPECT_EQ(QzPageDescription(byDefault, QzPage::Connect), u"Other Connection property page");
}

TEST(ComponentPageSetTest, GivesEachPageItsClassId) {
  // Pointers are compared: the set hands out the component's own id, not a copy.
  EXPECT_EQ(kSet.Clsid(QzPage::System), &kIds[0]);
  EXPECT_EQ(kSet.Clsid(QzPage::View), &kIds[4]);
  EXPECT_EQ(kSet.Clsid(QzPage::Connect), &kIds[5]);
}

}  // namespace
