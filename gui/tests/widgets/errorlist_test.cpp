// errorlist_test.cpp - rows of the error list: the level text, the id, and the row's height
// following its message
#include <string>

#include "basetypes/conditionlist.h"
#include "oikit/ndwidgets.h"
#include "panelcore/errorlistentry.h"
#include "panelcore/vyrtextlabel.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

constexpr const char* kRows = R"(module rows
window W NDWin {
  box 0 0 400 300
  panel Row NDPanel {
    box 0 0 380 30
    widget TAreaLevel NDTArea {
      box 0 5 70 18
    }
    widget TAreaId NDTArea {
      box 75 5 60 18
    }
    widget VyrMLTAreaMessage VyrMLTArea {
      box 140 5 200 18
      Label "template"
    }
  }
}
)";

class ErrorRows : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    ASSERT_EQ(1, NDRLib::LoadLibText("rows", kRows, "rows.dat")) << NDRLib::LastError();
  }
};

TEST_F(ErrorRows, LevelIdAndHeightFollowTheCondition) {
  struct Case {
    ConditionLevel level;
    long id;
    const char* message;
    const char* levelText;
    int extraLines;
  } cases[] = {
      {NOTE, 1, "one line", "NOTE", 0},
      {ERROR, 42524, "first\nsecond\nthird", "ERROR", 2},
      {FATAL, -7, "", "FATAL", 0},
  };
  for (const Case& c : cases) {
    NDWin win("rows", "W");
    win.Show();
    auto* row = dynamic_cast<NDPanel*>(win.GetNamedWgt("Row"));
    ASSERT_NE(nullptr, row);
    auto* message = dynamic_cast<VyrMLTArea*>(win.GetNamedWgt("Row.VyrMLTAreaMessage"));
    const int lineHeight = message->GetExtY();
    Condition condition{c.id, c.level, Dstring(c.message)};
    ErrorListEntry* entry = new ErrorListEntry(row, &condition);
    EXPECT_STREQ(c.levelText, win.GetNamedWgt("Row.TAreaLevel")->GetLabel());
    EXPECT_EQ(std::to_string(c.id), win.GetNamedWgt("Row.TAreaId")->GetLabel());
    EXPECT_STREQ(c.message, message->GetLabel());
    if (*c.message) {
      EXPECT_EQ(30 + c.extraLines * lineHeight, row->GetBox().ext.y) << c.message;
    } else {
      EXPECT_EQ(30 - lineHeight + message->GetExtY(), row->GetBox().ext.y);
    }
    delete entry;  // takes the row out of the window
    EXPECT_EQ(nullptr, win.GetNamedWgt("Row"));
  }
}

}  // namespace
