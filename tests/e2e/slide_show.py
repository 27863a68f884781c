"""A LibreOffice slide show on a private X display, played as a user plays
it: xdotool clicks at points of the slide and presses keys, time passes, and
LibreOffice's slide-show controller tells which slide is on view after each
step. Points are found on the slide on view through the document's own
shapes: their places, texts and click actions."""

import os
import subprocess
import sys
import time
from collections import Counter

from Xlib import X, error as xerror

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import libreoffice  # noqa: E402

SLIDE_WIDTH, SLIDE_HEIGHT = 5760, 4320  # master units of 1/576 inch: 10 x 7.5 in

END_PAGE = "end page"  # LibreOffice's black page after the last slide
ENDED = "ended"        # the show has ended: no slide, no show window

REACTION = 1.5  # seconds a click or key gets to change the slide
GRACE = 2.0     # seconds a slide timing may run late
EARLY = 0.3     # seconds a slide timing may seem early: the previous slide is seen a poll late
SETTLE = 0.3    # seconds a slide is on view before a click or key: the controller names it before it takes input
POLL = 0.05


# What is on a slide, in master units.

class Shape:
    def __init__(self, left, top, width, height, text, target):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.text = text
        self.target = target  # the slide number its click leads to, or None

    def centre(self):
        return self.left + self.width / 2, self.top + self.height / 2

    def covers(self, x, y):
        return self.left <= x <= self.left + self.width and self.top <= y <= self.top + self.height

    def is_click_area(self):
        """A rectangle over (nearly) the whole slide: what a click beside the buttons hits."""
        return self.width * self.height >= 0.9 * SLIDE_WIDTH * SLIDE_HEIGHT


class Slide:
    """The shapes of the draw page on view, groups opened."""

    def __init__(self, page, number, numbers):
        """numbers: the slide numbers of the document's pages by name."""
        self.number = number
        self.scale = (SLIDE_WIDTH / page.Width, SLIDE_HEIGHT / page.Height)
        self.shapes = []
        self._collect(page, numbers)

    def _collect(self, shapes, numbers):
        for i in range(shapes.getCount()):
            shape = shapes.getByIndex(i)
            if shape.getShapeType() == "com.sun.star.drawing.GroupShape":
                self._collect(shape, numbers)
                continue
            position, size = shape.getPosition(), shape.getSize()
            text = " ".join(shape.getString().split()) if hasattr(shape, "getString") else ""
            self.shapes.append(Shape(position.X * self.scale[0], position.Y * self.scale[1],
                                     size.Width * self.scale[0], size.Height * self.scale[1],
                                     text, self._target(shape, numbers)))

    def _target(self, shape, numbers):
        info = shape.getPropertySetInfo()
        if not info.hasPropertyByName("OnClick"):
            return None
        action = shape.getPropertyValue("OnClick").value
        if action == "BOOKMARK":
            return numbers.get(shape.getPropertyValue("Bookmark").lstrip("#"))
        return {"FIRSTPAGE": 1, "NEXTPAGE": self.number + 1, "PREVPAGE": self.number - 1}.get(action)


# Where to click: each finds its point on the slide on view.

class Text:
    """The shape whose text holds these words."""

    def __init__(self, words):
        self.words = words

    def locate(self, slide):
        for shape in slide.shapes:
            if self.words in shape.text:
                return shape.centre()
        raise AssertionError(f"slide {slide.number} has no shape with the text '{self.words}'")

    def __str__(self):
        return f"'{self.words}'"


class LinkTo:
    """The shape whose click action leads to this slide."""

    def __init__(self, number):
        self.number = number

    def locate(self, slide):
        for shape in reversed(slide.shapes):  # the topmost first
            if shape.target == self.number and not shape.is_click_area():
                return shape.centre()
        raise AssertionError(f"slide {slide.number} has no shape that leads to slide {self.number}")

    def __str__(self):
        return f"the link to slide {self.number}"


class Beside:
    """A point that no shape but a click area over the whole slide covers."""

    def locate(self, slide):
        for row in range(1, 20):
            for column in range(1, 20):
                x, y = SLIDE_WIDTH * column / 20, SLIDE_HEIGHT * (20 - row) / 20
                if not any(shape.covers(x, y) for shape in slide.shapes if not shape.is_click_area()):
                    return x, y
        raise AssertionError(f"slide {slide.number} has no free point beside its shapes")

    def __str__(self):
        return "beside the shapes"


