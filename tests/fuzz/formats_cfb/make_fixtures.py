#!/usr/bin/env python3
"""Writes the small compound files of corpus/: one valid file and, beside it,
copies that each carry exactly one fault, named after it. Built here byte by
byte, independently of the program's own writer.

Layout of the valid file (512-byte sectors):
  sector 0      FAT
  sector 1      directory: root, "Big", "Small", a free entry
  sector 2      mini FAT
  sector 3      mini stream (two mini sectors, "Small" of 100 bytes)
  sectors 4-11  "Big", 4,096 bytes
"""
import pathlib
import struct

ENDOFCHAIN, FREESECT, FATSECT = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD
NOSTREAM = 0xFFFFFFFF
SECTOR = 512
OUT = pathlib.Path(__file__).parent / "corpus"


def model():
    fat = [FATSECT, ENDOFCHAIN, ENDOFCHAIN, ENDOFCHAIN] + [5, 6, 7, 8, 9, 10, 11, ENDOFCHAIN]
    fat += [FREESECT] * (128 - len(fat))
    minifat = [1, ENDOFCHAIN] + [FREESECT] * 126
    entries = [
        dict(name="Root Entry", type=5, color=1, left=NOSTREAM, right=NOSTREAM, child=2, start=3, size=128),
        dict(name="Big", type=2, color=0, left=NOSTREAM, right=NOSTREAM, child=NOSTREAM, start=4, size=4096),
        dict(name="Small", type=2, color=1, left=1, right=NOSTREAM, child=NOSTREAM, start=0, size=100),
        dict(name="", type=0, color=0, left=NOSTREAM, right=NOSTREAM, child=NOSTREAM, start=0, size=0),
    ]
    header = dict(major=3, shift=9, minishift=6, fat_count=1, dir_start=1, minifat_start=2, minifat_count=1,
                  difat=[0])
    return dict(header=header, fat=fat, minifat=minifat, entries=entries)


def entry_bytes(e):
    name = e["name"].encode("utf-16-le")
    name_len = e.get("name_len", len(name) + 2 if name else 0)
    return (name.ljust(64, b"\0")[:64] + struct.pack("<HBBIII", name_len, e["type"], e["color"], e["left"],
                                                     e["right"], e["child"])
            + bytes(16) + bytes(4) + bytes(16) + struct.pack("<IQ", e["start"], e["size"]))


def build(m):
    h = m["header"]
    difat = h["difat"] + [FREESECT] * (109 - len(h["difat"]))
    header = (bytes.fromhex("D0CF11E0A1B11AE1") + bytes(16)
              + struct.pack("<HHHHH", 0x3E, h["major"], 0xFFFE, h["shift"], h["minishift"]) + bytes(6)
              + struct.pack("<IIIIIIIII", 0, h["fat_count"], h["dir_start"], 0, 4096, h["minifat_start"],
                            h["minifat_count"], ENDOFCHAIN, 0)
              + struct.pack("<109I", *difat))
    sectors = [struct.pack("<128I", *m["fat"]),
               b"".join(entry_bytes(e) for e in m["entries"]),
               struct.pack("<128I", *m["minifat"]),
               (b"S" * 100).ljust(SECTOR, b"\0")]
    sectors += [bytes([0x42]) * SECTOR] * 8
    return header + b"".join(sectors)


def fault(name, change):
    m = model()
    change(m)
    (OUT / name).write_bytes(build(m))


def main():
    OUT.mkdir(exist_ok=True)
    (OUT / "valid.cfb").write_bytes(build(model()))
    (OUT / "truncated-header.cfb").write_bytes(build(model())[:100])
    fault("sector-shift-12-in-version-3.cfb", lambda m: m["header"].update(shift=12))
    fault("mini-sector-shift-7.cfb", lambda m: m["header"].update(minishift=7))
    fault("fat-sector-count-past-file.cfb", lambda m: m["header"].update(fat_count=200))
    fault("fat-cycle.cfb", lambda m: m["fat"].__setitem__(11, 6))
    fault("fat-points-past-file.cfb", lambda m: m["fat"].__setitem__(7, 40))
    fault("fat-chain-reaches-freesect.cfb", lambda m: m["fat"].__setitem__(7, FREESECT))
    fault("fat-chain-reaches-fatsect.cfb", lambda m: m["fat"].__setitem__(7, FATSECT))
    fault("chain-runs-into-fat-sector.cfb", lambda m: m["fat"].__setitem__(7, 0))
    fault("stream-size-exceeds-chain.cfb", lambda m: m["entries"][1].update(size=4097 + 512))
    fault("streams-share-chain.cfb", lambda m: m["entries"][2].update(start=4, size=4096))
    fault("mini-fat-cycle.cfb", lambda m: (m["minifat"].__setitem__(1, 0), m["entries"][2].update(size=200)))
    fault("mini-stream-larger-than-mini-fat.cfb", lambda m: m["entries"][0].update(size=128 * 64 + 64))
    fault("sibling-id-out-of-range.cfb", lambda m: m["entries"][1].update(right=99))
    fault("entry-reached-twice.cfb", lambda m: m["entries"][1].update(left=2))
    fault("tree-reaches-free-entry.cfb", lambda m: m["entries"][1].update(right=3))
    fault("name-length-over-64.cfb", lambda m: m["entries"][1].update(name_len=66))
    fault("name-length-odd.cfb", lambda m: m["entries"][1].update(name_len=7))


if __name__ == "__main__":
    main()
