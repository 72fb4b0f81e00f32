// serverpagefixture.h - one of the framework's pages over a test control that talks to the shared
// firmware server on loopback, with a measurement created on its demonstration system
#pragma once

#include <string>

#include "../control/servermodel.h"
#include "../sharedserver.h"
#include "com/bstr.h"
#include "pagefixture.h"

using ServerPagesControl = PagesControlOver<ServerModel>;

template <class Page>
class ServerPageFixture : public PageFixtureOf<Page, ServerPagesControl> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SharedDemoServer().Listening()) << SharedDemoServer().Output();
    PageFixtureOf<Page, ServerPagesControl>::SetUp();
    this->control->model.fake.silent = true;
    this->area = {0, 0, 400, 300};
  }
  void TearDown() override {
    if (this->control != nullptr) this->control->model.fake.plug.CloseAll();
    PageFixtureOf<Page, ServerPagesControl>::TearDown();
  }
  static std::string Port() { return std::to_string(SharedDemoServer().Port()); }
  // A measurement of the analyzer and generator systems of the shared server, by the fixture's
  // control or the one given.
  void Create(const std::string& analyzer = "DEMO", const std::string& generator = "DEMO",
              ServerPagesControl* on = nullptr) {
    ServerPagesControl& creator = on ? *on : *this->control;
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(Port()), com::BstrFromUtf8(analyzer),
                     com::BstrFromUtf8(generator), com::BstrFromUtf8("")};
    const HRESULT created = creator.CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK) << creator.model.fake.lastText;
  }
  std::string Text(int id) { return winlite::GetWindowText(this->Item(id)); }
};
