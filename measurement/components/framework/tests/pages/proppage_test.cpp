// proppage_test.cpp - the page template over the test control: its COM identity, its objects, the
// controls bound to the control's properties (also as the page's stated bindings), Apply with the
// control's drawing switched off and its refusals shown, reloading on change notices, and the
// dialog part's helpers
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/errorinfo.h"
#include "com/propertypage2.h"
#include "pagefixture.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzProperty.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

class PropPageTest : public PageFixture {
 protected:
  // BM_SETCHECK changes the button without sending BN_CLICKED, so the page does not hear of it.
  // The tests call the matching Apply function themselves to bring the state into the record.
  void Check(int id, int state) { SendMessage(Item(id), BM_SETCHECK, WPARAM(state), 0); }
  // The user's new value of a field, as the page's handlers store it.
  void Store(DISPID dispid, double number) {
    CQZProperty* record = page->PageProperties().Find(dispid);
    // A fatal assertion in a helper leaves only the helper, so the calling test goes on after a
    // missing record.
    ASSERT_NE(record, nullptr);
    VARIANT value;
    VariantInit(&value);
    // The number always goes in as VT_R8, so the helper suits the floating-point properties
    // MaxError and StartDelay.
    value.vt = VT_R8;
    value.dblVal = number;
    record->SetNewValue(value);
    // Both marks are set: Apply does nothing on a page that is not dirty, and the record's own
    // mark tells which property was changed.
    record->SetModified(true);
    page->SetDirty(true);
  }
};

// Checks QueryInterface from both sides. IPropertyPage2 and IDispatch must be refused, so a
// container that asks for them has to manage with IPropertyPage.
TEST_F(PropPageTest, AnswersThePageAndSinkInterfacesOnly) {
  struct Case {
    IID iid;
    bool answered;
  } cases[] = {{IID_IUnknown, true},
               {IPropertyPage::Iid(), true},
               {IPropertyNotifySink::Iid(), true},
               {IPropertyPage2::Iid(), false},
               {IDispatch::Iid(), false}};
  for (const Case& c : cases) {
    // The ComPtr releases whatever was answered at the end of each case, so the page's reference
    // count is unchanged by the loop.
    com::ComPtr<IUnknown> answer;
    EXPECT_EQ(SUCCEEDED(page->QueryInterface(c.iid, answer.ReceiveVoid())), c.answered);
  }
}

TEST_F(PropPageTest, SetObjectsTakesReleasesAndRefusesANullArray) {
  IUnknown* objects[] = {object.Get()};
  ASSERT_EQ(page->SetObjects(1, objects), S_OK);
  EXPECT_EQ(page->ObjectCount(), 1u);
  // A null array is an error even with a count of 0, and the objects held before stay. Letting go
  // of them takes a count of 0 with a valid array, as the next call shows; other tests pass the
  // address of a null pointer for this reason.
  EXPECT_EQ(page->SetObjects(0, nullptr), E_POINTER);
  EXPECT_EQ(page->ObjectCount(), 1u);
  EXPECT_EQ(page->SetObjects(0, objects), S_OK);
  EXPECT_EQ(page->ObjectCount(), 0u);
  // An object without the control's interface: the failure, and no objects.
  com::ComPtr<IUnknown> site2;
  // The site is a COM object, but it lacks the control's interface, so SetObjects turns it down
  // and the count stays 0.
  IUnknown* stranger[] = {static_cast<IUnknown*>(&site)};
  EXPECT_EQ(page->SetObjects(1, stranger), E_NOINTERFACE);
  EXPECT_EQ(page->ObjectCount(), 0u);
}

