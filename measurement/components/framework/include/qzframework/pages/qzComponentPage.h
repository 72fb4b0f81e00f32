// qzComponentPage.h - a property page under a component's class id, title, description and help
// context: the component states them as data and names its page class, the template does the rest
//   namespace eyepage {
//   inline constexpr QzComponentPageInfo kSystem = {&kSystemClsid, u"System", u"...", kHelpFile, 459753, 400, 300};
//   }
//   class CqzEyeOpeningPropPageSystem : public CqzComponentPage<CqzEyeOpeningPropPageSystem,
//                                                CqzMeasBasePropPageSystem_t, eyepage::kSystem> {};
#pragma once

#include "atllite/ccomobject.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"

// A width and height of 0 take the page's size from its dialog.
struct QzComponentPageInfo {
  const CLSID* clsid;
  const char16_t* title;
  const char16_t* description;
  const char16_t* helpFile;
  DWORD helpContext;
  int width;
  int height;
};

// T is the page class the class factory makes, Page the page template it completes (one of the
// framework's pages or CqzTavMeasurePropPageBase for a page of the component's own).
template <class T, template <class...> class Page, const QzComponentPageInfo& Info>
class CqzComponentPage : public Page<T>, public CComCoClass<T, Info.clsid> {
 public:
  CqzComponentPage() {
    if (Info.width == 0 && Info.height == 0)
      this->SetPageInfo(Info.title, Info.description, Info.helpFile, Info.helpContext);
    else
      this->SetPageInfo(Info.title, Info.description, Info.helpFile, Info.helpContext, Info.width, Info.height);
  }
};
