// livestart_test.cpp - the start utility against the firmware server program with two systems
#include <gtest/gtest.h>

#include "mfclite/ccombobox.h"
#include "rigapi/qx38655.h"
#include "rigapitesting/liveserver.h"
#include "startdialog.h"
#include "winlite/controls/combobox.h"

namespace {

using namespace twosystem;

std::string State(const char* system) {
  ScopedSession session;
  char state[16] = "";
  if (session.Select(system) == 0) qx38655_systemExpandedState_Q(session.Id(), sizeof state, state);
  return state;
}

TEST_F(StartDialogTest, BothSystemsAreListedSelectedStartedAndStopped) {
  ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
  CTwoSystemStartDlg& window = Open();
  mfclite::CComboBox list1(window.GetDlgItem(kSystem1));
  mfclite::CComboBox list2(window.GetDlgItem(kSystem2));
  ASSERT_EQ(list1.GetCount(), 2);
  EXPECT_EQ(list1.GetLBText(0), "DEMO");
  EXPECT_EQ(list1.GetLBText(1), "SECOND");
  EXPECT_EQ(list1.GetCurSel(), 0);
  EXPECT_EQ(list2.GetCurSel(), 0);
  EXPECT_TRUE(StartEnabled());
  list2.SetCurSel(1);
  Command(kSystem2, winlite::CBN_SELCHANGE);
  EXPECT_EQ(window.system2, "SECOND");
  ASSERT_TRUE(StartEnabled());
  ASSERT_TRUE(boxes.empty()) << boxes.front().text;

  window.SetDlgItemText(kDelay, "0");
  Command(kStart);
  EXPECT_EQ(waits, std::vector<unsigned>{0});
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(State("DEMO"), "RUNN");
  EXPECT_EQ(State("SECOND"), "RUNN");
  EXPECT_TRUE(winlite::IsWindowEnabled(window.m_hWnd));
  Command(kStop);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_NE(State("DEMO"), "RUNN");
  EXPECT_NE(State("SECOND"), "RUNN");
}

}  // namespace
