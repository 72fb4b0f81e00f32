// systempage_test.cpp - the System page over a control connected to the firmware server: the
// generator rows hidden while analyzer and generator are one system and shown again for two, the
// check boxes enabling their settings lists, and the choices applied
#include <gtest/gtest.h>

#include "qzframework/pages/qzMeasBasePropPageSystem.h"
#include "serverpagefixture.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

constexpr CLSID kSystemPageClsid = {0x7A3F2E20, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x30}};

class SystemPage : public CqzMeasBasePropPageSystem_t<SystemPage>, public CComCoClass<SystemPage, &kSystemPageClsid> {
 public:
  SystemPage() { SetPageInfo(u"System", u"System property page", u"", 459753, 400, 300); }
};

using Page = CqzMeasBasePropPageSystem;

class SystemPageTest : public ServerPageFixture<SystemPage> {
 protected:
  static bool Shown(HWND item) { return (GetStyle(item) & WS_VISIBLE) != 0; }
  int Height(int id) { return GetWindowRect(Item(id)).Height(); }
  int Top(int id) { return GetWindowRect(Item(id)).top; }
  void Click(int id) {
    SendMessage(Item(id), BM_SETCHECK, SendMessage(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(Item(id)));
  }
};

TEST_F(SystemPageTest, OneSystemHidesTheGeneratorRowsAndTwoShowThemAgain) {
  Create();
  Open();
  EXPECT_FALSE(Shown(Item(Page::kUseGenerator)));
  EXPECT_FALSE(Shown(Item(Page::kGeneratorSetting)));
  EXPECT_FALSE(IsWindowEnabled(Item(Page::kDelaySystem)));
  EXPECT_FALSE(IsWindowEnabled(Item(Page::kStartDelay)));
  EXPECT_EQ(Text(Page::kUseAnalyzer), "DEMO");
  const int shortHeight = Height(Page::kSettingsGroup);
  const int delayTop = Top(Page::kDelaySystem);

  BSTR other = com::BstrFromUtf8("OTHER");
  EXPECT_EQ(control->put_GeneratorSystem(other), S_OK) << control->model.fake.lastText;
  SysFreeString(other);
  EXPECT_TRUE(Shown(Item(Page::kUseGenerator)));
  EXPECT_TRUE(IsWindowEnabled(Item(Page::kDelaySystem)));
  EXPECT_TRUE(IsWindowEnabled(Item(Page::kStartDelay)));
  EXPECT_EQ(Height(Page::kSettingsGroup), shortHeight + Page::kGeneratorRowsHeight);
  EXPECT_EQ(Top(Page::kDelaySystem), delayTop + Page::kGeneratorRowsHeight);
}

TEST_F(SystemPageTest, CheckBoxesEnableTheirSettingsListsAndApplyPutsTheirState) {
  Create();
  Open();
  EXPECT_FALSE(IsWindowEnabled(Item(Page::kAnalyzerSetting)));
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  Click(Page::kUseAnalyzer);
  EXPECT_TRUE(IsWindowEnabled(Item(Page::kAnalyzerSetting)));
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  // No stored setting is chosen on the demonstration system: the control refuses, and says so.
  EXPECT_TRUE(FAILED(page->Apply()));
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "UseAnalyzerSettings true", "redraw on"}));
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().rfind("Settings Error - UseAnalyzerSettings: ", 0), 0u) << boxes.back();
  Click(Page::kUseAnalyzer);
  EXPECT_FALSE(IsWindowEnabled(Item(Page::kAnalyzerSetting)));
}

}  // namespace
