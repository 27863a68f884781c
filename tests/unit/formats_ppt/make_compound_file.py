#!/usr/bin/env python3
"""Test tool: packs stream files into a compound file (version 3, 512-byte
sectors, 64-byte mini sectors, cutoff 4096) so that the presentation streams
can be opened by an outside reader. Only for tests; standard library only.

usage: make_compound_file.py OUT [--clsid HEX32] NAME=FILE ...
NAME may use Python escapes, e.g. '\\x05SummaryInformation'.
"""
import codecs
import struct
import sys

SECTOR = 512
MINI = 64
CUTOFF = 4096
FREESECT = 0xFFFFFFFF
ENDOFCHAIN = 0xFFFFFFFE
FATSECT = 0xFFFFFFFD
NOSTREAM = 0xFFFFFFFF
ENTRY = 128
IDS_PER_SECTOR = SECTOR // 4


def sectors_for(size, unit):
    return (size + unit - 1) // unit


def order_key(name):
    return (len(name), name.upper())


def build_tree(entries, indexes):
    """Balanced binary search tree over the children, in the format's name
    order; returns the root index and sets left/right of each node."""
    if not indexes:
        return NOSTREAM
    indexes = sorted(indexes, key=lambda i: order_key(entries[i]["name"]))
    mid = len(indexes) // 2
    node = indexes[mid]
    entries[node]["left"] = build_tree(entries, indexes[:mid])
    entries[node]["right"] = build_tree(entries, indexes[mid + 1:])
    return node


def write_compound_file(path, streams, clsid=b"\0" * 16):
    # Mini stream: every small stream padded to whole mini sectors.
    mini_stream = bytearray()
    mini_fat = []
    entries = [{"name": "Root Entry", "type": 5, "clsid": clsid, "data": b""}]
    big = []
    for name, data in streams:
        entry = {"name": name, "type": 2, "clsid": b"\0" * 16, "data": data}
        if len(data) < CUTOFF:
            start = len(mini_stream) // MINI
            count = sectors_for(len(data), MINI)
            entry["start"] = start if data else ENDOFCHAIN
            for k in range(count):
                mini_fat.append(start + k + 1 if k + 1 < count else ENDOFCHAIN)
            mini_stream += data + b"\0" * (count * MINI - len(data))
        else:
            big.append(entry)
        entries.append(entry)

    root_sectors = sectors_for(len(mini_stream), SECTOR)
    mini_fat_sectors = sectors_for(len(mini_fat) * 4, SECTOR)
    dir_sectors = sectors_for(len(entries) * ENTRY, SECTOR)
    data_sectors = root_sectors + sum(sectors_for(len(e["data"]), SECTOR) for e in big)
    data_sectors += mini_fat_sectors + dir_sectors
    fat_sectors = 1
    while sectors_for(data_sectors + fat_sectors, IDS_PER_SECTOR) > fat_sectors:
        fat_sectors += 1
    if fat_sectors > 109:
        raise SystemExit("file too large for a header-only FAT index")

    fat = []
    body = bytearray()

    def place(data, count):
        start = len(fat)
        for k in range(count):
            fat.append(start + k + 1 if k + 1 < count else ENDOFCHAIN)
        body.extend(data + b"\0" * (count * SECTOR - len(data)))
        return start if count else ENDOFCHAIN

    entries[0]["start"] = place(bytes(mini_stream), root_sectors)
    entries[0]["size"] = len(mini_stream)
    for entry in big:
        entry["start"] = place(entry["data"], sectors_for(len(entry["data"]), SECTOR))
    mini_fat_bytes = b"".join(struct.pack("<I", v) for v in mini_fat)
    mini_fat_bytes += struct.pack("<I", FREESECT) * ((mini_fat_sectors * SECTOR - len(mini_fat_bytes)) // 4)
    first_mini_fat = place(mini_fat_bytes, mini_fat_sectors)

    root = entries[0]
    root["left"] = root["right"] = NOSTREAM
    root["child"] = build_tree(entries, list(range(1, len(entries))))
    directory = bytearray()
    for entry in entries:
        name = entry["name"].encode("utf-16-le")
        if len(name) > 62:
            raise SystemExit("stream name too long: " + entry["name"])
        size = entry.get("size", len(entry["data"]))
        directory += name + b"\0" * (64 - len(name))
        directory += struct.pack("<HBBIII", len(name) + 2, entry["type"], 1,
                                 entry.get("left", NOSTREAM), entry.get("right", NOSTREAM),
                                 entry.get("child", NOSTREAM))
        directory += entry["clsid"]
        directory += struct.pack("<IQQIQ", 0, 0, 0, entry.get("start", ENDOFCHAIN), size)
    while len(directory) % SECTOR:
        directory += (b"\0" * 64 + struct.pack("<HBBIII", 0, 0, 0, NOSTREAM, NOSTREAM, NOSTREAM)
                      + b"\0" * 16 + struct.pack("<IQQIQ", 0, 0, 0, 0, 0))
    first_dir = place(bytes(directory), dir_sectors)

    fat_start = len(fat)
    fat.extend([FATSECT] * fat_sectors)
    fat.extend([FREESECT] * (fat_sectors * IDS_PER_SECTOR - len(fat)))
    body.extend(b"".join(struct.pack("<I", v) for v in fat))

    difat = [fat_start + k for k in range(fat_sectors)] + [FREESECT] * (109 - fat_sectors)
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH", 0x003E, 3, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, fat_sectors, first_dir, 0, CUTOFF,
                          first_mini_fat if mini_fat_sectors else ENDOFCHAIN, mini_fat_sectors,
                          ENDOFCHAIN, 0)
    header += b"".join(struct.pack("<I", v) for v in difat)
    assert len(header) == SECTOR
    with open(path, "wb") as out:
        out.write(header + body)


def verify(path, streams):
    """Reads the file back with olefile when it is installed."""
    try:
        import olefile
    except ImportError:
        return
    ole = olefile.OleFileIO(path)
    for name, data in streams:
        if ole.openstream(name).read() != data:
            raise SystemExit("stream differs after reading back: " + repr(name))


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    out = argv[1]
    clsid = b"\0" * 16
    streams = []
    args = argv[2:]
    if args[:1] == ["--clsid"]:
        clsid = bytes.fromhex(args[1])
        args = args[2:]
    for arg in args:
        name, _, file_name = arg.partition("=")
        name = codecs.decode(name, "unicode_escape")
        with open(file_name, "rb") as f:
            streams.append((name, f.read()))
    write_compound_file(out, streams, clsid)
    verify(out, streams)


if __name__ == "__main__":
    main(sys.argv)
