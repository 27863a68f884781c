"""The real program under Xvfb: the start screen, the code gate, the quit
buttons and the window system's close."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop  # noqa: E402

PROGRAM = os.environ["FG_PROGRAM"]
SHOTS = os.environ.get("FG_SCREENSHOTS", "/tmp")

GO_BUTTON = (40 + 248, 272 + 36)


class ScreenFlow(unittest.TestCase):
    def test_start_screen_is_centred_with_focus_in_the_text_box(self):
        with Desktop(PROGRAM) as desktop:
            window = desktop.start()
            left, top, width, height = desktop.geometry(window)
            self.assertEqual((width, height), (794, 568))
            self.assertEqual(desktop.title(window),
                             "Мы обучаем разговорному английскому русских в России и по всему миру !!!")
            self.assertEqual((left, top), ((Desktop.WIDTH - 794) // 2, (Desktop.HEIGHT - 568) // 2))
            time.sleep(0.3)
            desktop.screenshot(os.path.join(SHOTS, "start-screen.png"))
            # Typing reaches Text1: the right code then opens the greeting screen.
            desktop.type("4705862")
            desktop.click(window, *GO_BUTTON)
            greeting = desktop.wait_for_window("Quendrel")
            self.assertEqual(desktop.title(greeting), "\"Quendrel\" the Brisk! - лучший курс-самоучитель английского "
                             "для русскоговорящих в России и за рубежом !!!")
            self.assertEqual(desktop.visible_windows("Мы обучаем"), [])
            time.sleep(0.3)
            desktop.screenshot(os.path.join(SHOTS, "greeting-screen.png"))

    def test_wrong_text_opens_the_wrong_code_screen_and_space_quits(self):
        with Desktop(PROGRAM) as desktop:
            window = desktop.start()
            desktop.type("4705863")
            desktop.click(window, *GO_BUTTON)
            wrong = desktop.wait_for_window("^    $")
            self.assertEqual(desktop.visible_windows("Мы обучаем"), [])
            self.assertEqual(desktop.title(wrong), "    ")
            time.sleep(0.3)
            desktop.screenshot(os.path.join(SHOTS, "wrong-code-screen.png"))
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


if __name__ == "__main__":
    unittest.main(verbosity=2)
