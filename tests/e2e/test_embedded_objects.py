"""The real program under Xvfb: double-clicks on the presentation boxes and
on the loudspeaker hand the stored objects to stand-in servers found on
PATH, or to a stand-in for the program's slide-show helper (its helper
folder is the stand-ins' own); a presentation program gets the fonts
configuration of the helper folder, a player does not; with no server a
message shows and the program goes on. A player's
copy goes when the program ends; a presentation's copy stays while its
server may still read it, and a later start removes it once none does."""

import os
import shutil
import signal
import sys
import tempfile
import time
import unittest

import olefile

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop  # noqa: E402

PROGRAM = os.environ["FG_PROGRAM"]
ASSETS = os.environ["FG_ASSETS_DIR"]
SOURCE = os.environ["FG_SOURCE_DIR"]
GO_BUTTON = (40 + 248, 272 + 36)
UPPER_BOX, LOWER_BOX = (40 + 60, 88 + 20), (40 + 60, 208 + 20)
LOUDSPEAKER = (112 + 16, 392 + 16)
QUIT_GREETING, QUIT_WRONG_CODE = (40 + 356, 432 + 36), (112 + 280, 424 + 52)

UNSET = "(unset)"  # what a stand-in records for a variable it did not get

# A stand-in server: records its arguments, its fonts configuration and a
# copy of the file it was given.
STAND_IN = """#!/bin/sh
out="{results}"
n=$$
printf '%s\\n' "$@" > "$out/args-$n.tmp"
printf '%s' "${{FONTCONFIG_FILE-{unset}}}" > "$out/fonts-$n"
for last; do :; done
/bin/cp "$last" "$out/file-$n"
/bin/mv "$out/args-$n.tmp" "$out/args-$n"
"""

