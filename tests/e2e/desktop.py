"""A private X display with the real program on it, driven as a user would:
xdotool types and clicks, Xlib sends the window system's close request,
ImageMagick takes screenshots. A window manager runs on the display when one
is named (FG_WINDOW_MANAGER=openbox), else the windows stand bare. The
display is the first free one, or the one named (":74")."""

import os
import shutil
import subprocess
import tempfile
import time

from Xlib import X, display as xdisplay, protocol


class Desktop:
    WIDTH, HEIGHT = 1024, 768

    def __init__(self, program, program_env=None, window_manager=None, display=None):
        self.program = program
        self.chosen_display = display
        self.program_env = program_env or {}
        self.window_manager = window_manager or os.environ.get("FG_WINDOW_MANAGER") or None
        self.xvfb = None
        self.wm = None
        self.process = None
        self.home = tempfile.mkdtemp(prefix="fg-e2e-")

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", *([self.chosen_display] if self.chosen_display else []), "-displayfd", str(write_fd), "-screen", "0", f"{self.WIDTH}x{self.HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise AssertionError(f"Xvfb did not start on {self.chosen_display or 'a free display'}")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home, XDG_RUNTIME_DIR=self.home,
                        QT_QPA_PLATFORM="xcb")
        self.xlib = xdisplay.Display(self.display)
        if self.window_manager:
            self._start_window_manager()
        return self

    def _start_window_manager(self, timeout=10):
        self.wm = subprocess.Popen([self.window_manager], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        check = self.xlib.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.time() + timeout
        while self.xlib.screen().root.get_full_property(check, X.AnyPropertyType) is None:
            if time.time() > deadline or self.wm.poll() is not None:
                raise AssertionError(f"window manager {self.window_manager} did not start")
            time.sleep(0.05)

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.process:
            self.log.close()
        if self.wm:
            self.wm.terminate()
            self.wm.wait()
        self.xlib.close()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def start(self):
        self.log = open(os.path.join(self.home, "program.log"), "wb")
        self.process = subprocess.Popen([self.program], env=dict(self.env, **self.program_env), stdout=self.log, stderr=subprocess.STDOUT)
        return self.wait_for_window("Мы обучаем")

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True,
                              text=True).stdout.strip()

    def visible_windows(self, name):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=self.env,
                               capture_output=True, text=True).stdout.split()
        return [int(w) for w in found]

    def wait_for_window(self, name, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            windows = self.visible_windows(name)
            if windows:
                return windows[0]
            if self.process.poll() is not None:
                raise AssertionError(f"program ended ({self.process.returncode}) before '{name}' showed")
            time.sleep(0.05)
        raise AssertionError(f"no window '{name}' within {timeout} s")

    def title(self, window):
        return subprocess.run(["xdotool", "getwindowname", str(window)], env=self.env, check=True, capture_output=True,
                              text=True).stdout.rstrip("\n")

    def geometry(self, window):
        """The client area's position on the screen and its size."""
        node = self.xlib.create_resource_object("window", window)
        size = node.get_geometry()
        origin = node.translate_coords(self.xlib.screen().root, 0, 0)
        return -origin.x, -origin.y, size.width, size.height

    def _property(self, window, name, kind=X.AnyPropertyType):
        node = self.xlib.create_resource_object("window", window)
        found = node.get_full_property(self.xlib.intern_atom(name), kind)
        return list(found.value) if found is not None else None

    def frame_extents(self, window):
        """Left, right, top and bottom of the window manager's frame; zeros without one."""
        return tuple(self._property(window, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0))

    def motif_hints(self, window):
        """Flags, functions and decorations that the program asks the window manager for."""
        return tuple((self._property(window, "_MOTIF_WM_HINTS") or [])[:3])

    def allowed_actions(self, window):
        """The window manager's allowed actions, without their _NET_WM_ACTION_ prefix."""
        atoms = self._property(window, "_NET_WM_ALLOWED_ACTIONS") or []
        return {self.xlib.get_atom_name(atom).removeprefix("_NET_WM_ACTION_") for atom in atoms}

    def minimise(self, window):
        """What a window manager's minimise command asks for: WM_CHANGE_STATE to IconicState."""
        node = self.xlib.create_resource_object("window", window)
        event = protocol.event.ClientMessage(window=node, client_type=self.xlib.intern_atom("WM_CHANGE_STATE"),
                                             data=(32, [3, 0, 0, 0, 0]))
        self.xlib.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.xlib.flush()

    def viewable(self, window):
        return self.xlib.create_resource_object("window", window).get_attributes().map_state == X.IsViewable

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def key(self, name):
        self.xdotool("key", name)

    def click(self, window, x, y, repeat=1):
        left, top, _, _ = self.geometry(window)
        self.xdotool("mousemove", "--sync", str(left + x), str(top + y))
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", "1")

    def close_by_window_system(self, window):
        """What a window manager's close command sends: WM_DELETE_WINDOW."""
        node = self.xlib.create_resource_object("window", window)
        protocols = self.xlib.intern_atom("WM_PROTOCOLS")
        delete = self.xlib.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=node, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        node.send_event(event, event_mask=X.NoEventMask)
        self.xlib.flush()

    def screenshot(self, path, area=None):
        """The whole screen, or the area (left, top, width, height) of it."""
        crop = ["-crop", "{2}x{3}+{0}+{1}".format(*area), "+repage"] if area else []
        subprocess.run(["import", "-display", self.display, "-window", "root", *crop, path], env=self.env, check=True)

    def wait_for_exit(self, timeout=10):
        return self.process.wait(timeout=timeout)
