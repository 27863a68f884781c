"""LibreOffice for the tests, one private profile per run.

LibreOffice sees the fonts the program gives the presentation programs it
starts (its fonts configuration, which adds the screens' Tahoma to the
system's fonts), so documents are checked as the user sees them.
The profile lives in a folder of the caller's; its settings switch the tip of
the day off before the first start. A fresh profile's first start may end
without doing its work (LibreOffice restarts itself once to finish setting
the profile up), so every start here is retried once.

As a program: `libreoffice.py convert --to pdf --outdir D --profile P FILE`
converts FILE the same way, for the checks that are not written in Python;
`libreoffice.py pages --pages 2,16 --width 1280 --outdir D --profile P FILE`
draws the given slides of a presentation (hidden ones too) by LibreOffice's
own rendering into D/slide-02.png, D/slide-16.png.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import time
import urllib.parse

PROFILE_SETTINGS = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" \
xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse">\
<value>false</value></prop></item>
</oor:items>
"""

STARTS = 2  # the first start of a fresh profile, and one more

# The program's fonts configuration, as installed beside its helpers.
SERVER_FONTS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "qt",
                                             "servers", "server-fonts.conf"))
# The system's own: LibreOffice as it is without the program.
SYSTEM_FONTS = "/etc/fonts/fonts.conf"


def soffice():
    path = shutil.which("soffice")
    if path is None:
        raise RuntimeError("soffice is not installed (Debian package libreoffice-impress; scripts/test installs it)")
    return path


def profile_argument(folder):
    """The option that points LibreOffice at the private profile in folder,
    made with the tip of the day switched off when it does not exist yet."""
    user = os.path.join(folder, "user")
    settings = os.path.join(user, "registrymodifications.xcu")
    if not os.path.exists(settings):
        os.makedirs(user, exist_ok=True)
        with open(settings, "w", encoding="utf-8") as f:
            f.write(PROFILE_SETTINGS)
    return "-env:UserInstallation=file://" + urllib.parse.quote(os.path.abspath(folder))