# A presentation program that takes its time: it reads its file only after
# {delay} seconds, reports what it read, and goes on showing it.
SLOW_STAND_IN = """#!/bin/sh
out="{results}"
n=$$
echo $n >> "$out/starts"
for last; do :; done
/bin/sleep {delay}
/bin/cp "$last" "$out/read-$n.tmp"
/bin/mv "$out/read-$n.tmp" "$out/read-$n"
exec /bin/sleep 60
"""


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Servers(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="fg-e2e-servers-")
        self.bin = os.path.join(self.work, "bin")
        self.results = os.path.join(self.work, "results")
        # The per-user runtime folder is preferred to the temporary folder.
        self.tmp = os.path.join(self.work, "runtime")
        self.spare = os.path.join(self.work, "tmp")
        for folder in (self.bin, self.results, self.tmp, self.spare):
            os.mkdir(folder, 0o700)

    def tearDown(self):
        # Stand-ins that still show are stopped, with what they started:
        # nothing is left running.
        for pid in self.starts():
            try:
                group = os.getpgid(int(pid))  # a session of the stand-in's own
                if group != os.getpgrp():
                    os.killpg(group, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.work, ignore_errors=True)

    def stand_in(self, name, script=STAND_IN, **values):
        path = os.path.join(self.bin, name)
        with open(path, "w") as f:
            f.write(script.format(results=self.results, unset=UNSET, **values))
        os.chmod(path, 0o755)

    def desktop(self):
        return Desktop(PROGRAM, program_env={"PATH": self.bin, "FG_HELPER_FOLDER": self.bin, "XDG_RUNTIME_DIR": self.tmp,
                                             "TMPDIR": self.spare})

    def starts(self):
        path = os.path.join(self.results, "starts")
        return read(path).decode().split() if os.path.exists(path) else []

    def wait_for(self, done, what, timeout=10):
        deadline = time.time() + timeout
        while not done():
            if time.time() > deadline:
                self.fail(f"no {what} within {timeout} s")
            time.sleep(0.05)

    def handed_over(self):
        """The folders left for presentation programs, each with its record and copy."""
        folders = [os.path.join(self.tmp, name) for name in os.listdir(self.tmp)]
        for folder in folders:
            self.assertEqual(sorted(os.listdir(folder)), [".servers", "presentation.ppt"])
        return folders

    def start_and_end(self):
        """A start of the program, ended at once."""
        with self.desktop() as desktop:
            desktop.start()
            desktop.process.terminate()
            self.assertEqual(desktop.wait_for_exit(), 0)

    def start_again_later(self):
        """A start after the hand-over time has passed."""
        for folder in self.handed_over():
            hour_ago = time.time() - 3600
            os.utime(os.path.join(folder, ".servers"), (hour_ago, hour_ago))
        self.start_and_end()

    def show_upper_box(self, desktop, clicks):
        """Clicks on the upper box; returns the greeting screen once a program started."""
        screen = self.open_screen(desktop, "4705862", "Quendrel")
        desktop.click(screen, *UPPER_BOX, repeat=clicks)
        self.wait_for(lambda: self.starts(), "presentation program")
        return screen

    def open_screen(self, desktop, code, caption):
        window = desktop.start()
        desktop.type(code)
        desktop.click(window, *GO_BUTTON)
        return desktop.wait_for_window(caption)

    def wait_for_calls(self, count, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            calls = sorted(name for name in os.listdir(self.results) if name.startswith("args-") and "." not in name)
            if len(calls) >= count:
                return [(read(os.path.join(self.results, c)).decode().splitlines(),
                         read(os.path.join(self.results, c.replace("args", "file"))),
                         read(os.path.join(self.results, c.replace("args", "fonts"))).decode()) for c in calls]
            time.sleep(0.05)
        self.fail(f"expected {count} server calls, got {os.listdir(self.results)}")

    def assert_nothing_left(self):
        self.assertEqual(os.listdir(self.tmp), [], "the program left files in its private folder")
        self.assertEqual(os.listdir(self.spare), [], "the program used the temporary folder")

    def fonts_configuration(self):
        """The fonts configuration in the helper folder; its content does not matter here."""
        path = os.path.join(self.bin, "server-fonts.conf")
        with open(path, "w") as f:
            f.write("<fontconfig/>\n")
        return path

    def test_double_click_on_each_box_shows_its_presentation(self):
        self.stand_in("soffice")
        self.stand_in("slide-show")
        fonts = self.fonts_configuration()
        with self.desktop() as desktop:
            screen = self.open_screen(desktop, "4705862", "Quendrel")
            desktop.click(screen, *UPPER_BOX, repeat=2)
            desktop.click(screen, *LOWER_BOX, repeat=2)
            calls = self.wait_for_calls(2)
            desktop.click(screen, *QUIT_GREETING)
            self.assertEqual(desktop.wait_for_exit(), 0)
        stored = {}
        for name in ("seasonal-wishes.obj", "listening-test.obj"):
            with open(os.path.join(ASSETS, "greeting", name), "rb") as f:
                stored[f.read()[24:]] = name
        handed = set()
        for args, document, fonts_file in calls:
            self.assertEqual(args[0], os.path.join(self.bin, "soffice"))
            self.assertEqual(fonts_file, fonts)
            self.assertEqual(len(args), 2)
            self.assertTrue(olefile.isOleFile(document))
            ole = olefile.OleFileIO(document)
            self.assertEqual(ole.root.clsid, "64818D10-4F9B-11CF-86EA-00AA00B929E8")
            self.assertIn(document, stored)
            handed.add(stored[document])
        self.assertEqual(handed, {"seasonal-wishes.obj", "listening-test.obj"})
        self.assertEqual(len(self.handed_over()), 2)
        self.start_again_later()
        self.assert_nothing_left()

    def test_quitting_while_the_show_loads_leaves_the_program_its_file(self):
        self.stand_in("soffice", SLOW_STAND_IN, delay=2)
        with self.desktop() as desktop:
            screen = self.show_upper_box(desktop, 2)
            desktop.click(screen, *QUIT_GREETING)
            self.assertEqual(desktop.wait_for_exit(), 0)
        (pid,) = self.starts()
        self.assertFalse(os.path.exists(os.path.join(self.results, f"read-{pid}")), "read before the program ended")
        self.wait_for(lambda: os.path.exists(os.path.join(self.results, f"read-{pid}")), "read")
        with open(os.path.join(ASSETS, "greeting", "seasonal-wishes.obj"), "rb") as f:
            self.assertEqual(read(os.path.join(self.results, f"read-{pid}")), f.read()[24:])
        # Still showing: a start now keeps its file.
        (folder,) = self.handed_over()
        self.start_and_end()
        self.assertEqual(self.handed_over(), [folder])

    def test_held_enter_starts_one_program(self):
        """Enter held down repeats; a repetition is no new activation. This
        program hands the file on and ends at once, as a presentation program
        does when one of its own already runs: nothing else holds it back."""
        self.stand_in("soffice")
        with self.desktop() as desktop:
            screen = self.open_screen(desktop, "4705862", "Quendrel")
            # The upper box has the focus when the screen shows.
            desktop.xdotool("keydown", "Return")
            time.sleep(2)
            desktop.xdotool("keyup", "Return")
            self.wait_for_calls(1)
            time.sleep(1)
            self.assertEqual(len(self.wait_for_calls(1)), 1)
            self.assertEqual(len(self.handed_over()), 1)
            desktop.click(screen, *QUIT_GREETING)
            self.assertEqual(desktop.wait_for_exit(), 0)

    def test_double_clicks_while_the_program_starts_make_one_copy(self):
        self.stand_in("soffice", SLOW_STAND_IN, delay=30)
        with self.desktop() as desktop:
            screen = self.show_upper_box(desktop, 40)
            time.sleep(1)
            self.assertEqual(len(self.starts()), 1)
            self.assertEqual(len(self.handed_over()), 1)
            desktop.click(screen, *QUIT_GREETING)
            self.assertEqual(desktop.wait_for_exit(), 0)

    def test_without_a_presentation_program_a_message_shows_and_the_screen_stays_usable(self):
        with self.desktop() as desktop:
            screen = self.open_screen(desktop, "4705862", "Quendrel")
            desktop.click(screen, *UPPER_BOX, repeat=2)
            desktop.wait_for_window("^Frostgleam$")
            desktop.click(screen, *QUIT_GREETING)
            self.assertEqual(desktop.wait_for_exit(), 0)
        self.assert_nothing_left()

    def test_double_click_on_the_loudspeaker_plays_the_recording(self):
        self.stand_in("pw-play")
        self.fonts_configuration()
        with self.desktop() as desktop:
            screen = self.open_screen(desktop, "1", "^    $")
            desktop.click(screen, *LOUDSPEAKER, repeat=2)
            (args, wave, fonts_file), = self.wait_for_calls(1)
            desktop.click(screen, *QUIT_WRONG_CODE)
            self.assertEqual(desktop.wait_for_exit(), 0)
        with open(os.path.join(SOURCE, "assets", "wrong_code_sound", "recording.wav"), "rb") as f:
            self.assertEqual(wave, f.read())
        self.assertEqual(len(args), 1)
        self.assertEqual(fonts_file, os.environ.get("FONTCONFIG_FILE", UNSET))
        self.assert_nothing_left()

    def test_ending_the_program_stops_the_recording_and_removes_its_copy(self):
        """By the quit button and by SIGTERM alike: no player is left."""
        player = os.path.join(self.bin, "pw-play")
        with open(player, "w") as f:
            f.write(f"#!/bin/sh\necho $$ > {self.results}/pid.tmp\n/bin/mv {self.results}/pid.tmp {self.results}/pid\n"
                    "exec /bin/sleep 60\n")
        os.chmod(player, 0o755)
        for how in ("quit button", "SIGTERM"):
            with self.subTest(how=how), self.desktop() as desktop:
                screen = self.open_screen(desktop, "1", "^    $")
                desktop.click(screen, *LOUDSPEAKER, repeat=2)
                pid_file = os.path.join(self.results, "pid")
                deadline = time.time() + 10
                while not os.path.exists(pid_file) and time.time() < deadline:
                    time.sleep(0.05)
                pid = int(read(pid_file))
                os.remove(pid_file)
                self.assertTrue(os.path.exists(f"/proc/{pid}"))
                if how == "SIGTERM":
                    desktop.process.terminate()
                else:
                    desktop.click(screen, *QUIT_WRONG_CODE)
                self.assertEqual(desktop.wait_for_exit(), 0)
                deadline = time.time() + 5
                while os.path.exists(f"/proc/{pid}") and time.time() < deadline:
                    time.sleep(0.05)
                self.assertFalse(os.path.exists(f"/proc/{pid}"), "the player outlived the program")
                self.assert_nothing_left()

    def test_without_a_player_a_message_shows_and_the_quit_button_still_ends_the_program(self):
        with self.desktop() as desktop:
            screen = self.open_screen(desktop, "1", "^    $")
            desktop.click(screen, *LOUDSPEAKER, repeat=2)
            desktop.wait_for_window("^Frostgleam$")
            desktop.click(screen, *QUIT_WRONG_CODE)
            self.assertEqual(desktop.wait_for_exit(), 0)
        self.assert_nothing_left()


if __name__ == "__main__":
    unittest.main(verbosity=2)
