// bytecount.cpp - counts as the client table and the log show them
#include "rigserver/bytecount.h"

Dstring FormatByteCount(std::uint32_t count) {
  Dstring text;
  if (count >= 1048576u)
    text.sprintf("%.2fM", count / 1048576.0);
  else if (count >= 1024u)
    text.sprintf("%.2fk", count / 1024.0);
  else
    text.sprintf("%u", static_cast<unsigned>(count));
  return text;
}

Dstring DecimalText(unsigned long value) {
  Dstring text;
  text.sprintf("%lu", value);
  return text;
}
