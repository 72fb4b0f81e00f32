// menus_test.cpp - the context menus of eye terminals, ports, the data manager and the model:
// their items, states, and commands that come back to the object
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/dispatch.h"
#include "com/object.h"
#include "eyemodelfixture.h"
#include "menuentries.h"
#include "winlite/menuitem.h"

namespace {

TEST(EyeMenus, TerminalMenuFollowsItsStateAndItsCommandsComeBack) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* terminal = f.AddTerminal(port, 1);
  NqzTools::CqzNestablePopupMenu* menu = ExpectTheMenuOfAnIdleTerminal(
      *terminal, "[1:1] Data In",
      {"&Show", "-", "Part of C&alculation", "-", "&Copy Terminal", "&Paste", "-", "Properties", "-"});
  std::vector<MenuEntry> entries = MenuEntries(menu);
  EXPECT_TRUE(entries[2].grayed);  // not involved
  EXPECT_TRUE(entries[2].checked);
  EXPECT_FALSE(entries[4].grayed);  // idle: copying is possible
  EXPECT_TRUE(entries[7].isDefault);

  terminal->SetInvolved(true);
  entries = MenuEntries(terminal->PopupMenu());
  EXPECT_TRUE(menu->OnCommand(entries[2].id));
  EXPECT_FALSE(terminal->GetPartOfCalculationSubject().Value());

  f.model.GetShowHideAllowedRef() = false;
  EXPECT_EQ(MenuTexts(MenuEntries(terminal->PopupMenu())).front(), "Part of C&alculation");
}

TEST(EyeMenus, PortMenuSwitchesOnAPortWithoutData) {
  EyeModelFixture f;
  CqzEYEDataPort* port = f.AddPort(3);
  f.AddTerminal(port, 1);
  NqzTools::CqzNestablePopupMenu* menu = port->PopupMenu();
  std::vector<MenuEntry> entries = MenuEntries(menu);
  EXPECT_EQ(MenuTexts(entries), (std::vector<std::string>{"Part of C&alculation", "-", "&Copy Port", "&Paste"}));
  // No data: not part of the calculation, so the command switches it on.
  EXPECT_TRUE(menu->OnCommand(entries[0].id));
  EXPECT_TRUE(port->GetPartOfCalculationSubject().Value());

  // A copy keeps captions and ids but no listed items, and calls nothing of the original.
  CqzEYEDataPort copy(*port);
  EXPECT_EQ(MenuTexts(MenuEntries(copy.PopupMenu())), MenuTexts(entries));
  EXPECT_EQ(MenuEntries(copy.PopupMenu())[2].id, entries[2].id);
}

TEST(EyeMenus, DataManagerAndModelMenus) {
  EyeModelFixture f;
  NqzTools::CqzNestablePopupMenu* data = f.Data().PopupMenu();
  EXPECT_STREQ(data->GetText(), "Measurement");
  std::vector<MenuEntry> entries = MenuEntries(data);
  EXPECT_EQ(MenuTexts(entries), (std::vector<std::string>{"&Copy", "&Paste", "C&lear"}));
  EXPECT_TRUE(entries[2].grayed);  // the live manager cannot be cleared
  EXPECT_FALSE(f.Data().ClearCopied());

  entries = MenuEntries(f.model.PopupMenu());
  EXPECT_EQ(MenuTexts(entries), (std::vector<std::string>{"C&lear Copied Data", "-", "P&roperties"}));
  EXPECT_TRUE(entries[0].grayed);
  EXPECT_TRUE(entries[2].isDefault);
  f.model.GetRunState().Running().SetValue(true);
  EXPECT_TRUE(MenuEntries(f.model.PopupMenu())[2].grayed);
}

// A control whose only automation method is "ShowProperties", counting its calls.
class PagesControl : public com::Object<IDispatch> {
 public:
  int shown = 0;
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    if (std::u16string(names[0]) != u"ShowProperties") return DISP_E_UNKNOWNNAME;
    ids[0] = 7;
    return S_OK;
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    if (member != 7) return DISP_E_MEMBERNOTFOUND;
    ++shown;
    return S_OK;
  }
};

TEST(EyeMenus, PropertiesOpenTheControlsPagesOnlyWhileIdle) {
  EyeModelFixture f;
  EXPECT_EQ(f.model.ShowProperties(), E_FAIL);  // no control yet
  auto* control = new PagesControl;
  *f.model.GetControlSlot() = control;
  CqzEYEDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  NqzTools::CqzNestablePopupMenu* menu = terminal->PopupMenu();
  EXPECT_TRUE(menu->OnCommand(MenuEntries(menu)[7].id));
  EXPECT_EQ(control->shown, 1);
  f.model.GetRunState().Running().SetValue(true);
  EXPECT_EQ(f.model.ShowProperties(), E_FAIL);
  EXPECT_EQ(control->shown, 1);
  *f.model.GetControlSlot() = nullptr;
  control->Release();
}

}  // namespace
