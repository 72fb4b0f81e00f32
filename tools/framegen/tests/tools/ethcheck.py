#!/usr/bin/python3
"""ethcheck.py - reads a generator segment file and decodes the Ethernet on its line.

Written from the Ethernet standard alone (64b/66b blocks and the self-synchronising scrambler
1 + x^39 + x^58, the 8b/10b code tables with running disparity, the XAUI lane columns), not
from the generator's code, so that the generator's files are checked by a second reading.

  ethcheck.py 10g FILE [--raw] [--pcap OUT]   66-bit blocks, descrambled unless --raw
  ethcheck.py xaui FILE [--pcap OUT]          four 8b/10b lanes, lane 3 first on a line
  ethcheck.py pattern MODE                    the bits of a random test pattern (modes 4 to 7)

The first two print one JSON object: the vector count, the count the file's closing comment
gives, and the frames found (bytes from the destination address to the check sequence, and
whether that sequence checks) with what their coding showed.
"""
import json
import re
import sys
import zlib


def add_bytes(frame, data):
    """The frame's bytes from the destination address to the check sequence, and whether that
    sequence is the CRC-32 of the bytes before it (sent least significant byte first)."""
    frame["fcs_ok"] = len(data) > 4 and zlib.crc32(data[:-4]).to_bytes(4, "little") == data[-4:]
    frame["bytes"] = data.hex()


def read_segment(path):
    text = open(path).read()
    width = int(re.search(r":vectorWidth:\s*(\d+)", text).group(1))
    body = text.split(":vectors:", 1)[1]
    body = body[body.index("{") + 1:]
    body = body[:body.index("}")]
    vectors = [line.strip() for line in body.splitlines() if line.strip()]
    for vector in vectors:
        if len(vector) != width or set(vector) - {"0", "1"}:
            raise SystemExit("bad vector line: %r" % vector)
    stated = re.search(r"# (\d+) lines in segment", text)
    block = re.search(r"# (\d+) lines in block", text)
    return width, vectors, int(stated.group(1)) if stated else None, int(block.group(1)) if block else None


# ---- 10GBASE-R -------------------------------------------------------------------------------

TERMINATE = {0x87: 0, 0x99: 1, 0xAA: 2, 0xB4: 3, 0xCC: 4, 0xD2: 5, 0xE1: 6, 0xFF: 7}


def descramble(bits):
    """out[k] = in[k] ^ in[k-39] ^ in[k-58], from a descrambler of zeros at the file's start."""
    line = [0] * 58 + bits
    return [line[k + 58] ^ line[k + 19] ^ line[k] for k in range(len(bits))]


