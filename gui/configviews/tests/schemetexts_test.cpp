// schemetexts_test.cpp - the texts of the scheme: row texts of terminals with one to four rows,
// connector labels and the shortened port name of a popup title
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configviews/portarea.h"
#include "configviews/terminalarea.h"

namespace {

TEST(SchemeTexts, TerminalRows) {
  const struct {
    unsigned long suffix;
    int rows;
    std::vector<std::string> texts;
  } cases[] = {{3, 4, {"3a:TX2", "3b:", "3c:", "3d:"}}, {1, 2, {"1a:TX2", "1b:"}}, {12, 1, {"12: TX2"}}};
  for (const auto& c : cases) {
    const std::vector<Dstring> texts = TerminalRowTexts(c.suffix, "TX2", c.rows);
    ASSERT_EQ(texts.size(), c.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].c_str(), c.texts[i]);
  }
}

TEST(SchemeTexts, ConnectorLabels) {
  EXPECT_STREQ(ConnectorLabel("0304012").c_str(), "C3 M4 C12");
  EXPECT_STREQ(ConnectorLabel("0102003").c_str(), "C1 M2 C3");
}

TEST(SchemeTexts, LongPortNamesAreShortenedInThePopupTitle) {
  EXPECT_STREQ(PortPopupTitle("Data port %s", "ABCDEFGHIJKLMNOPQRSTUVWXY").c_str(), "Data port ABCDEFGH...RSTUVWXY");
  EXPECT_STREQ(PortPopupTitle("Data port %s", "NineteenCharacters1").c_str(), "Data port NineteenCharacters1");
  EXPECT_STREQ(PortPopupTitle("Data port %s", "").c_str(), "Data port ");
}

}  // namespace
