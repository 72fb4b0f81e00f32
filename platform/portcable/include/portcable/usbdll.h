// usbdll.h - the instrument's USB transport: the serial number in its register file
#pragma once

// A transport object of the instrument's USB link. This machine has no such link: the
// instrument's register file is simulated in the process, and it holds no serial number until
// one is written.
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
};
