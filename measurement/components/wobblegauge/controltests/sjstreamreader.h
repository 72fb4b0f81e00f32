// sjstreamreader.h - a Python reader of the spectral-jitter control's saved stream, written with
// nothing but struct: the control header, each part between its class tags, the setup's window
// name, the formatters and the range records; it prints what it read, one item a line, and
// fails on the first byte that is not where it belongs
#pragma once

// Walks a saved stream with one cursor, at, which take, text and opening each advance, so the
// reads must follow the stored order exactly. Values are little-endian and unpadded, which makes a
// range record 8+8+1+4+4 = 25 bytes. A class tag is cut to 15 characters plus a zero byte, so
// names alike in their first eleven characters share one tag. The data manager's body is therefore
// skipped by searching for its closing tag directly followed by the export manager's opening tag.
// Text sizes count bytes including the two-byte terminator, and versions 4, 8 and 11 each add
// fields to the attributes.
inline constexpr char kSpectralJitterStreamReader[] = R"(import struct, sys

data = open(sys.argv[1], 'rb').read()
at = 0

def take(fmt):
    global at
    values = struct.unpack_from('<' + fmt, data, at)
    at += struct.calcsize('<' + fmt)
    return values if len(values) > 1 else values[0]

def tag(name):
    return ('.?AV' + name + '@@').encode()[:15].ljust(16, b'\0')

def opening(name):
    global at
    assert data[at:at + 16] == tag(name), (name, at, data[at:at + 16])
    at += 16

closing = opening

def text():
    size = take('I')
    if size == 0:
        return ''
    global at
    raw = data[at:at + size]
    at += size
    assert raw[-2:] == b'\0\0'
    return raw[:-2].decode('utf-16-le')

SIZES = {0: '', 1: '', 17: 'B', 2: 'h', 11: 'h', 3: 'i', 4: 'f', 10: 'i', 5: 'd'}

def variant():
    vt = take('H')
    if vt == 8:
        return text()
    return take(SIZES[vt]) if SIZES[vt] else None

def formatter():
    opening('CqzSPECJITDataFormatter')
    start = at
    value, kind = take('di')
    assert at - start == 12
    closing('CqzSPECJITDataFormatter')
    return '%r %d' % (value, kind)

model = sys.argv[2]
propertyMap, version = take('Ii')
print('property map', hex(propertyMap), 'version', version)
opening(model)
print('synchronized', take('B'))

opening('CqzSPECJITMeasSetup')
connected = take('B')
print('connected', connected)
assert connected == 1
connection = [variant() for _ in range(6)]
print('server', connection[0], 'systems', connection[2], connection[3])
print('measurement type', take('i'))
persisted = [variant() for _ in range(7)]
print('offset', take('d'))
assert take('H') == 8
print('window', text())
print('depth', take('i'))
closing('CqzSPECJITMeasSetup')

opening('CqzSPECJITDataMgr')
end = data.index(tag('CqzSPECJITDataMgr') + tag('CqzExportMgr'), at)
at = end
closing('CqzSPECJITDataMgr')

opening('CqzExportMgr')
text()
take('h')
locale, delimiter = text(), text()
take('hhhhh')
print('export delimiter', repr(delimiter))
closing('CqzExportMgr')

opening('CqzSPECJITMeasModelAttributes')
take('II5B')
if version >= 4:
    take('ii')
if version >= 8:
    take('Bi')
if version >= 11:
    take('B')
take('III')
print('log scale', take('B'))
print('noise threshold', formatter())
print('view type', take('i'), 'reference', take('d'), 'swap', take('B'))
print('power units', take('i'), 'precision', take('i'), 'top count', take('i'))
opening('CqzSPECJITDataPassFailAnalysis')
take('Bdd')
take('B')
formatter()
take('B')
formatter()
count = take('i')
for _ in range(count):
    take('B')
    formatter()
print('pass/fail ranges', count)
closing('CqzSPECJITDataPassFailAnalysis')
opening('CqzSPECJITFreqRangeAttributes')
count = take('i')
print('ranges', count)
for index in range(count):
    start = at
    low, high, enabled, power, kind = take('dd?ii')
    assert at - start == 25
    if enabled or low or high:
        print('range', index, low, high, enabled, power, kind)
closing('CqzSPECJITFreqRangeAttributes')
print('axis', take('d'), take('d'), take('i'))
closing('CqzSPECJITMeasModelAttributes')

print('copied', take('i'))
closing(model)
print('windows', take('i'))
assert at == len(data), (at, len(data))
print('end')
)";
