// usbdll_test.cpp - the serial number in the USB transport's register file
#include <gtest/gtest.h>

#include <string>

#include "portcable/usbdll.h"

namespace {

TEST(UsbDllTest, TheRegisterFileHoldsNoSerialNumberUntilOneIsWritten) {
  char buffer[64] = "stale";
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "");

  EXPECT_EQ(UsbDLL().iWriteSnum("DE41200123"), 0);
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 0) << "another object, the same file";
  EXPECT_STREQ(buffer, "DE41200123");

  char small[5];
  EXPECT_EQ(UsbDLL().iReadSnum(small, sizeof small), 0);
  EXPECT_STREQ(small, "DE41") << "cut to the buffer";

  EXPECT_EQ(UsbDLL().iWriteSnum(std::string(64, '7').c_str()), 1);
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "DE41200123") << "a refused write changes nothing";

  EXPECT_EQ(UsbDLL().iWriteSnum(""), 0);
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 1);
}

}  // namespace
