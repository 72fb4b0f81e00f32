// berpagefixture.h - one of the bit-error-ratio control's pages on a headless window, editing a
// real bit-error-ratio control, with its site recorded, its message boxes answered OK and
// recorded, and the modal dialogs it opens run while a user on another thread works in them
#pragma once

#include <functional>
#include <string>

#include "com/bstr.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "pages/controlpagefixture.h"
#include "pages/modalrun.h"
#include "winlite/testdriver.h"

template <class Page>
class BerPageFixture : public ControlPageFixture<CqzMeasureBer, IqzMeasureBer, Page> {
 protected:
  template <class Show>
  auto RunModal(const std::string& title, Show show, const std::function<void(winlite::HWND)>& user) {
    return ::RunModal(driver_, title, show, user);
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

  com::ComPtr<IqzMeasureBer>& ber = this->control;
  winlite::TestDriver driver_{this->backend_};
};
