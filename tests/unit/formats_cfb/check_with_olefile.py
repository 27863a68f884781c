#!/usr/bin/env python3
"""Reads the compound files that formats_cfb_write_samples wrote with
olefile, a reader the program did not write, and checks streams, sizes,
contents, class IDs, times and free entries. Byte i of the stream filled
with seed s is (s + 31 * i) mod 256; seeds count from 1 in stream order."""
import datetime
import sys

import olefile

PRESENTATION = "64818D10-4F9B-11CF-86EA-00AA00B929E8"
SOUNDREC = "00020C01-0000-0000-C000-000000000046"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def filled(size, seed):
    return bytes((seed + 31 * i) % 256 for i in range(size))


def check_file(path, clsid, mtime, streams, size=None, sectors=None):
    with open(path, "rb") as f:
        data = f.read()
    if size is not None:
        check(len(data) == size, f"{path}: {len(data)} bytes, expected {size}")
    ole = olefile.OleFileIO(data, raise_defects=olefile.DEFECT_INCORRECT)
    check(ole.root.clsid == clsid, f"{path}: root class {ole.root.clsid}")
    check(ole.root.getmtime() == mtime, f"{path}: root time {ole.root.getmtime()}")
    check(ole.root.getctime() is None, f"{path}: root creation time set")
    check(sorted(e[0] for e in ole.listdir()) == sorted(n for n, _ in streams), f"{path}: streams {ole.listdir()}")
    for seed, (name, length) in enumerate(streams, start=1):
        check(ole.get_size(name) == length, f"{path}: {name!r} has {ole.get_size(name)} bytes")
        check(ole.openstream(name).read() == filled(length, seed), f"{path}: {name!r} content differs")
        check(ole.get_type(name) == olefile.STGTY_STREAM, f"{path}: {name!r} is no stream")
    if sectors is not None:
        check(ole.nb_sect == sectors, f"{path}: {ole.nb_sect} sectors")
        used = ole.fat[:ole.nb_sect]
        check(olefile.FREESECT not in used, f"{path}: a sector is free")
    return ole


def utc(*fields):
    return datetime.datetime(*fields[:6], fields[6] * 1000)


def main(folder):
    pres = [("\x01Ole", 20), ("\x01CompObj", 122), ("Pictures", 63415), ("\x02OlePres000", 3836),
            ("Current User", 86), ("\x05SummaryInformation", 20996), ("PowerPoint Document", 1440324),
            ("\x05DocumentSummaryInformation", 175144)]
    check_file(f"{folder}/listening.cfb", PRESENTATION, utc(2010, 7, 24, 13, 46, 16, 546), pres, 1722368, 3363)
    pres = [("\x01Ole", 20), ("\x01CompObj", 122), ("Pictures", 1383835), ("\x02OlePres000", 3828),
            ("Current User", 86), ("\x05SummaryInformation", 20988), ("PowerPoint Document", 1336668),
            ("\x05DocumentSummaryInformation", 10332)]
    check_file(f"{folder}/wishes.cfb", PRESENTATION, utc(2010, 7, 24, 13, 46, 16, 671), pres, 2781696, 5432)
    sound = [("\x01Ole", 20), ("\x01Ole10Native", 35458), ("\x01CompObj", 77), ("\x02OlePres000", 3256)]
    ole = check_file(f"{folder}/sound.cfb", SOUNDREC, utc(2010, 7, 24, 13, 46, 16, 718), sound, 41984, 81)
    free = ole.direntries[5] if len(ole.direntries) > 5 else None
    check(len(ole.direntries) == 8, f"sound: {len(ole.direntries)} directory entries")
    check(ole.root.size == 3456, f"sound: mini stream of {ole.root.size} bytes")
    with open(f"{folder}/sound.cfb", "rb") as f:
        raw = f.read()
    # Entry 5 lies in the second directory sector (sector 2), second entry there.
    entry5 = raw[512 + 2 * 512 + 128:512 + 2 * 512 + 256]
    check(entry5[:8] == "\x01Ole".encode("utf-16-le") and entry5[66] == 0, "sound: entry 5 is not a free \\1Ole")
    check(free is None, "sound: olefile took entry 5 for a used entry")
    many = [("Stream " + chr(ord("A") + i % 26) + chr(ord("0") + i // 26), i * 300) for i in range(40)]
    check_file(f"{folder}/tree.cfb", SOUNDREC, None, many)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