def stop(process):
    """Ends a LibreOffice started by start() with everything it started."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    process.wait()


def with_fonts(env=None, fonts=SERVER_FONTS):
    """env (by default this process's) with the fontconfig configuration fonts."""
    return dict(os.environ if env is None else env, FONTCONFIG_FILE=fonts)


def start(arguments, profile, log, env=None, fonts=SERVER_FONTS):
    """Starts soffice in a process group of its own, its output into the
    open file log, with the fonts configuration fonts."""
    return subprocess.Popen([soffice(), profile_argument(profile), *arguments], stdout=log, stderr=subprocess.STDOUT,
                            stdin=subprocess.DEVNULL, env=with_fonts(env, fonts), start_new_session=True)


def convert(document, to, outdir, profile, timeout=180, fonts=SERVER_FONTS):
    """Converts document into outdir by the filter of the extension `to`;
    returns the converted file's path or raises with LibreOffice's output."""
    target = os.path.join(outdir, os.path.splitext(os.path.basename(document))[0] + "." + to)
    log_path = os.path.join(outdir, "soffice-convert.log")
    for _ in range(STARTS):
        with open(log_path, "wb") as log:
            process = start(["--headless", "--convert-to", to, "--outdir", outdir, document], profile, log,
                            fonts=fonts)
            try:
                process.wait(timeout=timeout)
            finally:
                stop(process)
        if process.returncode == 0 and os.path.exists(target):
            return target
    with open(log_path, encoding="utf-8", errors="replace") as log:
        raise RuntimeError(f"LibreOffice did not convert {document} to {to} (exit {process.returncode}):\n{log.read()}")


def default_profile(home):
    """The profile folder LibreOffice takes for a user with this home
    folder when it is given none."""
    return os.path.join(home, ".config", "libreoffice", "4")


def connect(pipe, process, timeout):
    """The component context of the LibreOffice listening on the UNO pipe,
    or None when the process (if one is given) ended before the pipe
    answered."""
    import uno  # python3-uno: needed only where a test drives LibreOffice
    from com.sun.star.connection import NoConnectException

    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process is not None and process.poll() is not None:
            return None
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            time.sleep(0.1)
    raise RuntimeError(f"LibreOffice did not open its UNO pipe {pipe} within {timeout} s")


def start_connected(arguments, profile, log, pipe, env=None, timeout=60):
    """Starts soffice with a UNO pipe; returns the process and the component
    context once the pipe answers."""
    for _ in range(STARTS):
        process = start([*arguments, f"--accept=pipe,name={pipe};urp;"], profile, log, env)
        try:
            context = connect(pipe, process, timeout)
        except BaseException:
            stop(process)
            raise
        if context is not None:
            return process, context
        stop(process)
    raise RuntimeError(f"LibreOffice ended before its UNO pipe answered, {STARTS} times (exit {process.returncode})")


def attach(profile, log, pipe, env=None, timeout=60):
    """Opens a UNO pipe in the LibreOffice running on the profile: a second
    soffice hands its arguments to the running one and ends. Returns that
    process (to be stopped like any other: it stays when no LibreOffice ran
    on the profile) and the component context once the pipe answers."""
    process = start([f"--accept=pipe,name={pipe};urp;"], profile, log, env)
    try:
        context = connect(pipe, None, timeout)
    except BaseException:
        stop(process)
        raise
    return process, context


def export_pages(document, numbers, width, outdir, profile, timeout=120):
    """Draws the slides numbered from 1 in `numbers` of the presentation
    into PNG files `width` pixels wide, by LibreOffice's graphic export of a
    page, which draws hidden slides as well; returns their paths."""
    import uno
    from com.sun.star.beans import PropertyValue

    def properties(**values):
        return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())

    pipe = f"fg-pages-{os.getpid()}"
    os.makedirs(profile, exist_ok=True)
    log_path = os.path.join(profile, "soffice-pages.log")
    with open(log_path, "wb") as log:
        process, context = start_connected(["--headless", "--norestore"], profile, log, pipe, timeout=timeout)
        try:
            manager = context.ServiceManager
            desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
            url = uno.systemPathToFileUrl(os.path.abspath(document))
            loaded = desktop.loadComponentFromURL(url, "_blank", 0, properties(Hidden=True, ReadOnly=True))
            if loaded is None:
                raise RuntimeError(f"LibreOffice did not open {document}")
            pages = loaded.getDrawPages()
            size = pages.getByIndex(0).Width, pages.getByIndex(0).Height
            height = round(width * size[1] / size[0])
            written = []
            for number in numbers:
                if not 1 <= number <= pages.getCount():
                    raise RuntimeError(f"{document} has no slide {number}")
                exporter = manager.createInstanceWithContext("com.sun.star.drawing.GraphicExportFilter", context)
                exporter.setSourceDocument(pages.getByIndex(number - 1))
                target = os.path.join(outdir, f"slide-{number:02d}.png")
                size_data = uno.Any("[]com.sun.star.beans.PropertyValue",
                                    properties(PixelWidth=width, PixelHeight=height))
                exporter.filter(properties(URL=uno.systemPathToFileUrl(os.path.abspath(target)), MediaType="image/png",
                                           FilterData=size_data))
                written.append(target)
            loaded.close(True)
            return written
        finally:
            stop(process)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    conversion = commands.add_parser("convert", help="convert a document with a private profile")
    conversion.add_argument("--to", required=True, help="the target's extension, e.g. pdf or fodp")
    conversion.add_argument("--outdir", required=True)
    conversion.add_argument("--profile", required=True, help="the private profile's folder")
    conversion.add_argument("document")
    drawing = commands.add_parser("pages", help="draw slides of a presentation into PNG files")
    drawing.add_argument("--pages", required=True, help="slide numbers from 1, separated by commas")
    drawing.add_argument("--width", type=int, default=1280, help="the pictures' width in pixels")
    drawing.add_argument("--outdir", required=True)
    drawing.add_argument("--profile", required=True, help="the private profile's folder")
    drawing.add_argument("document")
    options = parser.parse_args()
    try:
        if options.command == "convert":
            print(convert(options.document, options.to, options.outdir, options.profile))
        else:
            numbers = [int(number) for number in options.pages.split(",")]
            print("\n".join(export_pages(options.document, numbers, options.width, options.outdir, options.profile)))
    except RuntimeError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
