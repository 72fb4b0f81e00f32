// portnumber.h - the port number rule of the firmware server's port setting and connection texts
#pragma once

namespace rigwire {

// True, with port set, when text is a decimal number from 1 to 65534 (blanks around it allowed).
bool ParsePortNumber(const char* text, unsigned short& port);

}  // namespace rigwire
