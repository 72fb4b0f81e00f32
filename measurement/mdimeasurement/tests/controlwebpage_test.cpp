// controlwebpage_test.cpp - every measurement control in a measurement view saves its results as
// a web page: the page is titled with the control's type, shows the graph's picture saved beside
// it as a JPEG file and holds the results grid's table
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "commandoutput.h"
#include "hostedcontrolfixture.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class ControlWebPageTest : public HostedControlTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "webpageXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    HostedControlTest::SetUp();
  }
  void TearDown() override {
    HostedControlTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  std::string folder_;
};

TEST_P(ControlWebPageTest, TheViewSavesThePageWithTheGraphsPictureBesideItAndTheGridsTable) {
  const std::string page = folder_ + "results.htm";
  EXPECT_TRUE(view_->SaveControlAsHTML(page));
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  const std::string text = ReadFile(page);
  EXPECT_EQ(text.rfind("<html>\r\n<head><title>\r\n", 0), 0u) << text;
  EXPECT_NE(text.find(std::string(" [") + GetParam().fullType + "] \r\n</title>"), std::string::npos) << text;
  EXPECT_NE(text.find("<img src=\"results.jpg\">\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<table border=1>"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("</body>\r\n</html>")) << text;
  EXPECT_EQ(CommandOutput("xmllint --html --noout " + page), "");
  EXPECT_EQ(CommandOutput("identify -format %m " + folder_ + "results.jpg"), "JPEG");
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlWebPageTest, ::testing::ValuesIn(kHostedControls), HostedControlName);

}  // namespace
