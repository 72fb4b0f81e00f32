// defaultidstrings.h - the built-in identification strings of modules that report none
#pragma once

class Dstring;

// The default identification string of a product with option ("R2385A#001"); false when the
// table has no row for it.
bool FindDefaultIdString(const Dstring& productWithOption, Dstring& id);
