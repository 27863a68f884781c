"""The fonts configuration that the program hands to the presentation
programs it starts, as built beside its helpers: the real fontconfig finds
the screens' Tahoma in fonts-wine's folder, thickened for bold, and no other
face of that folder, and LibreOffice keeps "Перевод" whole on a 1.42 in wide
button in 18 pt bold Tahoma, where a wider face breaks it."""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
import libreoffice  # noqa: E402

CONFIGURATION = os.path.abspath(os.path.join(os.environ["FG_HELPER_FOLDER"], "server-fonts.conf"))
WINE_FONTS = "/usr/share/wine/fonts/"
BUTTON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tahoma-button.fodp")


def fontconfig(arguments, configuration=CONFIGURATION):
    return subprocess.run(arguments, env=dict(os.environ, FONTCONFIG_FILE=configuration), capture_output=True,
                          text=True, check=True).stdout


def best_file(pattern, configuration=CONFIGURATION):
    """The file of the face that serves the pattern first."""
    return fontconfig(["fc-match", "-s", "-f", "%{file}\n", pattern], configuration).splitlines()[0]


class Configuration(unittest.TestCase):
    def test_it_is_the_one_the_tests_libreoffice_uses(self):
        self.assertTrue(filecmp.cmp(CONFIGURATION, libreoffice.SERVER_FONTS, shallow=False))

    def test_tahoma_comes_from_the_wine_fonts_bold_thickened(self):
        for pattern, embolden in (("Tahoma", ""), ("Tahoma:bold", "True")):
            with self.subTest(pattern=pattern):
                self.assertEqual(best_file(pattern), WINE_FONTS + "tahoma.ttf")
                self.assertEqual(fontconfig(["fc-match", "-f", "%{embolden}", pattern]), embolden)

    def test_no_other_wine_face_is_seen(self):
        listed = fontconfig(["fc-list", "-f", "%{file}\n"]).splitlines()
        self.assertEqual(sorted(f for f in listed if f.startswith(WINE_FONTS)),
                         [WINE_FONTS + "tahoma.ttf"])
        # Families that fonts-wine also has: the system's faces keep them.
        for family in ("Courier", "MS Sans Serif", "System", "Symbol", "Wingdings", "Webdings", "Marlett", "Fixedsys",
                       "Small Fonts", "sans-serif"):
            with self.subTest(family=family):
                self.assertFalse(best_file(family).startswith(WINE_FONTS))


class Button(unittest.TestCase):
    """A 1.42 in wide button holding "Перевод" in 18 pt bold Tahoma,
    converted to PDF by LibreOffice: its words as PDF text and the fonts the
    PDF embeds."""

    def convert(self, configuration):
        work = tempfile.mkdtemp(prefix="fg-server-fonts-")
        self.addCleanup(shutil.rmtree, work, True)
        pdf = libreoffice.convert(BUTTON, "pdf", work, os.path.join(work, "profile"), fonts=configuration)
        words = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout.split()
        fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True, check=True).stdout.splitlines()[2:]
        return words, [line.split()[0].partition("+")[2] for line in fonts]

    def test_its_words_stay_whole_in_the_wine_tahoma(self):
        words, fonts = self.convert(libreoffice.SERVER_FONTS)
        self.assertEqual(words, ["Перевод", "на", "русский"])
        self.assertEqual([font for font in fonts if "Tahoma" in font], ["WineTahoma"])

    @unittest.skipIf("Tahoma" in fontconfig(["fc-match", "-f", "%{family}", "Tahoma:bold"], libreoffice.SYSTEM_FONTS),
                     "the system has a Tahoma of its own")
    def test_without_it_a_wider_face_breaks_the_word(self):
        words, fonts = self.convert(libreoffice.SYSTEM_FONTS)
        self.assertNotIn("Перевод", words)
        self.assertFalse([font for font in fonts if "Tahoma" in font])


if __name__ == "__main__":
    unittest.main(verbosity=2)