TEST_F(PropPageTest, ActivateLoadsTheAskedPropertiesInNameOrderAndShowsThem) {
  // Set before the page opens, so that the first load has a true value to show in the analyzer
  // box.
  ASSERT_EQ(control->put_UseAnalyzerSettings(VARIANT_TRUE), S_OK);
  Open();
  std::vector<std::string> names;
  CQZPropertyHolder& held = page->PageProperties();
  // Read by position, since the order in the holder is part of what is checked.
  for (int i = 0; i < held.GetCount(); ++i) names.push_back(com::Utf8FromBstr(held.GetAt(i)->Name()));
  // MeasPeriod has no put: not held.
  EXPECT_EQ(names, (std::vector<std::string>{"GridPrecision", "MaxError", "StartDelay", "UseAnalyzerSettings", "UseGeneratorSettings",
                                             "UseMaxError"}));
  EXPECT_EQ(SendMessage(Item(FlagsPage::kAnalyzerId), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(Item(FlagsPage::kUseMaxId), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(com::Utf8FromBstr(held.Find(kDispidUseAnalyzerSettings)->DisplayText()), "True");
  EXPECT_EQ(held.Find(kDispidStartDelay)->ValueType(), VT_R8);
  // A second load keeps one record per property.
  page->LoadProperties(static_cast<IDispatch*>(static_cast<ITestPagesControl*>(object.Get())), {kDispidMaxError});
  EXPECT_EQ(held.GetCount(), 6);
  PROPPAGEINFO info;
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(std::u16string(info.pszTitle), u"Flags");
  EXPECT_EQ(info.dwHelpContext, 77u);
  // GetPageInfo hands over strings allocated with the COM task allocator, and the caller has to
  // free all three.
  CoTaskMemFree(info.pszTitle);
  CoTaskMemFree(info.pszDocString);
  CoTaskMemFree(info.pszHelpFile);
}

TEST_F(PropPageTest, HelpAsksTheControlAtThePagesContextAndShowsARefusal) {
  Open();
  EXPECT_EQ(page->Help(nullptr), S_OK);
  // The logged call ends in 77, the help context that GetPageInfo reports for this page.
  EXPECT_EQ(control->calls, (std::vector<std::string>{"MeasureWinHelp '' 15 77"}));
  EXPECT_TRUE(boxes.empty());
  control->refuseHelp = true;
  // The refusal reaches the user as a message box only; Help itself still returns S_OK.
  EXPECT_EQ(page->Help(nullptr), S_OK);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Property Page Help: " + CComError(E_FAIL).ErrorMessage() +
                                             ": Unable to invoke HTML help"}));
  // Without an object to ask: the box alone.
  IUnknown* none = nullptr;
  ASSERT_EQ(page->SetObjects(0, &none), S_OK);
  control->calls.clear();
  EXPECT_EQ(page->Help(nullptr), S_OK);
  EXPECT_TRUE(control->calls.empty());
  // One box from the refusal above and one from this call, which found no object and so made no
  // call on the control.
  EXPECT_EQ(boxes.size(), 2u);
}

// Even the drawing switch must stay untouched: the call log is empty, not merely free of puts.
TEST_F(PropPageTest, ApplyOnACleanPageTouchesNothing) {
  Open();
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_TRUE(control->calls.empty());
}

TEST_F(PropPageTest, ApplyPutsTheChangedCheckBoxBetweenTheDrawingSwitches) {
  Open();
  Check(FlagsPage::kAnalyzerId, BST_CHECKED);
  // Copies the box's state into the bound record. The control sees nothing until Apply.
  ASSERT_TRUE(page->ApplyCheckBox(FlagsPage::kAnalyzerId));
  // Making the page dirty also tells the site, which is the first of the two statuses checked
  // below.
  page->SetDirty(true);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  EXPECT_EQ(page->Apply(), S_OK);
  // The switches enclose the put, so the control does not redraw for a change until the writing is
  // done.
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "UseAnalyzerSettings true", "redraw on"}));
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  // The site hears twice: dirty and to be validated when the change is made, then 0 once Apply has
  // written it.
  EXPECT_EQ(site.statuses, (std::vector<DWORD>{PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE, 0}));
  VARIANT_BOOL use = VARIANT_FALSE;
  control->get_UseAnalyzerSettings(&use);
  EXPECT_EQ(use, VARIANT_TRUE);
}

TEST_F(PropPageTest, ApplyLeavesADrawingSwitchedOffByTheContainerOff) {
  Open();
  control->put_RedrawingEnabled(VARIANT_FALSE);
  // Drops the entry of the switch just made, so that the log holds Apply's calls only.
  control->calls.clear();
  Check(FlagsPage::kAnalyzerId, BST_CHECKED);
  ASSERT_TRUE(page->ApplyCheckBox(FlagsPage::kAnalyzerId));
  page->SetDirty(true);
  EXPECT_EQ(page->Apply(), S_OK);
  // There is no "redraw on" at the end: Apply goes back to the state it found and does not simply
  // switch the drawing on. Switching it on regardless would override the container.
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "UseAnalyzerSettings true"}));
  EXPECT_FALSE(control->Redrawing());
}

// The drawing switch is the control's own: off takes a level of the model's update lock for the
// puts, on releases it.
TEST_F(PropPageTest, ApplyWritesUnderOneLevelOfTheModelsUpdateLock) {
  Open();
  Store(kDispidMaxError, 9);
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "MaxError 9.000000", "redraw on"}));
  // The control noted the lock count while MaxError was being put: exactly one level. The model's
  // count is back at 0 afterwards, so each lock has its release.
  EXPECT_EQ(control->locksAtMaxError, 1);
  EXPECT_EQ(control->model.updateLocks, 0);
  EXPECT_TRUE(control->Redrawing());
}

