// qzComponentPage.h - a property page under a component's class id, title, description and help
// context: the component states its six pages once as data (its name, help file, first help
// context, class ids and sizes, in a page set definition that qz_component_page_set makes the
// set kPages of) and names its page classes, the template does the rest
//   class CqzEyeOpeningPropPageView : public CqzComponentPage<CqzEyeOpeningPropPageView,
//       CqzTavMeasurePropPageBase, eyepage::kPages, QzPage::View> {...};
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "atllite/ccomobject.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

// A component's pages in the order of their help contexts.
enum class QzPage : std::size_t { System, Ports, Parameters, PassFail, View, Connect };

// A width and height of 0 take the page's size from its dialog.
struct QzPageSize {
  int width;
  int height;
};

// What a component's six pages share. Each page's description is the component's name, the
// page's word and " property page"; its help context is the System page's plus its place in
// QzPage. Class ids and sizes are in QzPage order.
struct QzComponentPageSet {
  const char16_t* name;
  const char16_t* helpFile;
  DWORD systemHelpContext;
  std::array<const CLSID*, 6> clsids;
  std::array<QzPageSize, 6> sizes;
  // The Connection page's word in its description ("Connection" or "Connect").
  const char16_t* connectWord = u"Connection";

  constexpr const CLSID* Clsid(QzPage page) const { return clsids[std::size_t(page)]; }
};

// The page's title ("Pass/Fail") and the word its description names it by ("Outputs").
const char16_t* QzPageTitle(QzPage page);
std::u16string QzPageDescription(const QzComponentPageSet& set, QzPage page);

// T is the page class the class factory makes, Page the page template it completes (one of the
// framework's pages or CqzTavMeasurePropPageBase for a page of the component's own).
template <class T, template <class...> class Page, const QzComponentPageSet& Set, QzPage Kind>
class CqzComponentPage : public Page<T>, public CComCoClass<T, Set.Clsid(Kind)> {
 public:
  // The arguments go to the page template's constructor.
  template <class... Args>
  explicit CqzComponentPage(Args&&... args) : Page<T>(std::forward<Args>(args)...) {
    const QzPageSize size = Set.sizes[std::size_t(Kind)];
    const DWORD helpContext = Set.systemHelpContext + DWORD(Kind);
    if (size.width == 0 && size.height == 0)
      this->SetPageInfo(QzPageTitle(Kind), QzPageDescription(Set, Kind), Set.helpFile, helpContext);
    else
      this->SetPageInfo(QzPageTitle(Kind), QzPageDescription(Set, Kind), Set.helpFile, helpContext, size.width,
                        size.height);
  }
};
