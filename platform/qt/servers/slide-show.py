#!/usr/bin/python3
"""Plays a presentation as a slide show in LibreOffice Impress.

Usage: slide-show SOFFICE DOCUMENT

`soffice --show DOCUMENT` leaves the hidden slides out of the show's slide
list: a hidden slide that a link shows then advances (by its timing, a key
or a click) back to the slide the link was on, not to the slide after it.
The presentations rely on hidden slides advancing to the next slide, so the
document is opened in Impress and its show started through the document's
own presentation (UNO), which keeps every slide in the list: from a shown
slide advancing skips hidden slides, from a hidden slide it shows the next.
Such a show takes the back key and End to hidden slides too; a guard sends
those on to a shown slide before the hidden one is drawn.

The show plays on until it ends; then the document is closed (unless it
was changed meanwhile), and LibreOffice too when this started it and
nothing else is open in it. The process lives as long as the show, so the
program keeps the document where it is.
Without python3-uno, or when LibreOffice does not answer on the UNO pipe,
the show is started with `--show` instead.
"""

import os
import subprocess
import sys
import time

CONNECT_SECONDS = 60  # a first start sets a profile up and may take a while
HANDED_ON_SECONDS = 10
POLL_SECONDS = 0.2


def show_directly(soffice, document):
    os.execv(soffice, [soffice, "--show", document])


def connect(uno, pipe, process, deadline):
    """The component context of the LibreOffice on the pipe, or None. Once
    the started soffice has ended (having handed its arguments to a running
    LibreOffice, or failed) the pipe gets a short while more."""
    from com.sun.star.connection import NoConnectException

    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    while time.monotonic() < deadline:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if process.poll() is not None:
                deadline = min(deadline, time.monotonic() + HANDED_ON_SECONDS)
            time.sleep(POLL_SECONDS)
    return None


def opened_document(desktop, url, deadline):
    """The presentation document loaded from url, once it is there."""
    while time.monotonic() < deadline:
        components = desktop.getComponents().createEnumeration()
        while components.hasMoreElements():
            component = components.nextElement()
            if component.supportsService("com.sun.star.presentation.PresentationDocument") and \
                    component.getURL() == url:
                return component
        time.sleep(POLL_SECONDS)
    return None


def hidden_slide_guard(presentation_document, controller):
    """A listener to the show that lets a hidden slide come up only by a
    link on the slide before it, or by advancing from the hidden slide just
    before it. Any other way to a hidden slide (the back key, End, a typed
    slide number) goes on to the nearest shown slide in the same direction,
    or else in the other."""
    import unohelper
    from com.sun.star.presentation import XSlideShowListener

    pages = presentation_document.getDrawPages()

    class Guard(unohelper.Base, XSlideShowListener):
        def __init__(self):
            self.count = pages.getCount()
            self.shown = {}    # by slide index
            self.targets = {}  # the page names the links of a slide lead to, by slide index
            self.current = controller.getCurrentSlideIndex()

        def is_shown(self, index):
            if index not in self.shown:
                self.shown[index] = pages.getByIndex(index).Visible
            return self.shown[index]

        def link_targets(self, index):
            if index not in self.targets:
                self.targets[index] = set()
                shapes = [pages.getByIndex(index)]
                while shapes:
                    group = shapes.pop()
                    for i in range(group.getCount()):
                        shape = group.getByIndex(i)
                        if shape.getShapeType() == "com.sun.star.drawing.GroupShape":
                            shapes.append(shape)
                        elif shape.getPropertySetInfo().hasPropertyByName("OnClick") and \
                                shape.OnClick.value == "BOOKMARK":
                            self.targets[index].add(shape.Bookmark.lstrip("#"))
            return self.targets[index]

        def allowed(self, before, index):
            if index == before or self.is_shown(index) or not 0 <= before < self.count:
                return True
            return (index == before + 1 and not self.is_shown(before)) or \
                pages.getByIndex(index).getName() in self.link_targets(before)

        def slideTransitionStarted(self):  # noqa: N802 - the interface's names
            index = controller.getCurrentSlideIndex()
            if not 0 <= index < self.count:
                return
            before, self.current = self.current, index
            if self.allowed(before, index):
                return
            forward = list(range(index + 1, self.count))
            backward = list(range(index - 1, -1, -1))
            for candidate in (backward + forward if index < before else forward + backward):
                if self.is_shown(candidate):
                    # Within the notification: the hidden slide is not drawn.
                    controller.gotoSlideIndex(candidate)
                    return

        def slideTransitionEnded(self):  # noqa: N802
            pass

        def slideAnimationsEnded(self):  # noqa: N802
            pass

        def slideEnded(self, reverse):  # noqa: N802
            pass

        def hyperLinkClicked(self, hyperlink):  # noqa: N802
            pass

        def paused(self):
            pass

        def resumed(self):
            pass

        def beginEvent(self, node):  # noqa: N802
            pass

        def endEvent(self, node):  # noqa: N802
            pass

        def repeat(self, node):
            pass

        def disposing(self, event):
            pass

    return Guard()


def wait_while(condition, deadline=None):
    while condition() and (deadline is None or time.monotonic() < deadline):
        time.sleep(POLL_SECONDS)


def play(uno, soffice, document):
    """Plays the show; returns False when LibreOffice could not be driven."""
    pipe = f"frostgleam-show-{os.getpid()}-{time.time_ns()}"
    # A LibreOffice already running for this user takes the document and
    # opens the pipe itself; this process then ends at once.
    process = subprocess.Popen([soffice, f"--accept=pipe,name={pipe};urp;", document], stdin=subprocess.DEVNULL)
    deadline = time.monotonic() + CONNECT_SECONDS
    context = connect(uno, pipe, process, deadline)
    if context is None:
        return False
    desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    presentation_document = opened_document(desktop, uno.systemPathToFileUrl(os.path.abspath(document)), deadline)
    if presentation_document is None:
        return False
    presentation = presentation_document.getPresentation()
    presentation.start()
    wait_while(lambda: not presentation.isRunning() or presentation.getController() is None, deadline)
    if presentation.isRunning():
        controller = presentation.getController()
        controller.addSlideShowListener(hidden_slide_guard(presentation_document, controller))
    wait_while(presentation.isRunning)
    # Left open when it was changed meanwhile: "Edit" opens the same document.
    if not presentation_document.isModified():
        presentation_document.close(True)
    if process.poll() is None and not desktop.getComponents().createEnumeration().hasMoreElements():
        desktop.terminate()
    process.wait()
    return True


def main():
    if len(sys.argv) != 3:
        print(__doc__.splitlines()[2], file=sys.stderr)
        return 2
    soffice, document = sys.argv[1:]
    try:
        import uno
        from com.sun.star.lang import DisposedException
    except ImportError:
        show_directly(soffice, document)
    try:
        if play(uno, soffice, document):
            return 0
    except DisposedException:
        return 0  # LibreOffice was closed while the show ran
    show_directly(soffice, document)


if __name__ == "__main__":
    sys.exit(main())
