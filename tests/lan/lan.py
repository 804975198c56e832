"""A private network of machines, each with its own display, that runs the real program."""

import mmap
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 506, 860
SKIPPED = 77
PATIENCE = 60  # seconds; only there to end a run that has failed


def run(*command):
    subprocess.run([str(word) for word in command], check=True)


def wait_for(what, condition, rest=0.01):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"Waited in vain for: {what}")
        time.sleep(rest)


def isolate():
    """Starts this script again in namespaces of its own. All that it makes goes when it ends."""
    if os.getpid() == 1:
        return
    os.environ["PATH"] += ":/usr/sbin:/sbin"
    unshare = ["unshare", "--net", "--pid", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        unshare.append("--map-root-user")
    if subprocess.run([*unshare, "ip", "link", "add", "lan", "type", "bridge"]).returncode != 0:
        print("This machine allows no network namespaces.")
        sys.exit(1 if os.environ.get("CI") else SKIPPED)
    os.execvp(unshare[0], [*unshare, sys.executable, "-B", *sys.argv])


class Lan:
    """A bridge at 10.51.0.254, with machines at 10.51.0.1 and up."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="pellavint-", ignore_cleanup_errors=True)
        self.machines = []
        run("ip", "link", "add", "lan", "type", "bridge")
        run("ip", "address", "add", "10.51.0.254/24", "dev", "lan")
        run("ip", "link", "set", "lan", "up")

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        for machine in self.machines:
            if failure:
                print(f"--- {machine.address}\n{machine.log()}")
            machine.display.kill()
        self.folder.cleanup()

    def add(self, scale=1):
        number = len(self.machines) + 1
        self.machines.append(Machine(number, pathlib.Path(self.folder.name, str(number)), scale))
        return self.machines[-1]


class Machine:
    """Its network namespace lasts as long as its display. Places are in screen units."""

    def __init__(self, number, folder, scale):
        self.address = f"10.51.0.{number}"
        self.folder = folder
        self.scale = scale
        self.program = None
        folder.mkdir()
        self.display = subprocess.Popen(
            ["unshare", "--net", "Xvfb", "-displayfd", "1", "-fbdir", folder, "-screen", "0",
             f"{WIDTH * scale}x{HEIGHT * scale}x24", "-nolisten", "unix", "-nocursor", "-noreset",
             "-extension", "GLX"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        display_number = int(self.display.stdout.readline())
        self.inside = ["nsenter", f"--net=/proc/{self.display.pid}/ns/net", "env", "-i",
                       f"PATH={os.environ['PATH']}", f"DISPLAY=:{display_number}", f"HOME={folder}",
                       "DBUS_SESSION_BUS_ADDRESS=disabled:"]
        self._connect(f"port{number}")
        self._map_screen()

    def _connect(self, port):
        run("ip", "link", "add", port, "type", "veth", "peer", "eth0", "netns", self.display.pid)
        run("ip", "link", "set", port, "master", "lan", "up")
        run(*self.inside, "ip", "address", "add", f"{self.address}/24", "brd", "+", "dev", "eth0")
        for device in "lo", "eth0":
            run(*self.inside, "ip", "link", "set", device, "up")

    def _map_screen(self):
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            self._screen = mmap.mmap(dump.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack(">25I", self._screen[:100])  # of an X window dump
        self._pitch = header[12]
        self._first_pixel = header[0] + 12 * header[19]

    def start(self, program):
        wait_for("an empty display", lambda: self.color(250, 400) == 0)
        with open(self.folder / "log", "ab") as log:
            self.program = subprocess.Popen([*self.inside, os.path.abspath(program)], stderr=log)

    def log(self):
        return (self.folder / "log").read_text(errors="replace") if self.program else ""

    def xdotool(self, *words):
        run(*self.inside, "xdotool", *words)

    def move(self, x, y):
        return "mousemove", x * self.scale, y * self.scale

    def click(self, *places):
        self.xdotool(*[word for at in places for word in (*self.move(*at), "click", "--delay", 0, 1)])

    def drag(self, start, end):
        self.xdotool(*self.move(*start), "mousedown", 1, *self.move(*end), "mouseup", 1)

    def region(self, x, y, width, height):
        x, y, width, height = (measure * self.scale for measure in (x, y, width, height))
        starts = (self._first_pixel + row * self._pitch + 4 * x for row in range(y, y + height))
        return b"".join(self._screen[start:start + 4 * width] for start in starts)

    def color(self, x, y):
        return int.from_bytes(self.region(x, y, 1, 1)[:3], "little")
