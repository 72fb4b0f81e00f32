// portnumber.cpp - the port number rule of the firmware server's port setting and connection texts
#include "rigwire/portnumber.h"

namespace rigwire {

bool ParsePortNumber(const char* text, unsigned short& port) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  long value = 0;
  int digits = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    ++digits;
    value = value * 10 + (*p - '0');
    if (value > 65534) return false;
  }
  while (*p == ' ' || *p == '\t') ++p;
  if (digits == 0 || *p != '\0' || value < 1 || value > 65534) return false;
  port = static_cast<unsigned short>(value);
  return true;
}

}  // namespace rigwire
