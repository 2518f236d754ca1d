"""A private X display with a window manager, and editors on it, watched and typed at from outside."""

import contextlib
import ctypes
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"
WIDTH, HEIGHT = 1280, 1024


def wait_until(condition, seconds=30):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the editor did not get there")
        time.sleep(0.0005)


def compare(title, rival, rows):
    """Prints a table. A row is a name, a number of runs, and for Jarv and its rival a function that measures one
    run in seconds and MiB. The two take turns, so that both meet the same machine."""
    print(f"| {title} (median) | Jarv | {rival} | Ratio |\n|---|---|---|---|")
    for name, runs, *contestants in rows:
        samples = [[measure() for measure in contestants] for _ in range(runs)]
        ours, theirs = ([statistics.median(figure) for figure in zip(*own)] for own in zip(*samples))
        cells = [f"{seconds * 1000:.1f} ms, {memory:.1f} MiB" for seconds, memory in (ours, theirs)]
        print(f"| {name} | {' | '.join(cells)} | {ours[0] / theirs[0]:.2f} |", flush=True)


def c_source(lines):
    """Forty bytes to the line."""
    block = ("/* Adds up the values of one table.  */\n"
             "static int sum(const int* v, int count)\n"
             "{  int total = 0; /* nothing as yet. */\n"
             "   while (count--) total += *v++ * 100;\n"
             '   return puts("all added") ? total:0;}\n')
    return (block * (lines // 5)).encode()


class Display:
    """Speaks to the X server directly: starting a helper program for each key would take longer than the key."""

    def __init__(self, name):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = self.x.XGetImage.restype = ctypes.c_void_p
        self.connection = ctypes.c_void_p(self.x.XOpenDisplay(name.encode()))
        self.root = ctypes.c_ulong(self.x.XDefaultRootWindow(self.connection))
        # A window may be gone by the time it is asked about.
        self.ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        self.x.XSetErrorHandler(self.ignore_errors)

    def _atom(self, name):
        return ctypes.c_ulong(self.x.XInternAtom(self.connection, name.encode(), False))

    def _property(self, window, name):
        kind, width, count, rest = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        self.x.XGetWindowProperty(self.connection, window, self._atom(name), ctypes.c_long(0), ctypes.c_long(1024),
                                  False, ctypes.c_ulong(0), *map(ctypes.byref, (kind, width, count, rest, data)))
        value = ctypes.string_at(data, count.value * (8 if width.value == 32 else 1)) if data else b""
        self.x.XFree(data)
        return value

    def has_window_manager(self):
        return bool(self._property(self.root, "_NET_SUPPORTING_WM_CHECK"))

    def forget_active_window(self):
        """Openbox leaves a dead window's number there, and the next program's window may get the same one."""
        self.x.XDeleteProperty(self.connection, self.root, self._atom("_NET_ACTIVE_WINDOW"))
        self.x.XSync(self.connection, False)

    def _active_window(self):
        return int.from_bytes(self._property(self.root, "_NET_ACTIVE_WINDOW"), "little")

    def active_title(self):
        window = self._active_window()
        return self._property(ctypes.c_ulong(window), "_NET_WM_NAME").decode(errors="replace") if window else ""

    def asks(self):
        """Whether the active window is a dialog box."""
        window = self._active_window()
        kinds = self._property(ctypes.c_ulong(window), "_NET_WM_WINDOW_TYPE") if window else b""
        dialog = self._atom("_NET_WM_WINDOW_TYPE_DIALOG").value
        return dialog in (int.from_bytes(kinds[at:at + 8], "little") for at in range(0, len(kinds), 8))

    def middle_pixel(self):
        all_planes, whole_pixels = ctypes.c_ulong(-1), 2
        image = ctypes.c_void_p(self.x.XGetImage(self.connection, self.root, WIDTH // 2, HEIGHT // 2, 1, 1,
                                                 all_planes, whole_pixels))
        colour = self.x.XGetPixel(image, 0, 0)
        self.x.XDestroyImage(image)
        return colour

    def press(self, *keys):
        """Presses the keys in order, and releases them in the opposite one."""
        codes = [self.x.XKeysymToKeycode(self.connection, self.x.XStringToKeysym(key.encode())) & 0xFF for key in keys]
        for code, down in [(code, True) for code in codes] + [(code, False) for code in reversed(codes)]:
            self.xtest.XTestFakeKeyEvent(self.connection, code, down, ctypes.c_ulong(0))
        self.x.XFlush(self.connection)


class Program:
    def __init__(self, process):
        self.process = process

    def cpu_seconds(self):
        """Of all its threads, also those that have ended."""
        clock = ctypes.c_int()
        ctypes.CDLL(None).clock_getcpuclockid(self.process.pid, ctypes.byref(clock))
        return time.clock_gettime(clock.value)

    def peak_mebibytes(self):
        status = pathlib.Path(f"/proc/{self.process.pid}/status").read_text()
        return int(status.split("VmHWM:")[1].split()[0]) / 1024


class Desktop(contextlib.ExitStack):
    def __enter__(self):
        super().__enter__()
        self.folder = pathlib.Path(self.enter_context(tempfile.TemporaryDirectory(prefix="jarv-bench-")))
        self.jarv = shutil.copytree(BUILD / "jarv", self.folder / "jarv") / "Jarv"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "XDG_RUNTIME_DIR": str(self.folder),
                            "LANG": "C.UTF-8", "NO_AT_BRIDGE": "1"}
        server = self.enter_context(self._running(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
                                                  stdout=subprocess.PIPE, stop=subprocess.Popen.terminate))
        self.environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        self.display = Display(self.environment["DISPLAY"])
        self.enter_context(self._running(["openbox"]))
        wait_until(self.display.has_window_manager)
        return self

    @contextlib.contextmanager
    def _running(self, command, stdout=subprocess.DEVNULL, stop=subprocess.Popen.kill):
        with subprocess.Popen(command, env=self.environment, cwd=self.folder, stdout=stdout,
                              stderr=subprocess.DEVNULL) as process:
            try:
                yield process
            finally:
                stop(process)

    @contextlib.contextmanager
    def showing(self, *command):
        """Starts a program on the empty screen, and kills it afterwards."""
        empty = self.display.middle_pixel()
        with self._running(command) as process:
            yield Program(process)
        wait_until(lambda: self.display.middle_pixel() == empty)
        self.display.forget_active_window()

    @contextlib.contextmanager
    def editing(self, program, path):
        """The same for an editor, once its window shows the file's name and has the keyboard."""
        with self.showing(program, path) as editor:
            wait_until(lambda: path.name in self.display.active_title())
            yield editor
