// lumipanel_test.cpp - the in-memory front panel: LEDs, knobs, keys and injected failures
#include <gtest/gtest.h>

#include "lumipanel/lumipanel.h"

namespace {

TEST(LumiPanelTest, RequestsSwitchLedsAndReadsEmptyTheKeyQueue) {
  lumipanel::Reset();
  int status = -1;
  const PanelHandle handle = USB_OpenDevice(0, &status);
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(status, 0);
  const unsigned char on[3] = {0, 4, 1};
  EXPECT_EQ(USB_SetLED(handle, on), 0);
  const unsigned char beyond[3] = {0, 12, 1};
  EXPECT_NE(USB_SetLED(handle, beyond), 0);
  EXPECT_TRUE(lumipanel::Leds()[4]);
  EXPECT_FALSE(lumipanel::Leds()[3]);
  lumipanel::SetKnob(7, -3);
  lumipanel::PressKey(17);
  lumipanel::PressKey(2);
  unsigned char buffer[80] = {};
  EXPECT_EQ(USB_ReadRPGs(handle, buffer), 0);
  EXPECT_EQ(static_cast<signed char>(buffer[7]), -3);
  EXPECT_EQ(buffer[8], 2);
  EXPECT_EQ(buffer[9], 17);
  EXPECT_EQ(buffer[10], 2);
  EXPECT_EQ(USB_ReadRPGs(handle, buffer), 0);
  EXPECT_EQ(buffer[8], 0);
  EXPECT_EQ(USB_CloseHandle(handle), 0);
  EXPECT_NE(USB_SetLED(handle, on), 0) << "a closed handle";
  EXPECT_EQ(lumipanel::OpenHandles(), 0);
}

TEST(LumiPanelTest, InjectedFailuresReachTheCaller) {
  lumipanel::Reset();
  lumipanel::FailOpen(5);
  int status = 0;
  EXPECT_EQ(USB_OpenDevice(0, &status), 0u);
  EXPECT_EQ(status, 5);
  lumipanel::FailOpen(0);
  const PanelHandle handle = USB_OpenDevice(0, &status);
  lumipanel::FailSetLed(7, 2);
  const unsigned char request[3] = {0, 1, 1};
  EXPECT_EQ(USB_SetLED(handle, request), 0);
  EXPECT_EQ(USB_SetLED(handle, request), 0);
  EXPECT_EQ(USB_SetLED(handle, request), 7);
  lumipanel::FailRead(9);
  unsigned char buffer[80];
  EXPECT_EQ(USB_ReadRPGs(handle, buffer), 9);
  USB_CloseHandle(handle);
}

}  // namespace
