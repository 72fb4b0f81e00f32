// componentpage.cpp - the titles and descriptions of a component's pages
#include "qzframework/pages/qzComponentPage.h"

namespace {
struct PageWords {
  const char16_t* title;
  const char16_t* word;
};
// In QzPage order; the Connection page's word is the component's.
constexpr PageWords kWords[] = {{u"System", u"System"},       {u"Ports", u"Outputs"}, {u"Parameters", u"Parameters"},
                                {u"Pass/Fail", u"Pass/Fail"}, {u"View", u"View"},     {u"Connection", nullptr}};
}  // namespace

const char16_t* QzPageTitle(QzPage page) { return kWords[std::size_t(page)].title; }

std::u16string QzPageDescription(const QzComponentPageSet& set, QzPage page) {
  const char16_t* word = page == QzPage::Connect ? set.connectWord : kWords[std::size_t(page)].word;
  return std::u16string(set.name) + u" " + word + u" property page";
}
