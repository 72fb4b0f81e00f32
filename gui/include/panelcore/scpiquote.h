// scpiquote.h - a text as a quoted SCPI string
#pragma once

class Dstring;

// The text in double quotes, every inner double quote doubled, so that a name cannot end the
// string early or append commands; the server's parser reads the doubled quote back as one.
Dstring ScpiQuoted(const Dstring& text);
// The same between the quote given (a double quote or an apostrophe).
Dstring ScpiQuoted(const Dstring& text, char quote);
