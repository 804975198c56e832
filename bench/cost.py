"""cost.py GAME EMPTY_WINDOW [SCALE]: what the real program costs, beside an empty window."""

import pathlib
import selectors
import socket
import statistics
import struct
import subprocess
import sys
import time

import screens as s
from lan import WIDTH, Lan, isolate, wait_for

GAME, EMPTY_WINDOW = sys.argv[1:3]
SCALE = int(sys.argv[3]) if len(sys.argv) > 3 else 1
FRAME = 1 / 60
CHAT_CMD = 18


def cpu_seconds(machine):
    tasks = pathlib.Path(f"/proc/{machine.program.pid}/task").iterdir()
    return sum(int((task / "schedstat").read_text().split()[0]) for task in tasks) / 1e9


def megabytes(machine):
    status = pathlib.Path(f"/proc/{machine.program.pid}/status").read_text()
    return int(status.split("VmRSS:")[1].split()[0]) / 1024


def milliseconds_to_start(machine, program):
    """The median of several starts. The last one is left running."""
    times = []
    for _ in range(15):
        if machine.program:
            machine.program.terminate()
            machine.program.wait()
        machine.start(program)
        begun = time.monotonic()
        wait_for("the first picture", lambda: machine.color(250, 400) == s.PAPER, rest=0.0005)
        times.append(time.monotonic() - begun)
    return 1000 * statistics.median(times)


def percent_of_a_core(machines, seconds=20):
    before = [cpu_seconds(machine) for machine in machines]
    time.sleep(seconds)
    return [100 * (cpu_seconds(m) - then) / seconds for m, then in zip(machines, before)]


def launch(game):
    wait_for("the lobby", lambda: s.in_lobby(game))
    game.click(s.LAUNCH)
    wait_for("the match", lambda: s.turn(game) == 1)


def play_matches(game, count):
    for _ in range(count):
        game.click(s.AUTO)
        while sum(s.scores(game, s.LARGE)) < 200:
            time.sleep(0.2)
            game.click(s.SKIP)  # in case a seat is stuck
        game.click(s.NEW)
        launch(game)


def pictures_per_second_while_carrying(game):
    """Sweeps a piece to the right, faster than the frames come, and follows its white dot."""
    game.click(s.CURRENT_SLOT)
    sweep = [str(word) for x in range(40, 470) for word in (*game.move(x, 300), "sleep", 0.008)]
    mouse = subprocess.Popen([*game.inside, "xdotool", *sweep])
    first_seen = {}
    while mouse.poll() is None:
        row = game.region(0, 300, WIDTH, 1)[:4 * WIDTH * SCALE]
        first_seen.setdefault(row.find(b"\xff\xff\xff"), time.monotonic())
        time.sleep(0.001)
    game.xdotool("click", 3)
    times = sorted(seen for place, seen in first_seen.items() if place >= 0)
    return (len(times) - 1) / (times[-1] - times[0])


def read_message(connection):
    size, = struct.unpack("<I", connection.recv(4, socket.MSG_WAITALL))
    return connection.recv(size, socket.MSG_WAITALL)


def round_trips_in_frames(game, count=600):
    guests = [socket.create_connection((game.address, 51007)) for _ in range(31)]
    selector = selectors.DefaultSelector()
    for guest in guests:
        guest.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        selector.register(guest, selectors.EVENT_READ)
    numbers = [struct.unpack("<hh", read_message(guest)[:4])[1] for guest in guests]

    trips = []
    for n in range(count):
        time.sleep(FRAME * (n % 10) / 10)  # at every phase of the host's frame
        speaker = guests[n % len(guests)]
        line = struct.pack("<HH", CHAT_CMD, numbers[n % len(guests)]) + b"\0%d\0" % n
        begun = time.monotonic()
        speaker.sendall(struct.pack("<I", len(line)) + line)
        while not any([read_message(key.fileobj) == line and key.fileobj is speaker
                       for key, _ in selector.select()]):
            pass
        trips.append((time.monotonic() - begun) / FRAME)
    return statistics.quantiles(trips, n=20)[-1]


def measure(game, empty):
    def report(what, unit, *figures):
        print(f"{what:<44}" + "".join(f"{figure:8.2f}" for figure in figures), unit, flush=True)

    print(f"{'':<44}{'game':>8}{'empty':>8}")
    report("start to first picture", "ms",
           milliseconds_to_start(game, GAME), milliseconds_to_start(empty, EMPTY_WINDOW))
    game.click(s.HOST)
    launch(game)
    report("CPU while a match waits for a move", "% of a core", *percent_of_a_core([game, empty]))
    report("resident memory", "MB", megabytes(game), megabytes(empty))
    report("pictures while a piece is carried", "a second", pictures_per_second_while_carrying(game))
    for played, more in (10, 10), (50, 40), (100, 50):
        play_matches(game, more)
        report(f"resident memory after {played} matches", "MB", megabytes(game))
    report("round trip, 32 connections, 95th percentile", "frames", round_trips_in_frames(game))


if __name__ == "__main__":
    isolate()
    with Lan() as lan:
        measure(lan.add(SCALE), lan.add(SCALE))
