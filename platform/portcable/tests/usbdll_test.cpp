// usbdll_test.cpp - the serial number in the USB transport's register file
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "portcable/usbdll.h"
#include "portcable/usbsimulation.h"

namespace {

// Works without a Reset because the other tests here store no serial number. The last write
// empties it again, so a repeated run starts from the same state.
TEST(UsbDllTest, TheRegisterFileHoldsNoSerialNumberUntilOneIsWritten) {
  // The old content shows that a read with status 1 still overwrites the buffer.
  char buffer[64] = "stale";
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "");

  EXPECT_EQ(UsbDLL().iWriteSnum("DE41200123"), 0);
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 0) << "another object, the same file";
  EXPECT_STREQ(buffer, "DE41200123");

  char small[5];
  EXPECT_EQ(UsbDLL().iReadSnum(small, sizeof small), 0);
  EXPECT_STREQ(small, "DE41") << "cut to the buffer";

  // 64 characters are one more than the longest accepted text.
  EXPECT_EQ(UsbDLL().iWriteSnum(std::string(64, '7').c_str()), 1);
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "DE41200123") << "a refused write changes nothing";

  EXPECT_EQ(UsbDLL().iWriteSnum(""), 0);
  EXPECT_EQ(UsbDLL().iReadSnum(buffer, sizeof buffer), 1);
}

TEST(UsbDllTest, A24RegistersKeepThirtyTwoBitsPerModuleAndAddress) {
  usbsimulation::Reset();
  UsbDLL usb;
  EXPECT_EQ(usb.iWriteA24RegisterUINT(1, 0x10, 0x12345678ul, 0), 0);
  // The address is the one just written on module 1; the later reads show that the two modules do
  // not share a register.
  EXPECT_EQ(usb.iWriteA24RegisterINT(2, 0x10, -5, 0), 0);
  EXPECT_EQ(usb.iWriteA24RegisterFLOAT(1, 0x20, 1.5f, 0), 0);
  unsigned long value = 0;
  long signedValue = 0;
  float real = 0;
  EXPECT_EQ(usb.iReadA24RegisterUINT(1, 0x10, value, 0), 0);
  EXPECT_EQ(value, 0x12345678ul);
  EXPECT_EQ(usb.iReadA24RegisterINT(2, 0x10, signedValue, 0), 0);
  EXPECT_EQ(signedValue, -5);
  EXPECT_EQ(usb.iSimpleRequest(2, 0x10, value), 0);
  EXPECT_EQ(value, 0xFFFFFFFBul) << "the same register, unsigned";
  EXPECT_EQ(usb.iReadA24RegisterFLOAT(1, 0x20, real, 0), 0);
  EXPECT_EQ(real, 1.5f);
  EXPECT_EQ(usb.iSimpleRequest(1, 0x20, value), 0);
  EXPECT_EQ(value, 0x3FC00000ul);
  EXPECT_EQ(usb.iWriteA24RegisterUINT(0, 0x10, 1, 0), 1) << "modules count from 1";
  EXPECT_EQ(usb.iWriteA24RegisterUINT(1, 1ul << 24, 1, 0), 1) << "24 address bits";
}

TEST(UsbDllTest, ComplexTransfersCarryWordsAsBytesMostSignificantFirst) {
  usbsimulation::Reset();
  UsbDLL usb;
  const unsigned short words[] = {0x0102, 0x0304};
  // An odd length ends in the middle of the second word: its high byte 3 is carried and its low
  // byte 4 is dropped.
  EXPECT_EQ(usb.iSetComplex(3, 0x40, words, 3), 0);
  unsigned char buffer[8] = {};
  int length = sizeof buffer;
  EXPECT_EQ(usb.iRequestComplex(3, 0x40, buffer, length), 0);
  ASSERT_EQ(length, 3);
  EXPECT_EQ(buffer[0], 1);
  EXPECT_EQ(buffer[1], 2);
  EXPECT_EQ(buffer[2], 3);
}

TEST(UsbDllTest, TheByteLoopReadsBackWhatWasWrittenUnlessAFaultIsSet) {
  usbsimulation::Reset();
  UsbDLL usb;
  const unsigned char out[4] = {9, 8, 7, 6};
  unsigned char in[4] = {};
  EXPECT_EQ(usb.iUSBWriteByte(0x100, 4, out), 0);
  EXPECT_EQ(usb.iUSBReadByte(0x100, 4, in), 0);
  EXPECT_EQ(std::string(in, in + 4), std::string(out, out + 4));
  // Every second byte is XORed with 1, so 9, 8, 7, 6 reads as 9, 9, 7, 7.
  usbsimulation::SetByteLoopFault(2, 0x01);
  EXPECT_EQ(usb.iUSBReadByte(0x100, 4, in), 0);
  EXPECT_EQ(in[0], 9);
  EXPECT_EQ(in[1], 9);
  EXPECT_EQ(in[3], 7);
  // One write of four bytes leaves a single head, and the two reads add none.
  EXPECT_EQ(usbsimulation::ByteWriteHeads(), std::vector<unsigned char>{9});
  unsigned long value = 0;
  EXPECT_EQ(usb.iWriteRegister(0x200, 0xA1B2, 2), 0);
  // The fault has to go before the read back: it would turn the second byte A1 into A0 and give
  // 0xA0B2.
  usbsimulation::SetByteLoopFault(0, 0);
  EXPECT_EQ(usb.iReadRegister(0x200, value, 2), 0);
  EXPECT_EQ(value, 0xA1B2ul);
  // The lowest address holds the least significant byte, so a one-byte read gives B2.
  EXPECT_EQ(usb.iReadRegister(0x200, value, 1), 0);
  EXPECT_EQ(value, 0xB2ul);
  EXPECT_EQ(usb.iWriteRegister(0x200, 1, 3), 1) << "1, 2 or 4 bytes";
}

}  // namespace
