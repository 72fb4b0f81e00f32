// gatewaydialogs_test.cpp - the GPIB Settings' terminator input, the GPIB Monitor's lists and
// lamps, the Info and About texts and the help, each dialog alone
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "busgateway/gatewaydialogs.h"
#include "busgateway/gatewaylamp.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/monitordialog.h"
#include "dialogfixture.h"
#include "display/keycodes.h"
#include "mfclite/clistbox.h"
#include "vyrbuildtree.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace gateway;

// The prefix picks the base, and the refusal names the limit in that base. 0310 is octal for 200,
// above 0177, which is 127; 0xC8 is also 200, above 0x7f. "09" fails because 9 is no octal digit,
// and "A" because it lacks the 0x.
TEST_F(GatewayDialogTest, TheSettingsTakeATypedTerminatorOrRefuseItWithTheKindTyped) {
  const struct {
    const char* typed;
    int terminator;   // -1: refused
    const char* box;  // the refusal's text
    const char* name;
  } cases[] = {
      {"0x0D", 13, "", "CR"},  {"015", 13, "", "CR"},  {"13", 13, "", "CR"},   {"0x8", 8, "", "BS"},
      {"32", 32, "", "SP"},    {"33", 33, "", "'!'"},  {"200", -1, "Input exceeds 127", "LF"},
      {"0310", -1, "Input exceeds 177", "LF"},         {"0xC8", -1, "Input exceeds 7f", "LF"},
      {"09", -1, "Please enter a valid hex, octal or decimal number !", "LF"},
      {"A", -1, "Please enter a valid hex, octal or decimal number !", "LF"},
  };
  for (const auto& c : cases) {
    received_.clear();
    boxes_.clear();
    // Each case opens a new dialog on LF, so a refused input has to leave the name at "LF". The
    // two time-outs differ, so that a swap of them would show in the block.
    CGpibSettingsDlg settings(main_, {500, 700, 1, '\n'});
    ASSERT_TRUE(settings.Create());
    EXPECT_EQ(settings.GetDlgItemText(kTerminatorInput), "0x0a");
    settings.SetDlgItemText(kTerminatorInput, c.typed);
    driver_.Click(settings.GetDlgItem(winlite::IDOK));
    driver_.WaitIdle();
    EXPECT_EQ(settings.GetDlgItemText(kTerminatorName), c.name) << c.typed;
    // A refusal shows one box and sends the main window nothing, neither a block nor a closing
    // message.
    if (c.terminator < 0) {
      ASSERT_EQ(boxes_.size(), 1u) << c.typed;
      EXPECT_EQ(boxes_[0].text, c.box);
      EXPECT_EQ(boxes_[0].caption, "Settings");
      EXPECT_TRUE(received_.empty()) << c.typed;
      continue;
    }
    EXPECT_TRUE(boxes_.empty()) << c.typed;
    // The block has to arrive before the closing message.
    EXPECT_EQ(received_, (std::vector<unsigned>{SETTINGS_CHANGED, SETTINGSDLG_CLOSED})) << c.typed;
    EXPECT_EQ(transfer_.terminator, c.terminator);
    EXPECT_EQ(transfer_.terminatorOn, 1);
    EXPECT_EQ(transfer_.readTimeoutMs, 500);
    EXPECT_EQ(transfer_.writeTimeoutMs, 700);
  }
}

// The typed number is read when the focus leaves the field: the name follows at once, and a
// refused number takes the focus back and keeps the dialog open when OK was clicked.
TEST_F(GatewayDialogTest, TheSettingsReadATypedTerminatorWhenTheFocusLeavesIt) {
  CGpibSettingsDlg settings(main_, {500, 500, 1, '\n'});
  ASSERT_TRUE(settings.Create());
  const winlite::HWND input = settings.GetDlgItem(kTerminatorInput);
  // Setting the text does not move the focus. The field needs the focus first, or there would be
  // no leaving it to set off the reading.
  winlite::SetFocus(input);
  settings.SetDlgItemText(kTerminatorInput, "015");
  winlite::SetFocus(settings.GetDlgItem(kTerminatorChoice));
  driver_.WaitIdle();
  EXPECT_EQ(settings.GetDlgItemText(kTerminatorName), "CR");
  // The dialog's own block already holds the new value, though OK has not been clicked.
  EXPECT_EQ(settings.Block().terminator, 13);
  EXPECT_TRUE(boxes_.empty());

  winlite::SetFocus(input);
  settings.SetDlgItemText(kTerminatorInput, "200");
  // The click takes the focus from the field before OK can act, so the refusal comes from the
  // focus change. A single box shows that OK does not report the same input again.
  driver_.Click(settings.GetDlgItem(winlite::IDOK));
  driver_.WaitIdle();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "Input exceeds 127");
  EXPECT_EQ(winlite::GetFocus(), input);
  // The name stays at the last accepted value, the 015 from above, and does not fall back to the
  // LF the dialog opened with.
  EXPECT_EQ(settings.GetDlgItemText(kTerminatorName), "CR");
  EXPECT_TRUE(received_.empty());

  settings.SetDlgItemText(kTerminatorInput, "0x0a");
  driver_.Click(settings.GetDlgItem(winlite::IDOK));
  driver_.WaitIdle();
  // boxes_ was not cleared, so the count of one is the earlier refusal and the corrected input
  // raised no new box.
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(received_, (std::vector<unsigned>{SETTINGS_CHANGED, SETTINGSDLG_CLOSED}));
  EXPECT_EQ(transfer_.terminator, '\n');
}

