// usbdll.h - the instrument's USB transport: registers, requests and byte loop of its modules
#pragma once

// A transport object of the instrument's USB link. This machine has no such link: the
// instrument's register file is simulated in the process (see usbsimulation.h), shared by
// every transport object. Calls answer 0 for success, nonzero for a failure.
//   UsbDLL usb;
//   char serial[64];
//   if (usb.iReadSnum(serial, sizeof serial) == 0) ...;
class UsbDLL {
public:
  // 0 and the serial number (cut to size - 1 characters) when one is stored; 1 and an empty
  // text when none is.
  int iReadSnum(char* buffer, int size);
  // Stores the serial number; an empty text removes it. 1 when it does not fit the register
  // file (more than 63 characters), else 0.
  int iWriteSnum(const char* serial);
  // The backup copy of the serial number, with the same rules.
  int iWriteBackupSnum(const char* serial);
  int iReadBackupSnum(char* buffer, int size);

  // A24 registers of module (1 and up), 32 bits at address; the last argument is reserved.
  int iWriteA24RegisterUINT(int module, unsigned long address, unsigned long value, int flags);
  int iWriteA24RegisterINT(int module, unsigned long address, long value, int flags);
  int iWriteA24RegisterFLOAT(int module, unsigned long address, float value, int flags);
  int iReadA24RegisterUINT(int module, unsigned long address, unsigned long& value, int flags);
  int iReadA24RegisterINT(int module, unsigned long address, long& value, int flags);
  int iReadA24RegisterFLOAT(int module, unsigned long address, float& value, int flags);
  // A simple request answers the 32 bits of the module's register at address.
  int iSimpleRequest(int module, unsigned long address, unsigned long& value);
  // Complex transfers: byteLength bytes of 16-bit words; a read answers at most length bytes
  // and sets length to the bytes answered.
  int iSetComplex(int module, unsigned long address, const unsigned short* words, int byteLength);
  int iRequestComplex(int module, unsigned long address, unsigned char* buffer, int& length);

  // The link's own address space, byte by byte.
  int iUSBWriteByte(unsigned long address, int length, const unsigned char* buffer);
  int iUSBReadByte(unsigned long address, int length, unsigned char* buffer);
  // One register of the link's address space, 1, 2 or 4 bytes wide.
  int iWriteRegister(unsigned long address, unsigned long value, int bytes);
  int iReadRegister(unsigned long address, unsigned long& value, int bytes);

  // Debug calls of the link's logic.
  unsigned long idbgFpgaFunc(unsigned long a, unsigned long b);
  int idbgUSBTest(const unsigned long values[5], char* text, int size);
  // The instrument information text.
  int iInstrInfo(char* text, int size);
};
