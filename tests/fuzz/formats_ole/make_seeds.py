#!/usr/bin/env python3
"""Writes the fuzzers' seed inputs: object data of both kinds around the
small compound file of formats_cfb, and one of each OLE stream."""
import pathlib
import struct

HERE = pathlib.Path(__file__).parent
CFB = (HERE.parent / "formats_cfb" / "corpus" / "valid.cfb").read_bytes()


def ansi(text):
    data = text.encode("cp1251") + b"\0"
    return struct.pack("<I", len(data)) + data


def write(folder, name, data):
    (HERE / "corpus" / folder).mkdir(parents=True, exist_ok=True)
    (HERE / "corpus" / folder / name).write_bytes(data)


def main():
    saved, written = 128431403100460000, 129244527765460000
    write("object-data", "container.bin", struct.pack("<HIQQH", 24, len(CFB), saved, written, 0) + CFB)
    write("object-data", "insertable-state.bin", struct.pack("<II", 0x0008424C, len(CFB)) + CFB)

    write("streams", "ole.bin", struct.pack("<5I", 0x02000001, 0, 0, 0, 0))
    clsid = bytes.fromhex("108D81649B4FCF1186EA00AA00B929E8")
    unicode_part = struct.pack("<4I", 0x71B239F4, 0, 0, 0)
    write("streams", "compobj-named-format.bin",
          struct.pack("<3I", 0xFFFE0001, 0xA03, 0xFFFFFFFF) + clsid + ansi("Презентация Microsoft PowerPoint")
          + ansi("MSPresentation") + ansi("PowerPoint.Show.8") + unicode_part)
    write("streams", "compobj-no-format.bin",
          struct.pack("<3I", 0xFFFE0001, 0xA03, 0xFFFFFFFF) + bytes(16) + ansi("Звукозапись") + struct.pack("<I", 0)
          + ansi("SoundRec") + unicode_part)
    picture = bytes(range(64))
    write("streams", "olepres.bin",
          struct.pack("<10I", 0xFFFFFFFF, 3, 4, 4, 0xFFFFFFFF, 1, 0, 2540, 1984, len(picture)) + picture + bytes(18)
          + struct.pack("<2I", 0x494E414E, 0))
    native = b"RIFF" + bytes(40)
    write("streams", "ole10native.bin", struct.pack("<I", len(native)) + native)


if __name__ == "__main__":
    main()