TEST_F(GatewayDialogTest, TheSettingsOfferFourTerminatorsNoneSwitchesItOffAndCancelChangesNothing) {
  CGpibSettingsDlg settings(main_, {500, 500, 1, '\n'});
  ASSERT_TRUE(settings.Create());
  EXPECT_FALSE(winlite::IsWindowVisible(settings.GetDlgItem(kReadTimeout)));
  EXPECT_EQ(winlite::GetDefaultButtonId(settings.m_hWnd), kReturnButton);
  const winlite::HWND choice = settings.GetDlgItem(kTerminatorChoice);
  // CB_SETCURSEL does not notify the parent, so the test sends the CBN_SELCHANGE that a user's
  // choice would cause. Index 3 is the last of the four entries and gives CR, 0x0d.
  winlite::SendMessage(choice, winlite::CB_SETCURSEL, 3, 0);
  winlite::SendMessage(settings.m_hWnd, winlite::WM_COMMAND,
                       winlite::MAKEWPARAM(kTerminatorChoice, winlite::CBN_SELCHANGE), winlite::LPARAM(choice));
  EXPECT_EQ(settings.GetDlgItemText(kTerminatorInput), "0x0d");
  EXPECT_EQ(settings.GetDlgItemText(kTerminatorName), "CR");
  driver_.Click(settings.GetDlgItem(winlite::IDCANCEL));
  driver_.WaitIdle();
  // Only the closing message arrives: the CR chosen above is dropped with the dialog.
  EXPECT_EQ(received_, std::vector<unsigned>{SETTINGSDLG_CLOSED});

  received_.clear();
  CGpibSettingsDlg off(main_, {500, 500, 1, '\n'});
  ASSERT_TRUE(off.Create());
  driver_.Click(off.GetDlgItem(kTerminatorNone));
  EXPECT_FALSE(winlite::IsWindowEnabled(off.GetDlgItem(kTerminatorInput)));
  off.SetDlgItemText(kTerminatorInput, "nonsense");  // not read while the terminator is off
  driver_.Click(off.GetDlgItem(winlite::IDOK));
  driver_.WaitIdle();
  EXPECT_TRUE(boxes_.empty());
  // Switching the terminator off clears only the flag; the block still carries the LF the dialog
  // was opened with.
  EXPECT_EQ(transfer_.terminatorOn, 0);
  EXPECT_EQ(transfer_.terminator, '\n');
}

TEST_F(GatewayDialogTest, TheMonitorKeepsDepthPlusOneNewestLinesAndLeavesAnUncheckedListAlone) {
  // The monitor is on the heap so that the test can delete it at a chosen moment and see what its
  // destructor sends.
  auto monitor = std::make_unique<CGpibMonitorDlg>(main_, GatewayMonitorBlock{1, 1000, 1, 1}, 0);
  ASSERT_TRUE(monitor->Create());
  const mfclite::CListBox reads(monitor->GetDlgItem(kReadList));
  const mfclite::CListBox writes(monitor->GetDlgItem(kWriteList));
  EXPECT_EQ(reads.GetHorizontalExtent(), 3000);
  EXPECT_EQ(winlite::SendMessage(monitor->GetDlgItem(kReadActivity), kLampGet, 0, 0), 1);
  EXPECT_EQ(winlite::SendMessage(monitor->GetDlgItem(kWriteActivity), kLampGet, 0, 0), 0);
  // A read depth of 1 keeps two lines, newest first: "third" goes to index 0, "second" moves to 1
  // and "first" drops out.
  for (const char* line : {"first", "second", "third"}) monitor->AddReadLine(Dstring(line));
  ASSERT_EQ(reads.GetCount(), 2);
  EXPECT_EQ(reads.GetText(0), "third");
  EXPECT_EQ(reads.GetText(1), "second");
  // 300 characters are too many for a line, and a fixed text takes its place instead of a
  // shortened one.
  monitor->AddWriteLine(Dstring(std::string(300, 'x').c_str()));
  Dstring withNul;
  // setbin takes the length, so the NUL and the "cd" behind it are in the string; the list shows
  // only what precedes the NUL.
  withNul.setbin("ab\0cd", 5);
  monitor->AddWriteLine(withNul);
  EXPECT_EQ(writes.GetText(1), "<<<line too long - not displayed>>>");
  EXPECT_EQ(writes.GetText(0), "ab");
  // Unchecked, the read list stays as it is; the write list goes on.
  driver_.Click(monitor->GetDlgItem(kReadEnabled));
  monitor->AddReadLine(Dstring("fourth"));
  monitor->AddWriteLine(Dstring("more"));
  EXPECT_EQ(reads.GetText(0), "third");
  // The three are the long line's substitute, "ab" and "more".
  EXPECT_EQ(writes.GetCount(), 3);
  monitor->SetReadError(true);
  monitor->SetLastError(Dstring("(12): Bus I/O error"));
  EXPECT_EQ(monitor->GetDlgItemText(kLastError), "(12): Bus I/O error");
  // Clear empties the list and also puts out the error lamp that SetReadError lit.
  driver_.Click(monitor->GetDlgItem(kReadClear));
  EXPECT_EQ(reads.GetCount(), 0);
  EXPECT_EQ(winlite::SendMessage(monitor->GetDlgItem(kReadError), kLampGet, 0, 0), 0);
  // Close asks the main window; deleted, the monitor hands its block back.
  driver_.Click(monitor->GetDlgItem(winlite::IDOK));
  driver_.WaitIdle();
  EXPECT_EQ(received_, std::vector<unsigned>{BUFDLG_CLOSED});
  // BUFFERS_CHANGED comes only now, from the destructor; the click on Close sent nothing but
  // BUFDLG_CLOSED. The main window therefore has to outlive the monitor. The block returns the
  // depths it was given, with readListOn at 0 because the box was unchecked above.
  monitor.reset();
  EXPECT_EQ(received_.back(), unsigned(BUFFERS_CHANGED));
  EXPECT_EQ(monitor_.readDepth, 1);
  EXPECT_EQ(monitor_.writeDepth, 1000);
  EXPECT_EQ(monitor_.readListOn, 0);
  EXPECT_EQ(monitor_.writeListOn, 1);
}

