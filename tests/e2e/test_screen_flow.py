"""The real program under Xvfb: the start screen, the code gate, the quit
buttons and the window system's close; with FG_WINDOW_MANAGER set, under
that window manager: title bars, frames and its minimise command."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop  # noqa: E402

PROGRAM = os.environ["FG_PROGRAM"]
SHOTS = os.environ.get("FG_SCREENSHOTS", "/tmp")

WINDOW_MANAGER = os.environ.get("FG_WINDOW_MANAGER")
# Window managers that take a window's Motif functions as its allowed actions
# and draw no button for what is not allowed. Openbox 3.6 keeps its
# minimise and close buttons whatever a window asks.
HONOURS_MOTIF_FUNCTIONS = {"jwm"}
GO_BUTTON = (40 + 248, 272 + 36)

# The Motif hints a screen asks for: functions and decorations both given;
# moving (and resizing a sizable screen), a title bar and a border, nothing else.
MWM_HINTS_FUNCTIONS_AND_DECORATIONS = 0b11
MWM_FUNC_RESIZE, MWM_FUNC_MOVE = 1 << 1, 1 << 2
MWM_DECOR_BORDER, MWM_DECOR_RESIZEH, MWM_DECOR_TITLE = 1 << 1, 1 << 2, 1 << 3

# Each screen: the text that leads to it, its caption, whether it is sizable.
SCREENS = {
    "Form1": (None, "Мы обучаем", False),
    "Form2": ("4705862", "Quendrel", True),
    "Form3": ("x", "^    $", False),
}


def shot(name):
    return os.path.join(SHOTS, f"{name}-{WINDOW_MANAGER}.png" if WINDOW_MANAGER else f"{name}.png")


def open_screen(desktop, name):
    """Starts the program and brings up the screen; its window."""
    window = desktop.start()
    text, caption, _ = SCREENS[name]
    if text is None:
        return window
    desktop.type(text)
    desktop.click(window, *GO_BUTTON)
    return desktop.wait_for_window(caption)


class ScreenFlow(unittest.TestCase):
    def test_start_screen_is_centred_with_focus_in_the_text_box(self):
        with Desktop(PROGRAM) as desktop:
            window = desktop.start()
            _, _, width, height = desktop.geometry(window)
            self.assertEqual((width, height), (794, 568))
            self.assertEqual(desktop.title(window),
                             "Мы обучаем разговорному английскому русских в России и по всему миру !!!")
            self.assert_centred_with_its_frame(desktop, window)
            time.sleep(0.3)
            desktop.screenshot(shot("start-screen"))
            # Typing reaches Text1: the right code then opens the greeting screen.
            desktop.type("4705862")
            desktop.click(window, *GO_BUTTON)
            greeting = desktop.wait_for_window("Quendrel")
            self.assertEqual(desktop.title(greeting), "\"Quendrel\" the Brisk! - лучший курс-самоучитель английского "
                             "для русскоговорящих в России и за рубежом !!!")
            self.assertEqual(desktop.visible_windows("Мы обучаем"), [])
            time.sleep(0.3)
            desktop.screenshot(shot("greeting-screen"))

    def test_wrong_text_opens_the_wrong_code_screen_and_space_quits(self):
        with Desktop(PROGRAM) as desktop:
            window = desktop.start()
            desktop.type("4705863")
            desktop.click(window, *GO_BUTTON)
            wrong = desktop.wait_for_window("^    $")
            self.assertEqual(desktop.visible_windows("Мы обучаем"), [])
            self.assertEqual(desktop.title(wrong), "    ")
            time.sleep(0.3)
            desktop.screenshot(shot("wrong-code-screen"))
            # The quit button has the focus: the space bar ends the program.
            desktop.key("space")
            self.assertEqual(desktop.wait_for_exit(), 0)

    def test_enter_in_the_text_box_presses_nothing(self):
        with Desktop(PROGRAM) as desktop:
            window = desktop.start()
            desktop.type("4705862")
            desktop.key("Return")
            desktop.key("Escape")
            time.sleep(0.5)
            self.assertEqual(desktop.visible_windows("Quendrel"), [])
            self.assertEqual(desktop.visible_windows("Мы обучаем"), [window])

    def test_quit_button_ends_the_program(self):
        with Desktop(PROGRAM) as desktop:
            window = desktop.start()
            desktop.click(window, 552 + 100, 392 + 64)
            self.assertEqual(desktop.wait_for_exit(), 0)

    def test_closing_a_screen_by_the_window_system_ends_the_program(self):
        for text in ("4705862", "x"):
            with self.subTest(text=text), Desktop(PROGRAM) as desktop:
                window = desktop.start()
                desktop.type(text)
                desktop.click(window, *GO_BUTTON)
                shown = desktop.wait_for_window("Quendrel" if text == "4705862" else "^    $")
                desktop.close_by_window_system(shown)
                self.assertEqual(desktop.wait_for_exit(), 0)

    def assert_centred_with_its_frame(self, desktop, window):
        """The window as a whole, client area and frame, stands in the middle of the screen."""
        left, top, width, height = desktop.geometry(window)
        frame_left, frame_right, frame_top, frame_bottom = desktop.frame_extents(window)
        if WINDOW_MANAGER:
            self.assertGreater(frame_top, 0, "the window manager puts a title bar on the window")
        outer = (width + frame_left + frame_right, height + frame_top + frame_bottom)
        self.assertEqual((left - frame_left, top - frame_top),
                         ((Desktop.WIDTH - outer[0]) // 2, (Desktop.HEIGHT - outer[1]) // 2))

    def test_every_screen_asks_for_a_title_bar_and_border_only_and_stands_centred(self):
        for name, (_, _, sizable) in SCREENS.items():
            with self.subTest(screen=name), Desktop(PROGRAM) as desktop:
                window = open_screen(desktop, name)
                self.assertEqual(desktop.motif_hints(window), (
                    MWM_HINTS_FUNCTIONS_AND_DECORATIONS,
                    MWM_FUNC_MOVE | (MWM_FUNC_RESIZE if sizable else 0),
                    MWM_DECOR_TITLE | MWM_DECOR_BORDER | (MWM_DECOR_RESIZEH if sizable else 0)))
                self.assert_centred_with_its_frame(desktop, window)
                if not WINDOW_MANAGER:
                    continue
                actions = desktop.allowed_actions(window)
                if not sizable:
                    self.assertFalse(actions & {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"})
                if WINDOW_MANAGER in HONOURS_MOTIF_FUNCTIONS:
                    self.assertFalse(actions & {"CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"})
                # The title bar as the window manager draws it, for the eye.
                left, top, width, _ = desktop.geometry(window)
                frame_left, frame_right, frame_top, _ = desktop.frame_extents(window)
                time.sleep(0.3)
                desktop.screenshot(shot(f"title-bar-{name}"),
                                   (left - frame_left, top - frame_top, width + frame_left + frame_right, frame_top))

    @unittest.skipUnless(WINDOW_MANAGER, "needs a window manager")
    def test_minimise_command_leaves_a_screen_without_the_minimise_switch_on_view(self):
        # The greeting and wrong-code screens store the switch off; the start
        # screen leaves it on, so the command acts on it.
        for name, stays in (("Form2", True), ("Form3", True), ("Form1", False)):
            with self.subTest(screen=name), Desktop(PROGRAM) as desktop:
                window = open_screen(desktop, name)
                desktop.minimise(window)
                time.sleep(0.5)
                self.assertEqual(desktop.viewable(window), stays)
                self.assertIsNone(desktop.process.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
