"""The stored objects as a compound-file reader we did not write sees them."""

import datetime
import os
import sys

import olefile

assets = sys.argv[1]
failures = []


def expect(what, actual, wanted):
    if actual != wanted:
        failures.append(f"{what}: {actual!r}, expected {wanted!r}")


def open_document(path, header):
    with open(path, "rb") as f:
        data = f.read()
    return olefile.OleFileIO(data[header:]), data


def when(text):
    return datetime.datetime.strptime(text, "%Y-%m-%d %H:%M:%S.%f")


for name, pres_size, written in (("listening-test.obj", 3836, "2010-07-24 13:46:16.546"),
                                 ("seasonal-wishes.obj", 3828, "2010-07-24 13:46:16.671")):
    ole, data = open_document(os.path.join(assets, "greeting", name), 24)
    expect(f"{name} header length", int.from_bytes(data[0:2], "little"), 24)
    expect(f"{name} document length", int.from_bytes(data[2:6], "little"), len(data) - 24)
    expect(f"{name} root class", ole.root.clsid, "64818D10-4F9B-11CF-86EA-00AA00B929E8")
    expect(f"{name} root time", ole.root.getmtime(), when(written))
    sizes = {"/".join(entry): ole.get_size("/".join(entry)) for entry in ole.listdir()}
    expect(f"{name} \\1Ole", sizes.get("\x01Ole"), 20)
    expect(f"{name} \\1CompObj", sizes.get("\x01CompObj"), 122)
    expect(f"{name} \\2OlePres000", sizes.get("\x02OlePres000"), pres_size)
    expect(f"{name} streams", len(sizes), 8)
    expect(f"{name} length", (len(data) - 24) % 512, 0)

ole, data = open_document(os.path.join(assets, "wrong_code", "sound.obj"), 8)
expect("sound tag", int.from_bytes(data[0:4], "little"), 0x0008424C)
expect("sound length", int.from_bytes(data[4:8], "little"), 41984)
expect("sound root class", ole.root.clsid, "00020C01-0000-0000-C000-000000000046")
expect("sound root time", ole.root.getmtime(), when("2010-07-24 13:46:16.718"))
sizes = {"/".join(entry): ole.get_size("/".join(entry)) for entry in ole.listdir()}
expect("sound streams", sizes, {"\x01Ole": 20, "\x01Ole10Native": 35458, "\x01CompObj": 77, "\x02OlePres000": 3256})
expect("sound mini stream", ole.root.size, 3456)

for failure in failures:
    print(failure)
print(f"{0 if failures else 1} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