def check_10g(path, raw):
    width, vectors, stated, block_count = read_segment(path)
    bits = [int(v) for v in vectors]
    result = {"lines": len(bits), "stated": stated, "block_lines": block_count, "errors": []}
    if len(bits) % 66:
        result["errors"].append("not a whole number of 66-bit blocks")
        return result
    syncs = []
    payload = []
    for start in range(0, len(bits), 66):
        sync = (bits[start], bits[start + 1])
        if sync not in ((0, 1), (1, 0)):
            result["errors"].append("bad sync header at block %d" % (start // 66))
        syncs.append(sync)
        payload.extend(bits[start + 2:start + 66])
    plain = payload if raw else descramble(payload)
    blocks = []
    for b, sync in enumerate(syncs):
        chunk = plain[64 * b:64 * b + 64]
        data = bytes(sum(chunk[8 * i + k] << k for k in range(8)) for i in range(8))
        blocks.append((sync == (1, 0), data))
    result["blocks"] = len(blocks)
    result["first_block_type"] = "%02X" % blocks[0][1][0] if blocks[0][0] else "data"
    result["last_58_bits_zero"] = not any(payload[-58:])
    starts = [i for i, (control, data) in enumerate(blocks) if control and data[0] == 0x78]
    frames = []
    if starts:
        order = blocks[starts[0]:] + blocks[:starts[0]]
        i = 0
        while i < len(order):
            control, data = order[i]
            if not (control and data[0] == 0x78):
                i += 1
                continue
            frame = {"preamble": data[1:].hex(), "start_block": i}
            body = bytearray()
            i += 1
            while i < len(order) and not order[i][0]:
                body += order[i][1]
                i += 1
            if i == len(order):
                frame["error"] = "no terminate block"
                frames.append(frame)
                break
            kind = order[i][1][0]
            if kind not in TERMINATE:
                frame["error"] = "block type %02X after the data" % kind
            else:
                body += order[i][1][1:1 + TERMINATE[kind]]
                frame["terminate"] = "%02X" % kind
            i += 1
            idles = 0
            while i < len(order) and order[i][0] and order[i][1][0] == 0x1E:
                idles += 1
                i += 1
            frame["idle_blocks"] = idles
            frame["blocks"] = 2 + (len(body) - TERMINATE.get(kind, 0)) // 8 + idles
            add_bytes(frame, body)
            frames.append(frame)
    result["frames"] = frames
    return result


# ---- 8b/10b and XAUI ---------------------------------------------------------------------------

# 5b/6b: EDCBA -> abcdei for RD-; RD+ is the complement where the two differ.
SIX = ["100111", "011101", "101101", "110001", "110101", "101001", "011001", "111000",
       "111001", "100101", "010101", "110100", "001101", "101100", "011100", "010111",
       "011011", "100011", "010011", "110010", "001011", "101010", "011010", "111010",
       "110011", "100110", "010110", "110110", "001110", "101110", "011110", "101011"]
FOUR = ["1011", "1001", "0101", "1100", "1101", "1010", "0110", "1110"]  # HGF -> fghj, RD-


def inverted(code):
    return "".join("1" if c == "0" else "0" for c in code)


def six_for(x, rd_negative, control):
    code = "001111" if control and x == 28 else SIX[x]
    if not rd_negative and (code.count("1") != 3 or code == "111000"):
        code = inverted(code)
    return code


def groups():
    """Every valid code group: {(rd_negative_before, group string): (value, rd_negative_after)}."""
    table = {}
    specials = [(28, y) for y in range(8)] + [(23, 7), (27, 7), (29, 7), (30, 7)]
    for value in list(range(256)) + [0x100 | (y << 5) | x for x, y in specials]:
        control = value >= 0x100
        x, y = value & 31, (value >> 5) & 7
        for rd_neg in (True, False):
            six = six_for(x, rd_neg, control)
            ones = six.count("1")
            neg = rd_neg if ones == 3 else ones < 3
            if control:
                # K.x.y: the fghj column of the standard's control table, chosen after abcdei.
                kfour = ["0100", "1001", "0101", "0011", "0010", "1010", "0110", "1000"][y]
                four = kfour if not neg else inverted(kfour)
            else:
                alternate = y == 7 and ((neg and x in (17, 18, 20)) or (not neg and x in (11, 13, 14)))
                four = "0111" if alternate else FOUR[y]
                if not neg and (four.count("1") != 2 or four == "1100"):
                    four = inverted(four)
            ones = four.count("1")
            after = neg if ones == 2 else ones < 2
            table[(rd_neg, six + four)] = (value, after)
    return table


CODE_GROUPS = groups()
NAMES = {0x1FB: "S", 0x1FD: "T", 0x1BC: "K", 0x17C: "A", 0x11C: "R"}


def check_xaui(path):
    width, vectors, stated, block_count = read_segment(path)
    result = {"lines": len(vectors), "stated": stated, "block_lines": block_count, "errors": []}
    if width != 4 or len(vectors) % 10:
        result["errors"].append("not four lanes of whole code groups")
        return result
    lanes = [[v[3 - lane] for v in vectors] for lane in range(4)]
    columns = len(vectors) // 10
    decoded = [[None] * columns for _ in range(4)]
    end_negative = []
    for lane in range(4):
        rd_neg = True
        for c in range(columns):
            group = "".join(lanes[lane][10 * c:10 * c + 10])
            found = CODE_GROUPS.get((rd_neg, group))
            if found is None:
                other = CODE_GROUPS.get((not rd_neg, group))
                result["errors"].append("lane %d column %d: %s" % (
                    lane, c, "disparity error" if other else "no code group"))
                found = other or (None, rd_neg)
            decoded[lane][c] = found[0]
            rd_neg = found[1]
        end_negative.append(rd_neg)
    result["columns"] = columns
    result["end_negative"] = end_negative
    frames = []
    words = [decoded[c % 4][c // 4] for c in range(4 * columns)]
    i = 0
    while i < len(words):
        if words[i] != 0x1FB:
            i += 1
            continue
        if i % 4:
            result["errors"].append("/S/ outside lane 0 at column %d" % (i // 4))
        j = i + 1
        while j < len(words) and words[j] is not None and words[j] < 0x100:
            j += 1
        frame = {"start_column": i // 4, "preamble": bytes(words[i + 1:i + 8]).hex()}
        if j == len(words) or words[j] != 0x1FD:
            frame["error"] = "no /T/ after the data"
            frames.append(frame)
            break
        frame["terminate_column"] = j // 4
        frame["terminate_lane"] = j % 4
        frame["after_terminate"] = "".join(NAMES.get(w, "?") for w in words[j + 1:(j // 4 + 1) * 4])
        frame["next_column"] = "".join(NAMES.get(words[(j // 4 + 1) * 4 + k], "?") for k in range(4)) \
            if (j // 4 + 1) < columns else ""
        add_bytes(frame, bytes(words[i + 8:j]))
        frames.append(frame)
        i = j + 1
    result["frames"] = frames
    return result


# ---- random test patterns -----------------------------------------------------------------------

SEEDS = {"A": 0x3C8B44DCAB6804F, "B": 0x34906BB85A38884, "C": 0x3CA21447ACD4A8A}
MODE_SEED = {4: "B", 5: "A", 6: "C", 7: "B"}
LOCAL_FAULT = [0x55, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01]


def scramble(data_bits, seed):
    """The scrambler with S0 (the newest bit) to S57 loaded from the seed's bits 0 to 57."""
    s = [(seed >> i) & 1 for i in range(58)]
    out = []
    for bit in data_bits:
        o = bit ^ s[38] ^ s[57]
        out.append(o)
        s = [o] + s[:57]
    return out


def pattern(mode):
    """128 blocks from the seed with the data pattern, 128 from the inverted seed with the
    inverted pattern, every sync header 10."""
    seed = SEEDS[MODE_SEED[mode]]
    data = LOCAL_FAULT if mode in (4, 7) else [0] * 8
    halves = []
    for inverted_half in (False, True):
        bits = []
        for _ in range(128):
            for byte in data:
                bits += [((byte ^ (0xFF if inverted_half else 0)) >> k) & 1 for k in range(8)]
        start = seed ^ ((1 << 58) - 1) if inverted_half else seed
        halves.append(scramble(bits, start))
    line = []
    for half in halves:
        for b in range(128):
            line += [1, 0] + half[64 * b:64 * b + 64]
    return "".join(map(str, line))


def write_pcap(frames, path):
    """The frames as Ethernet packets (with their check sequence) in a capture file."""
    from scapy.layers.l2 import Ether
    from scapy.utils import wrpcap
    wrpcap(path, [Ether(bytes.fromhex(frame["bytes"])) for frame in frames if "bytes" in frame], linktype=1)


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    if argv[0] == "pattern":
        print(pattern(int(argv[1])))
        return
    result = check_10g(argv[1], "--raw" in argv) if argv[0] == "10g" else check_xaui(argv[1])
    if "--pcap" in argv:
        write_pcap(result.get("frames", []), argv[argv.index("--pcap") + 1])
    print(json.dumps(result))


if __name__ == "__main__":
    main(sys.argv[1:])