# What a step does.

class Click:
    def __init__(self, where):
        self.where = where

    def perform(self, show):
        show.click(*self.where.locate(show.slide()))

    def __str__(self):
        return f"click {self.where}"


class Key:
    def __init__(self, name):
        self.name = name

    def perform(self, show):
        show.desktop.xdotool("key", self.name)

    def __str__(self):
        return f"key {self.name}"


class Wait:
    def __init__(self, ms):
        self.ms = ms

    def perform(self, show):
        pass

    def __str__(self):
        return f"wait {self.ms} ms"


class SlideShow:
    """The show as the program starts it: its slide-show helper given
    soffice and the document, on the desktop's display, LibreOffice's
    profile a private one in the desktop's home folder. Once the show's
    window is up a UNO pipe is opened in that LibreOffice to follow the show.
    Everything started is ended on leaving."""

    def __init__(self, desktop, document, work, pipe):
        self.desktop = desktop
        self.document_path = document
        self.work = work
        self.pipe = pipe
        self.process = None
        self.attached = None
        self.at_end_page = False

    def __enter__(self):
        self.log = open(os.path.join(self.work, "soffice.log"), "wb")
        try:
            profile = libreoffice.default_profile(self.desktop.home)
            libreoffice.profile_argument(profile)  # made with the tip of the day off
            helpers = os.environ["FG_HELPER_FOLDER"]
            # The helper with the fonts configuration beside it, as the program starts it.
            env = libreoffice.with_fonts(self.desktop.env, os.path.join(helpers, "server-fonts.conf"))
            self.process = subprocess.Popen([os.path.join(helpers, "slide-show"), libreoffice.soffice(),
                                             self.document_path], env=env,
                                            stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                            start_new_session=True)
            # Attached as soon as LibreOffice has a window (it runs then),
            # not later: the first slide may move on by its timing.
            self._wait_for_windows(self.windows, "LibreOffice window", 60)
            self.attached, context = libreoffice.attach(profile, self.log, self.pipe, self.desktop.env)
            self.document, self.controller, first = self._running_show(context)
            pages = self.document.getDrawPages()
            self.numbers = {pages.getByIndex(i).getName(): i + 1 for i in range(pages.getCount())}
            self.first = self.numbers[first]
            self.window = self._wait_for_windows(self.show_windows, "slide-show window", 30)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for process in (self.attached, self.process):
            if process:
                libreoffice.stop(process)
        self.log.close()

    def _running_show(self, context, timeout=60):
        desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"the slide show ended ({self.process.returncode}) before it ran:\n"
                                     f"{self.output()}")
            components = desktop.getComponents().createEnumeration()
            while components.hasMoreElements():
                document = components.nextElement()
                if document.supportsService("com.sun.star.presentation.PresentationDocument"):
                    controller = document.getPresentation().getController()
                    if controller is not None and controller.isRunning():
                        # The first slide on view, read at once: a timing may soon move on.
                        return document, controller, controller.getCurrentSlide().getName()
            time.sleep(POLL)
        raise AssertionError(f"no slide show running within {timeout} s:\n{self.output()}")

    def windows(self):
        """LibreOffice's visible windows."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^Soffice$"], env=self.desktop.env,
                               capture_output=True, text=True).stdout.split()
        return [int(w) for w in found]

    def show_windows(self):
        """LibreOffice's visible windows that fill the screen: the show's
        (the document's own window stays smaller)."""
        screen = self.desktop.xlib.screen()
        return [w for w in self.windows()
                if self.desktop.geometry(w)[2:] == (screen.width_in_pixels, screen.height_in_pixels)]

    def _wait_for_windows(self, windows, what, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = windows()
            if found:
                return found[0]
            if self.process.poll() is not None:
                raise AssertionError(f"the slide show ended ({self.process.returncode}) before its {what} showed:\n"
                                     f"{self.output()}")
            time.sleep(POLL)
        raise AssertionError(f"no {what} within {timeout} s:\n{self.output()}")

    def output(self):
        self.log.flush()
        with open(os.path.join(self.work, "soffice.log"), encoding="utf-8", errors="replace") as f:
            return f.read()

    def slide_count(self):
        return len(self.numbers)

    def current(self):
        """The number of the slide on view, from 1, or ENDED: its page found
        among the document's (the controller's index counts the show's own
        slide list, which need not be the document's)."""
        try:
            page = self.controller.getCurrentSlide() if self.controller.isRunning() else None
        except Exception:  # the UNO bridge goes if LibreOffice ends
            if self.wait_until(lambda: self.process.poll() is not None, 5):
                return ENDED
            raise
        return self.numbers[page.getName()] if page is not None else ENDED

    def slide(self):
        return Slide(self.controller.getCurrentSlide(), self.current(), self.numbers)

    def click(self, x, y):
        """A click at a point of the slide, which the show draws as large as
        its window allows, centred."""
        left, top, width, height = self.desktop.geometry(self.window)
        scale = min(width / SLIDE_WIDTH, height / SLIDE_HEIGHT)
        screen_x = left + (width - SLIDE_WIDTH * scale) / 2 + x * scale
        screen_y = top + (height - SLIDE_HEIGHT * scale) / 2 + y * scale
        # No --sync: it waits for a motion that never comes when the pointer is there already.
        self.desktop.xdotool("mousemove", str(round(screen_x)), str(round(screen_y)), "click", "1")

    def colours(self):
        """How often each colour occurs in the show window, every fourth
        pixel of every fourth row."""
        try:
            _, _, width, height = self.desktop.geometry(self.window)
            node = self.desktop.xlib.create_resource_object("window", self.window)
            data = node.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
        except (xerror.BadDrawable, xerror.BadWindow, xerror.BadMatch):
            return Counter()  # the window has gone with the show
        stride = len(data) // height
        return Counter(data[row * stride + column * 4:row * stride + column * 4 + 3]
                       for row in range(0, height, 4) for column in range(0, width, 4))

    def painted(self):
        """Anything but one flat colour: a slide, not a blank window."""
        colours = self.colours()
        return bool(colours) and colours.most_common(1)[0][1] < 0.99 * colours.total()

    def shows_end_page(self):
        colours = self.colours()
        return bool(colours) and colours[b"\0\0\0"] >= 0.97 * colours.total()

    def wait_until(self, condition, timeout):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                return False
            time.sleep(POLL)
        return True

    def step(self, action, expected):
        """Performs the action; returns what followed it: the number of the
        first slide that came up after it (or of the same slide when none
        did), END_PAGE or ENDED, as the expectation asks."""
        before = self.current()
        started = time.monotonic()
        action.perform(self)
        if expected == ENDED:
            if self.wait_until(lambda: self.current() == ENDED and not self.show_windows(), REACTION):
                return ENDED
            return self.current()
        if expected == END_PAGE:
            # The end page keeps the last slide's number: only its look tells.
            self.at_end_page = self.wait_until(self.shows_end_page, REACTION) and self.current() == before
            return END_PAGE if self.at_end_page else self.current()
        if self.at_end_page:
            self.at_end_page = not self.wait_until(lambda: not self.shows_end_page(), REACTION)
            if self.at_end_page:
                return END_PAGE
        horizon = action.ms / 1000 + GRACE if isinstance(action, Wait) else REACTION
        seen = [before]
        if not self.wait_until(lambda: seen.append(self.current()) or seen[-1] != before, horizon):
            return before
        elapsed = time.monotonic() - started
        if isinstance(action, Wait) and elapsed < action.ms / 1000 - EARLY:
            return f"{seen[-1]} after only {elapsed:.1f} s"
        return seen[-1]

    def play(self, steps):
        """Plays a path from slide 1; returns its trace and whether every
        step went as expected. A path never starts on the end page: the
        controller's jump from there shows slide 1, but the show still
        ends at the next advance."""
        assert not self.at_end_page, "the path before ended on the end page"
        self.controller.gotoSlideIndex(0)
        at_start = self.wait_until(lambda: self.current() == 1, REACTION)
        trace = ["1" if at_start else f"{self.current()} (not slide 1)"]
        if not at_start:
            return trace, False
        came_up = time.monotonic()
        for action, expected in steps:
            if not isinstance(action, Wait):
                time.sleep(max(0.0, came_up + SETTLE - time.monotonic()))
            started = time.monotonic()
            before = self.current()
            seen = self.step(action, expected)
            if seen != before:
                came_up = time.monotonic()
            trace.append(f"--{action} ({time.monotonic() - started:.1f} s)--> {seen}")
            if seen != expected:
                trace.append(f"(expected {expected})")
                return trace, False
        return trace, True
