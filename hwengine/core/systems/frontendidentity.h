// frontendidentity.h - what the identity read-backs of an offline front end answer, by type
#pragma once

// One line of the table that identgen generates from data/frontendidentities.txt.
struct FrontEndIdentity {
  const char* type;  // the front-end table key
  const char* product;
  const char* kind;
  unsigned long connectionType;  // 1 analyzer input, 2 generator output
  unsigned long connectors;      // connectors per channel
  const char* firstPins;         // '1' or '0' a pin, pin 1 first
  const char* terminal;
};

extern const FrontEndIdentity kFrontEndIdentities[];
extern const unsigned long kFrontEndIdentityCount;

// The line of the type; null when the table has none.
const FrontEndIdentity* FindFrontEndIdentity(const char* type);
