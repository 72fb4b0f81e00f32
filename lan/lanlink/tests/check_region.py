#!/usr/bin/python3
"""check_region.py - looks at lanlink's shared region from outside, through its shared-memory file.

Maps the file, checks the magic at 0 and walks the chain of block headers from offset 16 until a
next offset of 0. Prints "blocks=<count> owned=<count> slot1=<offset>" and, when slot 1 names a
block, "table=<first device offset>,<bitmap>"; exits 1 with the reason on a malformed region.
"""
import mmap
import struct
import sys

MAGIC = 0xBAD5FEED


def main(path):
    with open(path, "r+b") as file:
        region = mmap.mmap(file.fileno(), 0)
    size = len(region)
    magic, _, slot1, _ = struct.unpack_from("<4I", region, 0)
    if magic != MAGIC:
        sys.exit("no magic at 0")
    offset, blocks, owned, starts = 16, 0, 0, set()
    while True:
        if offset + 16 > size:
            sys.exit("header outside the region at %d" % offset)
        data_size, owner, following, block_magic = struct.unpack_from("<4I", region, offset)
        if block_magic != MAGIC or offset + 16 + data_size > size:
            sys.exit("malformed block header at %d" % offset)
        blocks += 1
        owned += owner != 0
        starts.add(offset + 16)
        if following == 0:
            break
        if following != offset + 16 + data_size:
            sys.exit("block at %d is not followed by its neighbour" % offset)
        offset = following
    print("blocks=%d owned=%d slot1=%d" % (blocks, owned, slot1))
    if slot1 in starts:
        print("table=%d,%d" % struct.unpack_from("<2I", region, slot1))


if __name__ == "__main__":
    main(sys.argv[1])
