// queryscan.h - whether a program message asks for an answer
#pragma once

class Dstring;

// True when a '?' token comes before the end of the message; a '?' inside string data is none,
// and a message the scanner cannot read is no query.
bool IsQueryMessage(const Dstring& message);
