// segeditclipboard_test.cpp - one host's clipboard used from two applications on two threads
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <string>
#include <thread>

#include "basetypes/dstring.h"
#include "parser/parserclass.h"
#include "segeditfixture.h"

namespace {

class SegEditClipboardTest : public SegEditFixture {
protected:
  static constexpr int kOtherClient = 12;

  int CallAs(int client, const std::string& message) {
    Dstring text;
    return instrument.Call(client, Dstring(message.c_str()), text);
  }
};

// The applications of SYS1 and SYS2 are created by clients of one host; one copies rectangles
// of two shapes while the other pastes and asks the clipboard's shape.
TEST_F(SegEditClipboardTest, CopiesAndPastesOfTwoThreadsSeeWholeClipboards) {
  ASSERT_EQ(Run(":VYR:INST:HAND:DEST _GEN"), 0);
  const std::uint32_t host = inet_addr("192.0.2.7");
  instrument.ClientConnected(kClient, host);
  instrument.ClientConnected(kOtherClient, host);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  ASSERT_EQ(CallAs(kOtherClient, ":VYR:INST:HAND:CRE? OTHER,\"KESS\",\"SYS2\""), 0);
  ASSERT_EQ(MakeSegment("SRC", "01", 2, 64, std::string(32, 'A')), "1");
  ASSERT_EQ(CallAs(kOtherClient, ":_OTHER:EDIT:SEGM:CRE? \"LocalSegments/DST\",MEM;"
                                 ":_OTHER:EDIT:SEGM1:PATT:COD \"01\";"
                                 ":_OTHER:EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,2;"
                                 ":_OTHER:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF,64"),
            0);

  ASSERT_EQ(CallAs(kClient, ":_GEN:EDIT:SEGM1:PATT:MOD:COPY 0,0,1,63"), 0);
  int copyFailures = 0;
  std::thread copier([&] {
    for (int i = 0; i < 200; ++i) {
      const char* copy = i % 2 ? ":_GEN:EDIT:SEGM1:PATT:MOD:COPY 0,0,1,63"
                               : ":_GEN:EDIT:SEGM1:PATT:MOD:COPY 0,0,0,7";
      if (CallAs(kClient, copy) != 0) ++copyFailures;
    }
    ParserClass::ThreadIsTerminating();
  });
  int pasteFailures = 0;
  for (int i = 0; i < 200; ++i) {
    if (CallAs(kOtherClient, ":_OTHER:EDIT:SEGM1:PATT:MOD:PAST 0,0;"
                             ":_OTHER:EDIT:SEGM1:PATT:CLIP:WIDT?") != 0)
      ++pasteFailures;
  }
  copier.join();
  EXPECT_EQ(copyFailures, 0);
  EXPECT_EQ(pasteFailures, 0);
  Dstring pattern;
  ASSERT_EQ(instrument.Call(kOtherClient, ":_OTHER:EDIT:SEGM1:PATT:DATA? 0,0,1,63,HEX", pattern), 0);
  EXPECT_EQ(std::string(pattern.c_str()), "\"" + std::string(32, 'A') + "\"");
}

}  // namespace