TEST_F(GatewayDialogTest, InfoAndAboutShowTheProgramsTexts) {
  // The texts are read from the built program, so bin/busgateway must exist in the build tree
  // before this test runs.
  CGatewayInfoDlg info(main_, VyrBuildTreePath("bin/busgateway"));
  ASSERT_TRUE(info.Create());
  EXPECT_EQ(info.GetDlgItemText(kVersionText), "1.1.0.0");
  EXPECT_EQ(info.GetDlgItemText(kRightsText), "Copyright (c) Velmora Technologies");
  driver_.Click(info.GetDlgItem(winlite::IDOK));
  driver_.WaitIdle();
  EXPECT_EQ(received_, std::vector<unsigned>{INFODLG_CLOSED});
  CAboutDlg about(nullptr);
  ASSERT_TRUE(about.Create());
  EXPECT_EQ(about.GetDlgItemText(kAboutVersion), "QXIB To Velmora 38605 Gateway Version 1.1");
  EXPECT_EQ(about.GetDlgItemText(kAboutPurpose), "This Program enables the Velmora 38605 system");
}

TEST_F(GatewayDialogTest, F1OpensTheGuideOrNamesTheMissingVariable) {
  // Both dialogs are open at once, and the key goes to the window named in each Key call.
  CGpibSettingsDlg settings(main_, {500, 500, 1, '\n'});
  ASSERT_TRUE(settings.Create());
  CGpibMonitorDlg monitor(main_, GatewayMonitorBlock{}, 2);
  ASSERT_TRUE(monitor.Create());
  ::unsetenv("VYRKESSBASEDIR");
  ::setenv("VYRKESSHELPDIR", "help", 1);
  driver_.Key(settings.m_hWnd, display::key_code::kF1);
  driver_.WaitIdle();
  // Without the base directory F1 ends in a message box. The variables belong to the whole
  // process, which is why they are removed again at the end.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text,
            "Please install Velmora 38605 User Software, because environment variable VYRKESSBASEDIR was not found.");
  EXPECT_EQ(boxes_[0].caption, "Velmora 38605");
  winlite::ClearHelpRequests();
  ::setenv("VYRKESSBASEDIR", "/opt/vyr", 1);
  driver_.Key(settings.m_hWnd, display::key_code::kF1);
  driver_.WaitIdle();
  // The path is put together from both variables: "/opt/vyr", then "help", then the guide's file
  // name.
  EXPECT_EQ(winlite::HelpRequests(),
            (std::vector<winlite::HelpRequest>{{"/opt/vyr/help/U_Guide.chm", winlite::HH_HELP_CONTEXT, 600}}));
  winlite::ClearHelpRequests();
  // The monitor has to ask for the same page as the settings, so the requests are cleared first to
  // tell the two apart.
  driver_.Key(monitor.m_hWnd, display::key_code::kF1);
  driver_.WaitIdle();
  EXPECT_EQ(winlite::HelpRequests(),
            (std::vector<winlite::HelpRequest>{{"/opt/vyr/help/U_Guide.chm", winlite::HH_HELP_CONTEXT, 600}}));
  ::unsetenv("VYRKESSBASEDIR");
  ::unsetenv("VYRKESSHELPDIR");
}

}  // namespace
