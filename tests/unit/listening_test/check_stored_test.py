"""The stored listening test as outside programs see it: two builds give the
same bytes, and LibreOffice shows its 139 slides of the normal sequence.

Arguments: the object builder, the start screen's icon, the question bank.
Skips itself (exit 77) where LibreOffice or poppler's pdfinfo is missing."""

import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile

builder, icon, bank = sys.argv[1:4]
SHOWN_SLIDES = 139

with tempfile.TemporaryDirectory(prefix="fg-listening-") as work:
    builds = []
    for run in ("first", "second"):
        out = os.path.join(work, run)
        os.mkdir(out)
        subprocess.run([builder, "greeting", icon, bank, out], check=True)
        builds.append(os.path.join(out, "listening-test.obj"))
    if not filecmp.cmp(builds[0], builds[1], shallow=False):
        sys.exit("two builds of the listening test differ")

    soffice, pdfinfo = shutil.which("soffice"), shutil.which("pdfinfo")
    if not soffice or not pdfinfo:
        print("LibreOffice or pdfinfo is not installed: skipped")
        sys.exit(77)
    # The object's compound file follows its 24-byte container header.
    with open(builds[0], "rb") as f:
        document = f.read()[24:]
    ppt = os.path.join(work, "listening-test.ppt")
    with open(ppt, "wb") as f:
        f.write(document)
    profile = "file://" + os.path.join(work, "profile")
    subprocess.run([soffice, "--headless", f"-env:UserInstallation={profile}", "--convert-to", "pdf",
                    "--outdir", work, ppt], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=600)
    info = subprocess.run([pdfinfo, os.path.join(work, "listening-test.pdf")], check=True, capture_output=True,
                          text=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    if pages != SHOWN_SLIDES:
        sys.exit(f"LibreOffice shows {pages} pages, expected {SHOWN_SLIDES}")
print("identical builds; LibreOffice shows", SHOWN_SLIDES, "pages")
