// frametitle_test.cpp - the main frame's caption
#include <gtest/gtest.h>

#include "framework/qzFrameTitle.h"

namespace {

// Empty parts take their separators with them, and without a document the star goes too. A window
// number of 0 adds no suffix. The last flag moves the document to the front without brackets or
// star: "Eye1:3 - Bench - ..." instead of a closing "[Eye1]:2".
TEST(FrameTitleTest, TheCaptionJoinsWorkspaceApplicationAndDocument) {
  const char* app = "Velmora 38605 Measurements";
  const struct {
    FrameTitleParts parts;
    const char* caption;
  } cases[] = {
      {{"Bench", app, "Eye1", true, 0, false}, "Bench - Velmora 38605 Measurements - [Eye1 *]"},
      {{"Bench", app, "Eye1", false, 2, false}, "Bench - Velmora 38605 Measurements - [Eye1]:2"},
      {{"", app, "Eye1", false, 0, false}, "Velmora 38605 Measurements - [Eye1]"},
      {{"Bench", app, "", true, 0, false}, "Bench - Velmora 38605 Measurements"},
      {{"", app, "", false, 0, false}, "Velmora 38605 Measurements"},
      {{"Bench", app, "Eye1", true, 3, true}, "Eye1:3 - Bench - Velmora 38605 Measurements"},
  };
  for (const auto& c : cases) EXPECT_EQ(ComposeFrameTitle(c.parts), c.caption);
}

}  // namespace
