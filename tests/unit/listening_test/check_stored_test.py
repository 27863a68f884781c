"""The stored listening test is generated data: two builds give the same
bytes. (How LibreOffice reads it is checked against our reader by
listening_test_libreoffice_test.)

Arguments: the object builder, the start screen's icon, the question bank."""

import filecmp
import os
import subprocess
import sys
import tempfile

builder, icon, bank = sys.argv[1:4]

with tempfile.TemporaryDirectory(prefix="fg-listening-") as work:
    builds = []
    for run in ("first", "second"):
        out = os.path.join(work, run)
        os.mkdir(out)
        subprocess.run([builder, "greeting", icon, bank, out], check=True)
        builds.append(os.path.join(out, "listening-test.obj"))
    if not filecmp.cmp(builds[0], builds[1], shallow=False):
        sys.exit("two builds of the listening test differ")
print("two builds of the listening test are identical")
