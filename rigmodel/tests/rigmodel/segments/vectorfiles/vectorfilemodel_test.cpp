// vectorfilemodel_test.cpp - vector files into and out of the demo instrument's setting
#include <gtest/gtest.h>

#include <string>

#include "../../demohandlefixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "rigmodel/vectorparser.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stlibclientmgr.h"

namespace {

// The demo system with the handle _GEN; the test reaches the instrument's settings database
// as the mass-memory commands do, with a database interface of its own on the same files.
class VectorFileModelTest : public DemoHandleFixture {
protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    ASSERT_EQ(database.InitDsrIntf("DEMO", conditions), 0);
    savedTmpDirectory = VYREnvironment::GetEnv(VYRKESSTMPFILE).c_str();
    VYREnvironment::SetEnv(VYRKESSTMPFILE, directory.c_str());
  }
  void TearDown() override { VYREnvironment::SetEnv(VYRKESSTMPFILE, savedTmpDirectory.c_str()); }

  STLibClientMgr manager;
  KESS_DBInterface database{&manager};
  ConditionList conditions;
  std::string savedTmpDirectory;
};

// Imported as LOAD does it (into the current setting), opened and read with the editor, and
// given back as the text GET answers.
TEST_F(VectorFileModelTest, ImportedSegmentOpensInTheEditorAndExportsAsText) {
  const Dstring text(
      " :vectorVariablesDefinitions: { :paraPatternVar: { :name: RAMP :base: h "
      ":vectorWidth: 8 :vectors: { A5 0F 3C } } } ");
  ASSERT_EQ(VectorParser().ParseVectorsFromString(text, conditions, &database, 1, "UNTITLED",
                                                  "UNTITLED"),
            0);
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"LocalSegments/RAMP\""), "TRUE");
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"ramp\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:WIDT?;:_GEN:EDIT:SEGM1:PATT:LENG?"), "8;3");
  // Trace 0 is the rightmost column: 1,1,0; trace 7 the leftmost: 1,0,0.
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 0,0,0,2,BIN"), "#9000000001\xC0");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 7,0,7,2,HEX"), "\"80\"");
  Dstring exported;
  ASSERT_EQ(VectorParser().ExportVectors("", conditions, &database, exported, 1, nullptr,
                                         "UNTITLED", "RAMP"),
            0);
  EXPECT_NE(std::string(exported.c_str()).find(":vectors: { 10100101 00001111 00111100 }"),
            std::string::npos)
      << exported.c_str();
  EXPECT_EQ(VectorParser().ExportVectors("", conditions, &database, exported, 1, nullptr,
                                         "UNTITLED", "NONE"),
            2);
}

}  // namespace
