// segeditfixture.cpp - test helper: an instrument handle with segment editor commands and answers
#include "segeditfixture.h"

void SegEditFixture::SetUp() {
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
}

int SegEditFixture::Edit(const std::string& command, const char* handle) {
  return Run((std::string(":") + handle + command).c_str());
}

std::string SegEditFixture::Ask(const std::string& query, const char* handle) {
  const int status = Edit(query, handle);
  if (status == 0) return answer;
  std::string failed = "status " + std::to_string(status) + ":";
  for (const std::string& token : ErrorTokens(handle)) failed += " " + token;
  return failed;
}

std::string SegEditFixture::MakeSegment(const std::string& name, const std::string& coding,
                                        unsigned width, unsigned length,
                                        const std::string& hexRows) {
  const std::string number = Ask(":EDIT:SEGM:CRE? \"LocalSegments/" + name + "\",MEM");
  const std::string editor = ":EDIT:SEGM" + number;
  EXPECT_EQ(Edit(editor + ":PATT:COD \"" + coding + "\""), 0);
  EXPECT_EQ(Edit(editor + ":PATT:MOD:INS 0,TRAC,BEF," + std::to_string(width)), 0);
  EXPECT_EQ(Edit(editor + ":PATT:MOD:INS 0,VECT,BEF," + std::to_string(length)), 0);
  EXPECT_EQ(Edit(editor + ":PATT:DATA 0,0," + std::to_string(width - 1) + "," +
                 std::to_string(length - 1) + ",\"" + hexRows + "\""),
            0);
  return number;
}

std::string SegEditFixture::Pattern(const std::string& editor) {
  const std::string width = Ask(":EDIT:SEGM" + editor + ":PATT:WIDT?");
  const std::string length = Ask(":EDIT:SEGM" + editor + ":PATT:LENG?");
  if (width == "0" || length == "0") return "empty";
  return Ask(":EDIT:SEGM" + editor + ":PATT:DATA? 0,0," + std::to_string(std::stoul(width) - 1) +
             "," + std::to_string(std::stoul(length) - 1) + ",HEX");
}