// Covers a failure halfway through a write. Three records are changed and the second one is
// refused, so each of the possible ends is seen: written, refused and not reached.
TEST_F(PropPageTest, ARefusedPutIsShownReadBackAndStopsApply) {
  Open();
  control->refuseDelay = true;
  Store(kDispidMaxError, 9);
  // 7.5 lies within the range that the error text names, so it is the refuseDelay flag that brings
  // the refusal, not the number.
  Store(kDispidStartDelay, 7.5);
  Check(FlagsPage::kAnalyzerId, BST_CHECKED);
  page->ApplyCheckBox(FlagsPage::kAnalyzerId);
  // Forgets the updates made so far, so that the list checked later holds only those Apply brings
  // about.
  page->updates.clear();
  // Apply passes on the failure code of the refused put.
  EXPECT_EQ(page->Apply(), E_INVALIDARG);
  // In name order: MaxError written, StartDelay refused, UseAnalyzerSettings not reached.
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "MaxError 9.000000", "StartDelay 7.500000",
                                                      "redraw on"}));
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "Settings Error - StartDelay: The start delay must lie between 0 and 100 seconds."}));
  CQZPropertyHolder& held = page->PageProperties();
  // A written record loses its mark, so a second Apply would not write it again. The refused and
  // the unreached ones keep theirs.
  EXPECT_FALSE(held.Find(kDispidMaxError)->Modified());
  EXPECT_TRUE(held.Find(kDispidStartDelay)->Modified());
  // The rejected 7.5 is gone: the record was read back from the control and holds its 0.25, though
  // it still counts as modified.
  EXPECT_DOUBLE_EQ(held.Find(kDispidStartDelay)->Value().dblVal, 0.25);
  EXPECT_TRUE(held.Find(kDispidUseAnalyzerSettings)->Modified());
  // The control announces the written MaxError; the refused StartDelay is shown twice.
  EXPECT_EQ(page->updates, (std::vector<DISPID>{kDispidMaxError, kDispidStartDelay, kDispidStartDelay}));
  // Changes are left over, so the page stays dirty. The drawing, by contrast, is restored on the
  // failure path too.
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  EXPECT_TRUE(control->Redrawing());
}

TEST_F(PropPageTest, ImmediateChangesNeedTheImmediateHolderAndAlwaysRedrawAgain) {
  Open();
  // The immediate holder is not in use yet, so both calls fail before they reach the control, as
  // the empty log confirms.
  EXPECT_EQ(page->ApplyImmediateChanges(page->Objects(), page->ObjectCount(), -1), E_FAIL);
  EXPECT_EQ(page->ApplyProperty(page->Objects(), page->ObjectCount(), kDispidMaxError), E_FAIL);
  EXPECT_TRUE(control->calls.empty());
  // With the immediate holder: a put that throws ends the write, and the drawing is on again.
  page->UseImmediateProperties(true);
  // Switching the immediate holder on is followed by a reload, which fills it; after that Find can
  // give the MaxError record.
  page->ReloadPage();
  CQZProperty* record = page->ImmediateProperties().Find(kDispidMaxError);
  ASSERT_NE(record, nullptr);
  // Only the mark is set and the value stays as loaded, which is why the log shows the control's
  // own 5.
  record->SetModified(true);
  control->throwOnMaxError = true;
  // The exception does not leave the page: it becomes E_FAIL, and "redraw on" still ends the log.
  EXPECT_EQ(page->ApplyImmediateChanges(page->Objects(), page->ObjectCount(), -1), E_FAIL);
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "MaxError 5.000000", "redraw on"}));
  control->calls.clear();
  EXPECT_EQ(page->ApplyProperty(page->Objects(), page->ObjectCount(), kDispidMaxError), E_FAIL);
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "MaxError 5.000000", "redraw on"}));
  control->throwOnMaxError = false;
  control->calls.clear();
  // The record was marked once, before the first failure, and is not marked again; the put is
  // still made here and now succeeds.
  EXPECT_EQ(page->ApplyProperty(page->Objects(), page->ObjectCount(), kDispidMaxError), S_OK);
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "MaxError 5.000000", "redraw on"}));
}

