// htmlclipboardreader.h - a Python reader of the "HTML Format" clipboard text, as an outside
// program takes its description header apart; the tests run it on a copied document
#pragma once

// How a clipboard reader takes the description header apart: the offsets point at the page and
// the fragment, and the page ends with the data.
inline constexpr const char* kHeaderReader = R"(import re, sys
data = open(sys.argv[1], 'rb').read()
head = dict(re.findall(rb'^(\w+):([0-9.]+)\r$', data[:data.index(b'<html>')], re.M))
offsets = {k.decode(): int(v) for k, v in head.items() if k != b'Version'}
assert head[b'Version'] == b'0.9', head
assert data[offsets['StartHTML']:].startswith(b'<html>')
fragment = data[offsets['StartFragment']:offsets['EndFragment']]
assert fragment.startswith(b'<table border=1>') and fragment.endswith(b'</table>\r\n'), fragment[:40]
assert data[offsets['EndFragment']:].startswith(b'<!--EndFragment-->')
assert offsets['EndHTML'] == len(data), (offsets, len(data))
)";
