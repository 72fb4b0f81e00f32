// modulearea_test.cpp - the module area against the real server of the demonstration system:
// the module queries, the pictures by model, their stacking, titles and rebuilds on port notices
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "configviews/modulearea.h"
#include "configviews/vyrmodule.h"
#include "guiserver.h"
#include "modulearea_fixture.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"

namespace {

TEST(ModulePictureClassTest, ModelsChooseTheirPictures) {
  const struct {
    const char* answer;
    const char* picture;
  } cases[] = {
      {"\"R2350B\"", "ModuleR2350B"},   {"\"R2318A\"", "ModuleR2318A"},   {"\"R2313B\"", "ModuleR2313A"},
      {"\"R2317B\"", "ModuleR2317A"},   {"\"S2342A\"", "ModuleS2346A"},   {"\"S2340A\"", "ModuleS2349A"},
      {"\"R2336A\"", "ModuleR2336A"},   {"R2318A", "ModuleUnknown"},      {"\"R9999Z\"", "ModuleUnknown"},
      {"", "ModuleUnknown"},            {"\"R2318A\" ", "ModuleUnknown"},
  };
  for (const auto& c : cases) EXPECT_STREQ(ModulePictureClass(Dstring(c.answer)), c.picture) << c.answer;
}

TEST(ModuleTitleTest, ShortInformationGivesModelAndOptions) {
  const struct {
    const char* information;
    const char* model;
    const char* options;
  } cases[] = {
      {"(R2318A#001#UHF,3G,GENERATOR)", "R2318A", " #001 #UHF"},
      {"(R2318A,3G,GENERATOR)", "R2318A", ""},
      {"(R2350B)", "R2350B", ""},
      {"(R2318A#001)", "R2318A", " #001"},
      {"(R2318A#001", "R2318A", " #001"},
      {"(nothing", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    Dstring model = "old";
    Dstring options = "old";
    ParseModuleTitle(c.information, model, options);
    EXPECT_STREQ(model.c_str(), c.model) << c.information;
    EXPECT_STREQ(options.c_str(), c.options) << c.information;
  }
}

TEST_F(ModuleAreaTest, OpeningAsksGroupsModulesAndTypesAndStacksThePictures) {
  ModuleArea* area = Open();
  const std::string h = FrontdeskInst::GetAppHandle().c_str();
  const std::string log = LogSinceMark();
  const auto groups = log.find(":SR:" + h + ":CGR@:MOD:CONN:SOUR:PULS:DEL");
  const auto modules = log.find(":SR:" + h + ":CGR1:MOD@:CONN:SOUR:PULS:DEL");
  const auto type = log.find(h + ":CGR1:MOD1:TYPE?");
  ASSERT_NE(groups, std::string::npos) << log;
  ASSERT_NE(modules, std::string::npos) << log;
  ASSERT_NE(type, std::string::npos) << log;
  EXPECT_LT(groups, modules);
  EXPECT_LT(modules, type);
  EXPECT_EQ(CountInLog(":TYPE?"), 3);

  // The clock module's picture is 70 high, each generator's and analyzer's 22 plus 18 per
  // connector.
  const struct {
    const char* picture;
    int y;
    int height;
  } expected[] = {{"ModuleR2350B", 5, 70}, {"ModuleR2318A", 80, 58}, {"ModuleR2318A", 143, 58}};
  unsigned long count = 0;
  VyrModule** pictures = area->GetModules(count);
  ASSERT_EQ(count, 3u);
  for (unsigned long i = 0; i < count; ++i) {
    EXPECT_EQ(pictures[i]->GetClockGroup(), 1);
    EXPECT_EQ(pictures[i]->GetModule(), int(i + 1));
    EXPECT_STREQ(pictures[i]->GetClass()->GetName(), expected[i].picture);
    EXPECT_EQ(pictures[i]->GetBox().ori.x, 5);
    EXPECT_EQ(pictures[i]->GetBox().ori.y, expected[i].y);
    EXPECT_EQ(pictures[i]->GetBox().ext.y, expected[i].height);
  }
  EXPECT_EQ(area->GetScrollHeight(), 206);
}

TEST_F(ModuleAreaTest, AModuleWithoutASlotGetsTheOfflineTitle) {
  ModuleArea* area = Open();
  unsigned long count = 0;
  VyrModule** pictures = area->GetModules(count);
  ASSERT_EQ(count, 3u);
  Dstring information;
  ConditionList conditions;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":CGR1:MOD2:SLOT?"), information, conditions));
  ASSERT_STREQ(information.c_str(), "0");
  const NDWgt* title = pictures[1]->GetNamedWgt("VyrModuleTitleTemplate");
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title->GetLabel(), "R2318A  (offline)");
}

TEST_F(ModuleAreaTest, OnlyNoticesOfTheMaskRebuildTheArea) {
  Open();
  const struct {
    unsigned long kinds;
    int typeQueries;
  } cases[] = {{port_event::kTermRenamed, 0},  {port_event::kTermMoved, 0}, {port_event::kConnected, 3},
               {port_event::kPortAppended, 3}, {0x2000, 3},                  {0x0400, 0}};
  for (const auto& c : cases) {
    Mark();
    ConditionList conditions;
    EXPECT_EQ(0, CPortInfo::SendNotifications("PDAT", c.kinds, conditions));
    EXPECT_EQ(CountInLog(":TYPE?"), c.typeQueries) << c.kinds;
    unsigned long count = 0;
    area_->GetModules(count);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(area_->GetWgtCount(), 3);
    EXPECT_STREQ(area_->GetWgt(1)->GetClass()->GetName(), "ModuleR2318A");
  }
}

}  // namespace