TEST_F(PropPageTest, ThePageAndItsDialogPartWriteTheirChangesUnderTheWaitCursor) {
  Open();
  page->UseImmediateProperties(true);
  page->ReloadPage();
  const HCURSOR before = GetCursor();
  using Apply = std::function<HRESULT()>;
  // A case pairs the holder whose record has to be marked with the call that writes it. The holder
  // is a reference, so the mark lands in the page's own records.
  struct Case {
    CQZPropertyHolder& held;
    Apply apply;
  } cases[] = {
      // The page's writes, the dialog part's own and one immediate property's.
      {page->PageProperties(),
       [&] { return page->CqzTavMeasurePropPage::ApplyChanges(page->Objects(), page->ObjectCount(), -1); }},
      {page->PageProperties(),
       [&] { return page->CqzDialogImpl::ApplyChanges(page->Objects(), page->ObjectCount(), -1); }},
      {page->ImmediateProperties(),
       [&] { return page->CqzDialogImpl::ApplyImmediateChanges(page->Objects(), page->ObjectCount(), -1); }},
      {page->ImmediateProperties(),
       [&] { return page->ApplyProperty(page->Objects(), page->ObjectCount(), kDispidMaxError); }}};
  for (const Case& c : cases) {
    // Marked anew in each pass, since two cases share each holder and an earlier pass has written
    // the record.
    c.held.Find(kDispidMaxError)->SetModified(true);
    // Reset to a value no cursor check expects. If a case made no put, the wait cursor noted in
    // the pass before could otherwise pass for its own.
    control->cursorAtMaxError = -1;
    EXPECT_EQ(c.apply(), S_OK);
    EXPECT_EQ(control->cursorAtMaxError, IDC_WAIT);
    // The cursor is the one from before the write, so the wait cursor lasts no longer than the
    // call.
    EXPECT_EQ(GetCursor(), before);
  }
}

