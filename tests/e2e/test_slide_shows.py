"""The two stored presentations played in LibreOffice's own slide show, as
the program hands them over: the compound file of the stored object in a
private folder, given to the program's slide-show helper with soffice. Each document is played along paths
of clicks, keys and waits; after every step the slide on view must be the
one that the document's rules of play lead to. A document's paths are chosen
by its number of slides, so the paths grow with the documents."""

import os
import shutil
import struct
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop  # noqa: E402
from slide_show import END_PAGE, ENDED, Beside, Click, Key, LinkTo, SlideShow, Text, Wait  # noqa: E402

ASSETS = os.environ["FG_ASSETS_DIR"]
SHOTS = os.environ.get("FG_SCREENSHOTS", tempfile.gettempdir())
HEADER_LENGTH = 24

# A one-slide document with no timing and no click action: a title slide.
ONE_SLIDE = [
    ("the show opens on slide 1 and stays there", [(Wait(1000), 1)]),
    ("an advance key leads past the last slide to the end page, a back key to the slide again",
     [(Key("space"), END_PAGE), (Key("Left"), 1)]),
    ("a click where no shape has an action advances; on the end page an advance key ends the show",
     [(Click(Beside()), END_PAGE), (Key("space"), ENDED)]),
]

# The listening test, by the slide positions of its order of slides: 1 the
# title page's preview, 2 the title page, 3 a catcher page, 4-11 the menu's
# frames, 16 the assignment's preview, 17-36 its frames; from 38 the main
# series in blocks of question, time-out, correct and catcher page, question
# 30 in three variants (38, 42, 46), then 29 (50); from 166 the main series'
# wrong and analysis pages with a catcher page, in the same order; 573 and
# 576 the penalty questions 31 and 32.
#
# Most steps here advance from hidden slides, by a timing, a key or a click:
# the slide after a hidden one comes up, hidden or not. `soffice --show`
# would show the slide the link was on instead; the helper's show does not.
TO_QUESTION_30 = [
    (Wait(1000), 2),                        # the preview gives way to the title page
    (Click(Text("Hit here and")), 4),       # its forward button: the menu's first frame
    (Click(Text("Doing the test")), 16),    # the assignment's preview
    (Wait(1000), 17),                       # the assignment's first frame
    (Click(Text("Hit again,")), 38),        # its forward button: the first variant of question 30
]
LISTENING_TEST = [
    ("the title page, the menu, and the menu's frames on their timing",
     [(Wait(1000), 2), (Click(Text("Hit here and")), 4), (Wait(3000), 5)]),
    ("a click beside the title page's buttons shows a catcher page, and a click there slide 1",
     [(Wait(1000), 2), (Click(Beside()), 3), (Click(Beside()), 1)]),
    ("a right answer shows its correct page, whose forward button shows the next question",
     TO_QUESTION_30 + [(Click(LinkTo(40)), 40), (Click(LinkTo(50)), 50)]),
    ("a wrong answer shows the wrong page, which holds; its button the analysis page; "
     "\"Штраф\" the penalty question two numbers higher (32)",
     TO_QUESTION_30 + [(Click(LinkTo(166)), 166), (Click(Beside()), 166), (Click(LinkTo(167)), 167),
                       (Click(Text("Штраф")), 576)]),
    ("a question left alone shows its time-out page after 60 s; \"Back\" the question again; "
     "an advance key the time-out page at once",
     TO_QUESTION_30 + [(Wait(60000), 39), (Click(Text("Back")), 38), (Key("space"), 39)]),
]

