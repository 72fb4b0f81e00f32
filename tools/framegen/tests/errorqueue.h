// errorqueue.h - the instrument's error queue of a platform session as one text
#pragma once
#include <cstdint>
#include <string>

#include "rigapi/qx38655.h"

// The entries up to the code 0, joined.
inline std::string DrainErrors(std::int32_t session) {
  std::string entries;
  std::int32_t code = 1;
  char text[256];
  while (qx38655_error_query(session, &code, sizeof text, text) == 0 && code != 0) entries += text;
  return entries;
}
