// testcatalogue.h - a test whose process reads its own catalogue lines while it runs
#pragma once

#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "basetypes/helpfile.h"
#include "messagefiletestfile.h"

// Puts a reader of the catalogue Lines in place of the process's message file reader for one
// test, and the process's own back afterwards; list_ collects the test's conditions.
template <const char* Lines>
class TestCatalogueTest : public testing::Test {
protected:
  void SetUp() override {
    saved_ = processHelpFile();
    HelpFile reader;
    ASSERT_EQ(reader.openFile(dir_.WriteCatalogue("errmsg.bin", Lines).c_str()), 1);
    processHelpFile() = reader;
  }
  void TearDown() override { processHelpFile() = saved_; }

  MessageFileDir dir_;
  HelpFile saved_;
  ConditionList list_;
};