TEST_F(PropPageTest, AChangeNoticeOfTheControlShowsItAgain) {
  Open();
  ASSERT_EQ(control->put_UseAnalyzerSettings(VARIANT_TRUE), S_OK);
  // The page is connected to the control's notices, so a put made outside the page arrives as an
  // update for that property.
  EXPECT_EQ(page->updates.back(), kDispidUseAnalyzerSettings);
  // -1 reloads the holders first, so the box shows the control's value.
  EXPECT_EQ(page->OnChanged(-1), S_OK);
  EXPECT_EQ(SendMessage(Item(FlagsPage::kAnalyzerId), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(PropPageTest, TheWindowsDestructionLetsGoOfTheObjects) {
  Open();
  EXPECT_EQ(page->ObjectCount(), 1u);
  // Deactivate destroys the window, and with it goes the page's hold on the control; no SetObjects
  // call is needed.
  page->Deactivate();
  EXPECT_EQ(page->ObjectCount(), 0u);
  // No connection is left: a change reaches no page.
  page->updates.clear();
  ASSERT_EQ(control->put_UseAnalyzerSettings(VARIANT_TRUE), S_OK);
  EXPECT_TRUE(page->updates.empty());
}

TEST_F(PropPageTest, EditPropertyBeforeActivateFocusesTheBoundControlOnceItExists) {
  // There is no window to focus yet, so the request succeeds and has to be remembered until the
  // page is opened.
  EXPECT_EQ(page->EditProperty(kDispidUseMaxError), S_OK);
  Open();
  EXPECT_EQ(GetFocus(), Item(FlagsPage::kUseMaxId));
}

TEST_F(PropPageTest, RadioGroupOfABooleanChecksTheFirstButtonForTrue) {
  ASSERT_EQ(control->put_UseGeneratorSettings(VARIANT_TRUE), S_OK);
  Open();
  // The control offers no property browsing: the display text is empty, which is "True".
  ASSERT_TRUE(page->LoadRadioGroup(FlagsPage::kGeneratorYesId, kDispidUseGeneratorSettings, object.Get()));
  EXPECT_EQ(SendMessage(Item(FlagsPage::kGeneratorYesId), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(Item(FlagsPage::kGeneratorNoId), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // BM_SETCHECK does not clear the other buttons of a group, so the test sets both, or two radios
  // would be checked at once.
  Check(FlagsPage::kGeneratorYesId, BST_UNCHECKED);
  Check(FlagsPage::kGeneratorNoId, BST_CHECKED);
  ASSERT_TRUE(page->ApplyRadioGroup(FlagsPage::kGeneratorYesId));
  const CQZProperty* record = page->PageProperties().Find(kDispidUseGeneratorSettings);
  // The position gives the value: the first button stands for true, the second for false.
  EXPECT_EQ(record->Value().boolVal, VARIANT_FALSE);
  EXPECT_TRUE(record->Modified());
}

TEST_F(PropPageTest, DependentsFollowTheirCheckBox) {
  Open();
  struct Case {
    int state;
    bool enabled;
  } cases[] = {{BST_CHECKED, true}, {BST_UNCHECKED, false}, {2, false}};
  for (const Case& c : cases) {
    Check(FlagsPage::kUseMaxId, c.state);
    page->EnableDependents(FlagsPage::kUseMaxId);
    EXPECT_EQ(IsWindowEnabled(Item(FlagsPage::kMaxFieldId)), c.enabled) << c.state;
  }
}

TEST_F(PropPageTest, ExtendedStyleChangesKeepTheDialogAControlParent) {
  Open();
  // Passed by address, because the handler answers by writing into styleNew.
  STYLESTRUCT extended{0, 0};
  EXPECT_EQ(SendMessage(page->m_hWnd, WM_STYLECHANGED, WPARAM(GWL_EXSTYLE), reinterpret_cast<LPARAM>(&extended)), 0);
  // WS_EX_CONTROLPARENT lets dialog navigation such as the Tab key go into the child controls; a
  // style change that dropped it would cut them off.
  EXPECT_EQ(extended.styleNew, WS_EX_CONTROLPARENT);
  STYLESTRUCT normal{0, 0};
  // A change of the normal style is told apart by GWL_STYLE: the result is 1 and styleNew is left
  // as it was.
  EXPECT_EQ(SendMessage(page->m_hWnd, WM_STYLECHANGED, WPARAM(GWL_STYLE), reinterpret_cast<LPARAM>(&normal)), 1);
  EXPECT_EQ(normal.styleNew, 0u);
}

TEST_F(PropPageTest, AControlGroupShownTwiceMovesTheFollowingControlsOnce) {
  Open();
  // The field has to start hidden, because the controls below move only when the group's
  // visibility really changes.
  ShowWindow(Item(FlagsPage::kMaxFieldId), SW_HIDE);
  const int top = GetWindowRect(Item(FlagsPage::kLastId)).top;
  ASSERT_TRUE(page->ShowControlGroup({FlagsPage::kMaxFieldId}, 0, FlagsPage::kLastId, true, 10));
  ASSERT_TRUE(page->ShowControlGroup({FlagsPage::kMaxFieldId}, 0, FlagsPage::kLastId, true, 10));
  // Two calls, one shift: the last control goes from top to top + 10 with the first call and stays
  // there with the second. Hiding the group then takes it back to top.
  EXPECT_EQ(GetWindowRect(Item(FlagsPage::kLastId)).top, top + 10);
  ASSERT_TRUE(page->ShowControlGroup({FlagsPage::kMaxFieldId}, 0, FlagsPage::kLastId, false, 10));
  EXPECT_EQ(GetWindowRect(Item(FlagsPage::kLastId)).top, top);
  // An empty group has no visibility to change, and the call reports false.
  EXPECT_FALSE(page->ShowControlGroup({}, 0, FlagsPage::kLastId, true, 10));
}

TEST_F(PropPageTest, TextFieldsShowAPropertyAndTakeTheTypedTextByItsType) {
  Open();
  // The server is not among the six properties the page loads by itself, so it is added here
  // before Find can give its record.
  page->LoadProperties(static_cast<IDispatch*>(static_cast<ITestPagesControl*>(object.Get())), {kDispidServer});
  CQZProperty* delay = page->PageProperties().Find(kDispidStartDelay);
  CQZProperty* server = page->PageProperties().Find(kDispidServer);
  ASSERT_NE(server, nullptr);
  // The delay's field is bound already; the closing static takes the server.
  EXPECT_TRUE(page->LoadText(FlagsPage::kDelayId, kDispidStartDelay));
  EXPECT_EQ(GetWindowText(Item(FlagsPage::kDelayId)), com::Utf8FromBstr(delay->DisplayText()));
  EXPECT_TRUE(page->LoadText(FlagsPage::kLastId, kDispidServer));
  // No record has this DISPID, so there is no text to show and the call fails.
  EXPECT_FALSE(page->LoadText(FlagsPage::kLastId, 0x7777));
  // The first two controls are bound as text fields. ApplyEdit refuses the analyzer box although
  // it belongs to a boolean property, and the check at the end confirms that its record was not
  // marked.
  struct Case {
    int id;
    const char* typed;
    bool taken;
  } cases[] = {{FlagsPage::kDelayId, "0.5", true}, {FlagsPage::kLastId, "LOCALHOST", true},
               {FlagsPage::kAnalyzerId, "1", false}, {FlagsPage::kGeneratorNoId, "x", false}};
  for (const Case& c : cases) {
    SetWindowText(Item(c.id), c.typed);
    EXPECT_EQ(page->ApplyEdit(c.id), c.taken) << c.typed;
  }
  EXPECT_TRUE(delay->Modified());
  EXPECT_EQ(delay->Value().vt, VT_R8);
  // The typed text is converted to the record's own type: "0.5" becomes the VT_R8 number 0.5,
  // while the server's text is kept as a string.
  EXPECT_EQ(delay->Value().dblVal, 0.5);
  EXPECT_TRUE(server->Modified());
  EXPECT_EQ(com::Utf8FromBstr(server->Value().bstrVal), "LOCALHOST");
  EXPECT_FALSE(page->PageProperties().Find(kDispidUseAnalyzerSettings)->Modified());
}

TEST_F(PropPageTest, AComboBoxGivesATextRecordTheTextItsEntryCarries) {
  Open();
  page->LoadProperties(static_cast<IDispatch*>(static_cast<ITestPagesControl*>(object.Get())), {kDispidServer});
  CQZProperty* server = page->PageProperties().Find(kDispidServer);
  ASSERT_NE(server, nullptr);
  const HWND combo = Item(FlagsPage::kServerComboId);
  EXPECT_FALSE(page->ApplyComboBox(FlagsPage::kServerComboId));  // nothing bound
  page->MapControl(FlagsPage::kServerComboId, server);
  EXPECT_FALSE(page->ApplyComboBox(FlagsPage::kServerComboId));  // nothing selected
  // Item data is a bare pointer and the combo box does not copy what it points to. A static array
  // stays valid as long as the entries do.
  static const char kCarried[] = "rig-7.local";
  // Two kinds of entry: the first has no item data, so its own caption is stored; the second is
  // shown as "Rig 7" but stores the text it carries.
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("plain"));
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Rig 7"));
  SendMessage(combo, CB_SETITEMDATA, 1, reinterpret_cast<LPARAM>(kCarried));
  struct Case {
    int entry;
    const char* stored;
  } cases[] = {{0, "plain"}, {1, kCarried}};
  for (const Case& c : cases) {
    // Cleared before each entry, so that the mark found afterwards comes from this pass.
    server->SetModified(false);
    // CB_SETCURSEL sends no selection notice, so ApplyComboBox is called directly.
    SendMessage(combo, CB_SETCURSEL, WPARAM(c.entry), 0);
    ASSERT_TRUE(page->ApplyComboBox(FlagsPage::kServerComboId)) << c.entry;
    EXPECT_TRUE(server->Modified());
    EXPECT_EQ(com::Utf8FromBstr(server->Value().bstrVal), c.stored);
  }
}

TEST(WrapText, BreaksAfterTheFirstSpaceAtEachMultipleOfTheWidth) {
  const std::string sixty(60, 'a');
  // Seventy characters: position 60 falls among the b's and the first space after it is at 65, so
  // the break comes behind that space and the c's start the second line. The space itself is kept.
  const std::string seventy = std::string(65, 'b') + " " + std::string(4, 'c');
  struct Case {
    std::string text;
    std::string wrapped;
  } cases[] = {{sixty, sixty},
               {seventy, std::string(65, 'b') + " \n" + std::string(4, 'c')},
               {std::string(70, 'd'), std::string(70, 'd')}};
  for (const Case& c : cases) EXPECT_EQ(CqzTavMeasurePropPage::WrapText(c.text, 60), c.wrapped);
}

}  // namespace

namespace {

TEST_F(PropPageTest, TheUnitStepsAreTheControlsPrecisions) {
  // Before the page is opened no precisions have been read, and the step is 0.
  EXPECT_EQ(page->ThresholdStep(0), 0.0);
  Open();
  for (int units = 0; units < 3; ++units) {
    // Starts at a value that is no precision, so a call that left it unset would show in the
    // comparison.
    double precision = -1;
    ASSERT_EQ(control->GetMeasThresholdPrecision(units, &precision), S_OK);
    EXPECT_EQ(page->ThresholdStep(units), precision) << units;
  }
  for (int units = 0; units < 2; ++units) {
    double precision = -1;
    ASSERT_EQ(control->GetMeasTimingPrecision(units, &precision), S_OK);
    EXPECT_EQ(page->TimingStep(units), precision) << units;
  }
  // An index outside the timing units gives 0 instead of reading past the stored steps.
  EXPECT_EQ(page->TimingStep(7), 0.0);
  // Without objects there is nothing to ask.
  IUnknown* none = nullptr;
  page->SetObjects(0, &none);
  EXPECT_EQ(page->LoadUnitSteps(), E_FAIL);
}

}  // namespace

namespace {

TEST_F(PropPageTest, RadioTextChecksTheButtonCaptionedWithTheDisplayText) {
  // The setup's lists of predefined names ("0" to "10" digits for the grid).
  control->ControlModel().GetSetup().Initialise();
  ASSERT_EQ(control->put_GridPrecision(2), S_OK);
  Open();
  // The first button's id names the group. The button whose caption equals the display text is
  // checked, here "2".
  ASSERT_TRUE(page->LoadRadioText(FlagsPage::kTwoDigitsId, kDispidGridPrecision, object.Get()));
  EXPECT_EQ(SendMessage(Item(FlagsPage::kTwoDigitsId), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(Item(FlagsPage::kThreeDigitsId), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  Check(FlagsPage::kTwoDigitsId, BST_UNCHECKED);
  Check(FlagsPage::kThreeDigitsId, BST_CHECKED);
  ASSERT_TRUE(page->ApplyRadioText(FlagsPage::kTwoDigitsId));
  const CQZProperty* record = page->PageProperties().Find(kDispidGridPrecision);
  // The caption travels back through the same text: the checked button reads "3", and the record
  // stores it as the number 3.
  EXPECT_EQ(record->Value().lVal, 3);
  EXPECT_EQ(com::Utf8FromBstr(record->DisplayText()), "3");
  // A boolean has no captions to match; no button checked, nothing to apply.
  EXPECT_FALSE(page->LoadRadioText(FlagsPage::kGeneratorYesId, kDispidUseGeneratorSettings, object.Get()));
  Check(FlagsPage::kThreeDigitsId, BST_UNCHECKED);
  // With neither button checked there is no caption to take, so the call fails.
  EXPECT_FALSE(page->ApplyRadioText(FlagsPage::kTwoDigitsId));
}

// The flags page's dialog with nothing of its own: the analyzer box switches the error limit's box
// as a group, which enables the limit's field; the generator radios by index and the digits radios
// by caption.
class BoundFlagsPage : public FlagsPage {
 public:
  static const QzPageBindings kBindings;

  // Hands over the static table, which keeps its place for the whole run and so outlives each
  // page.
  BoundFlagsPage() { BindControls(kBindings); }
  // Handles no message of its own, so clicks are left to the handling that comes with the
  // bindings.
  bool ProcessPageMessage(UINT, WPARAM, LPARAM, LRESULT&) override { return false; }
  // The order matters: the checks must show their properties before the switches are evaluated,
  // since a switch enables its dependents by its box's state.
  void UpdateControls(DISPID dispid) override {
    CallOnMinusOne(dispid);
    LoadBoundControls(dispid);
    EnableBoundSwitches();
  }
};

// The third member of a switch makes it a group switch: the analyzer box sets the error limit's
// box as well as enabling it, while the error limit's box only enables its field. The order of
// radios, captioned radios and checks is also the order in which AddBoundDispids lists the
// properties.
const QzPageBindings BoundFlagsPage::kBindings{
    .radios = {{{kGeneratorYesId, kGeneratorNoId}, kDispidUseGeneratorSettings}},
    .radioTexts = {{{kTwoDigitsId, kThreeDigitsId}, kDispidGridPrecision}},
    .checks = {{kAnalyzerId, kDispidUseAnalyzerSettings}, {kUseMaxId, kDispidUseMaxError}},
    .switches = {{kAnalyzerId, {kUseMaxId}, true}, {kUseMaxId, {kMaxFieldId}}}};

class PageBindingsTest : public PageFixtureOf<BoundFlagsPage, PagesControl> {
 protected:
  void SetUp() override {
    // The base fixture comes first, because it provides the control whose setup is initialised
    // next.
    PageFixtureOf::SetUp();
    // The setup's lists of predefined names ("0" to "10" digits for the grid).
    control->ControlModel().GetSetup().Initialise();
  }
  bool Checked(int id) { return SendMessage(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // The user checks or unchecks the button and it tells the page.
  void Click(int id, bool checked) {
    SendMessage(Item(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    // Setting the check by message sends no notice, so the WM_COMMAND a real click would cause is
    // sent by hand, with the id and BN_CLICKED in wParam and the button's handle in lParam.
    SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(Item(id)));
  }
  // Dereferences without a check, so it may be asked only for a property the page holds.
  const CQZProperty& Record(DISPID dispid) { return *page->PageProperties().Find(dispid); }
};

TEST_F(PageBindingsTest, TheBoundControlsShowTheirPropertiesAndTheirSwitches) {
  ASSERT_EQ(control->put_UseAnalyzerSettings(VARIANT_TRUE), S_OK);
  ASSERT_EQ(control->put_UseMaxError(VARIANT_FALSE), S_OK);
  ASSERT_EQ(control->put_UseGeneratorSettings(VARIANT_FALSE), S_OK);
  ASSERT_EQ(control->put_GridPrecision(3), S_OK);
  Open();
  EXPECT_TRUE(Checked(BoundFlagsPage::kAnalyzerId));
  EXPECT_FALSE(Checked(BoundFlagsPage::kUseMaxId));
  EXPECT_FALSE(Checked(BoundFlagsPage::kGeneratorYesId));
  EXPECT_TRUE(Checked(BoundFlagsPage::kGeneratorNoId));
  EXPECT_FALSE(Checked(BoundFlagsPage::kTwoDigitsId));
  EXPECT_TRUE(Checked(BoundFlagsPage::kThreeDigitsId));
  // The two switches work one after the other: the analyzer box is on and enables the error
  // limit's box, which is itself off and so keeps its field disabled.
  EXPECT_TRUE(IsWindowEnabled(Item(BoundFlagsPage::kUseMaxId)));
  EXPECT_FALSE(IsWindowEnabled(Item(BoundFlagsPage::kMaxFieldId)));
  std::vector<DISPID> dispids;
  page->AddBoundDispids(dispids);
  EXPECT_EQ(dispids, (std::vector<DISPID>{kDispidUseGeneratorSettings, kDispidGridPrecision,
                                          kDispidUseAnalyzerSettings, kDispidUseMaxError}));
}

TEST_F(PageBindingsTest, AClickOnABoundControlStoresItsChoiceAndMakesThePageDirty) {
  ASSERT_EQ(control->put_UseGeneratorSettings(VARIANT_TRUE), S_OK);
  ASSERT_EQ(control->put_GridPrecision(2), S_OK);
  Open();
  struct Case {
    // The button to click and its partner, which has to be unchecked by hand because BM_SETCHECK
    // leaves the rest of the group alone.
    int click, other;
    DISPID dispid;
    LONG stored;  // as a number: a boolean's VARIANT_FALSE is 0
  } cases[] = {{BoundFlagsPage::kGeneratorNoId, BoundFlagsPage::kGeneratorYesId, kDispidUseGeneratorSettings, 0},
               {BoundFlagsPage::kThreeDigitsId, BoundFlagsPage::kTwoDigitsId, kDispidGridPrecision, 3}};
  for (const Case& c : cases) {
    // Cleaned in each pass, so that the dirty state seen afterwards comes from this click.
    page->SetDirty(false);
    SendMessage(Item(c.other), BM_SETCHECK, BST_UNCHECKED, 0);
    Click(c.click, true);
    const CQZProperty& record = Record(c.dispid);
    EXPECT_TRUE(record.Modified()) << c.click;
    // A boolean is kept in boolVal and the digits in lVal, so the record's type chooses the member
    // to read.
    EXPECT_EQ(record.ValueType() == VT_BOOL ? LONG(record.Value().boolVal) : record.Value().lVal, c.stored) << c.click;
    EXPECT_EQ(page->IsPageDirty(), S_OK) << c.click;
  }
}

// One click runs down the whole chain: the analyzer box sets the error limit's box, and that box's
// field is enabled or disabled in turn, although only the first box was clicked.
TEST_F(PageBindingsTest, AGroupSwitchSetsItsMembersWhoseDependentsFollow) {
  ASSERT_EQ(control->put_UseAnalyzerSettings(VARIANT_FALSE), S_OK);
  ASSERT_EQ(control->put_UseMaxError(VARIANT_FALSE), S_OK);
  Open();
  ASSERT_FALSE(IsWindowEnabled(Item(BoundFlagsPage::kUseMaxId)));
  // On comes before off because the test starts with both switches off; each pass then really
  // changes something.
  for (bool on : {true, false}) {
    Click(BoundFlagsPage::kAnalyzerId, on);
    EXPECT_EQ(Checked(BoundFlagsPage::kUseMaxId), on);
    EXPECT_EQ(IsWindowEnabled(Item(BoundFlagsPage::kUseMaxId)), on);
    EXPECT_EQ(IsWindowEnabled(Item(BoundFlagsPage::kMaxFieldId)), on);
    EXPECT_EQ(Record(kDispidUseAnalyzerSettings).Value().boolVal, on ? VARIANT_TRUE : VARIANT_FALSE);
    // The member's record changes along with its box. Without that, Apply would write the analyzer
    // setting alone.
    EXPECT_EQ(Record(kDispidUseMaxError).Value().boolVal, on ? VARIANT_TRUE : VARIANT_FALSE);
  }
  // Applied, the switches reach the control.
  Click(BoundFlagsPage::kAnalyzerId, true);
  ASSERT_EQ(page->Apply(), S_OK);
  VARIANT_BOOL use = VARIANT_FALSE;
  // Read from the control and not from the record: UseMaxError arrived there although the user
  // never clicked its box.
  ASSERT_EQ(control->get_UseMaxError(&use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
}

TEST_F(PageBindingsTest, ACommandOutsideTheBindingsIsLeftAlone) {
  Open();
  page->SetDirty(false);
  // The right notice, but from a control that appears in no binding.
  EXPECT_FALSE(page->OnBoundCommand(MAKEWPARAM(BoundFlagsPage::kDelayId, BN_CLICKED)));
  // A selection change of a radio is no click.
  EXPECT_FALSE(page->OnBoundCommand(MAKEWPARAM(BoundFlagsPage::kGeneratorNoId, CBN_SELCHANGE)));
  // Neither command was taken, so the page stays clean.
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

}  // namespace

