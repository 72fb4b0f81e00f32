// segmentcreate_test.cpp - creating a segment through the pool on a scripted peer: which failures
// remove the new segment again and which leave it with the caller's editor
#include <algorithm>
#include <string>
#include <vector>

#include "../scriptedgui.h"
#include "basetypes/conditionlist.h"
#include "panelcore/smallrecords.h"
#include "segments/vyrsegmentpool.h"

namespace {

// A memory segment "S" that does not exist yet: created in the caller's editor 5 and opened in
// the pooled data source's editor 1, its properties applied there.
class SegmentCreateTest : public ScriptedGuiTest {
protected:
  void SetUp() override {
    ScriptedGuiTest::SetUp();
    Script(":_GUI:EDIT:SEGM:EXIS? \"S\"", {{0, "FALSE"}});
    Script(":_GUI:EDIT:SEGM:CRE? \"S\",MEM", {{0, "5"}});
    Script(":_GUI:EDIT:SEGM:OPEN? \"S\"", {{0, "1"}});
    Script(":_GUI:EDIT:SEGM:RPAT? \"S\"", {{0, "LocalSegments/S"}});
    Script(":_GUI:EDIT:SEGM1:PATT:LENG?", {{0, "80"}});
    Script(":_GUI:EDIT:SEGM1:PATT:WIDT?", {{0, "8"}});
    record.mName = "S";
  }
  bool Sent(const std::string& command) const {
    const std::vector<std::string> sent = Commands();
    return std::find(sent.begin(), sent.end(), command) != sent.end();
  }

  SegmentProperties record;
  ConditionList conditions;
  unsigned editNumber = 99;
};

TEST_F(SegmentCreateTest, PropertiesThatCannotBeAppliedRemoveTheNewSegment) {
  Script(":_GUI:EDIT:SEGM1:PATT:COD \"01\"", {{1, ""}});
  Script(":_GUI:EDIT:SEGM:EXIS? \"S\"", {{0, "FALSE"}, {0, "TRUE"}});
  EXPECT_NE(0, VyrSegmentPool::Create(&record, editNumber, conditions));
  EXPECT_EQ(0u, editNumber);
  EXPECT_TRUE(Sent(":_GUI:EDIT:SEGM5:CLOS")) << "the caller's editor is closed";
  EXPECT_TRUE(Sent(":_GUI:EDIT:SEGM:DEL \"S\"")) << "the half-made segment is deleted";
}

TEST_F(SegmentCreateTest, AFailingCloseOfTheDataSourceLeavesTheSegmentWithTheCallersEditor) {
  Script(":_GUI:EDIT:SEGM1:CLOS", {{1, ""}});
  EXPECT_NE(0, VyrSegmentPool::Create(&record, editNumber, conditions)) << "the close's failure is told";
  EXPECT_EQ(5u, editNumber);
  EXPECT_FALSE(Sent(":_GUI:EDIT:SEGM5:CLOS"));
  EXPECT_FALSE(Sent(":_GUI:EDIT:SEGM:DEL \"S\"")) << "applied properties keep the segment";
}

}  // namespace
