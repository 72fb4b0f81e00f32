// twosystemstartapp.h - the start utility's program object
#pragma once
#include <cstdint>

class CTwoSystemStartApp {
public:
  // Shows the main dialog modally (the delay between the starts blocks it); its result.
  static std::intptr_t Run();
};
