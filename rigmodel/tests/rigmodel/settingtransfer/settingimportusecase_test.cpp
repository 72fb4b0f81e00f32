// settingimportusecase_test.cpp - an imported use case FREE empties the port lists of the scheme
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "../storerecallfixture.h"
#include "basetypes/conditionlist.h"
#include "rigmodel/vyrinstkess.h"
#include "settingimport.h"
#include "commandfile.h"

// Runs the same UCAS FREE command first from a script file and then as a ready-made command list,
// and counts the scheme's "delete all" entries after each.
TEST_F(StoreRecallFixture, ImportedUseCaseFreeEmptiesTheSchemePortsOnlyFromAFile) {
  ASSERT_EQ(Start(), 0);
  const std::string path = directory + "/usecase.txt";
  std::ofstream(path) << ":CGR1:MOD2:UCAS FREE\n:MMEM:SETT:NAME?\n";
  ConditionList conditions;
  SettingImport importer(kClient, parser, *kess, "_T", conditions);
  int last = -9;
  importer.ImportCommandFile(ReadFile(path).get(), last);
  EXPECT_EQ(std::count(scheme.log.begin(), scheme.log.end(), "delete all"), 1);
  // The log is not cleared in between, so a count that is still 1 means the list added no entry.
  importer.ImportCommandList("((\":CGR1:MOD2:UCAS FREE\"))", last);
  EXPECT_EQ(std::count(scheme.log.begin(), scheme.log.end(), "delete all"), 1);
  std::remove(path.c_str());
}