# The seasonal wishes: 1 the title, 2 the menu, 3 the introduction, 4-15
# the wish slides, 16-28 the photo slides, 29 the end slide (the last of
# the normal sequence), 30 the sound-folder advert.
TO_INTRODUCTION = [(Wait(1000), 2), (Click(Text("Frostgleam")), 3)]
SEASONAL_WISHES = [
    ("the title moves on at a click; a click beside the menu's buttons shows slide 1, and 1 s later the menu",
     [(Click(Beside()), 2), (Click(Beside()), 1), (Wait(1000), 2)]),
    ("the introduction's translation button shows the first wish; its back button the introduction",
     TO_INTRODUCTION + [(Click(Text("Translation of the stuff")), 4), (Click(LinkTo(3)), 3)]),
    ("the first wish moves on after 11 s; the next wish's forward button shows the one after",
     TO_INTRODUCTION + [(Click(Text("Translation of the stuff")), 4), (Wait(11000), 5), (Click(LinkTo(6)), 6)]),
    ("the proceed button shows the first photo slide, its translation button the first wish, "
     "the wish's home button slide 1",
     TO_INTRODUCTION + [(Click(Text("Proceed")), 16), (Click(LinkTo(4)), 4), (Click(LinkTo(1)), 1)]),
    ("the menu's sound-folder button shows the advert, which a click beside its buttons keeps; "
     "its return button shows slide 1",
     [(Wait(1000), 2), (Click(LinkTo(30)), 30), (Click(Beside()), 30), (Click(Text("Thank you for using")), 1)]),
    ("the last slide of the sequence is the end slide, which a click beside its home button keeps; "
     "the home button shows slide 1",
     [(Key("End"), 29), (Click(Beside()), 29), (Click(LinkTo(1)), 1)]),
]

# Paths by document and by its number of slides.
PATHS = {
    "listening-test.obj": {1: ONE_SLIDE, 582: LISTENING_TEST},
    "seasonal-wishes.obj": {1: ONE_SLIDE, 30: SEASONAL_WISHES},
}


def compound_file(stored_object):
    """The compound file of a stored object: what the program hands the server."""
    with open(stored_object, "rb") as f:
        data = f.read()
    header_length, length = struct.unpack_from("<HI", data)
    assert header_length == HEADER_LENGTH and len(data) == HEADER_LENGTH + length, stored_object
    return data[HEADER_LENGTH:]


class SlideShows(unittest.TestCase):
    def play_document(self, name):
        started = time.monotonic()
        work = tempfile.mkdtemp(prefix="fg-e2e-show-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        document = os.path.join(work, "presentation-1.ppt")
        with open(document, "wb") as f:
            f.write(compound_file(os.path.join(ASSETS, "greeting", name)))
        with Desktop(None) as desktop, \
                SlideShow(desktop, document, work, f"fg-show-{os.getpid()}-{name}") as show:
            opened = time.monotonic() - started
            count = show.slide_count()
            self.assertIn(count, PATHS[name], f"{name} has {count} slides: no paths are written for it")
            self.assertEqual(show.first, 1, "the show did not open on slide 1")
            self.assertTrue(show.wait_until(show.painted, 10), "the slide show's window stays blank")
            desktop.screenshot(os.path.join(SHOTS, f"slide-show-{os.path.splitext(name)[0]}.png"))
            print(f"\n{name}: {count} slide(s), show on view after {opened:.1f} s", file=sys.stderr)
            for title, steps in PATHS[name][count]:
                with self.subTest(path=title):  # a path that goes astray does not hide the others
                    path_started = time.monotonic()
                    trace, ok = show.play(steps)
                    print(f"  {title}: {' '.join(trace)} ({time.monotonic() - path_started:.1f} s in all)",
                          file=sys.stderr)
                    self.assertTrue(ok, f"{name}, path '{title}': {' '.join(trace)}")
        print(f"  {name}: {time.monotonic() - started:.1f} s in all", file=sys.stderr)

    def test_listening_test_plays_by_its_rules(self):
        self.play_document("listening-test.obj")

    def test_seasonal_wishes_play_by_their_rules(self):
        self.play_document("seasonal-wishes.obj")


if __name__ == "__main__":
    unittest.main(verbosity=2)
