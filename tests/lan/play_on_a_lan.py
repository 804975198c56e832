"""play_on_a_lan.py PROGRAM: an evening of three people with the real program."""

import sys

import screens as s
from lan import Lan, isolate, wait_for

PROGRAM = sys.argv[1]


def agree(machines, look):
    return len({look(machine) for machine in machines}) == 1


def everybody(machines, what, condition):
    wait_for(what, lambda: all(condition(machine) for machine in machines))


def start(machine):
    machine.start(PROGRAM)
    wait_for("the main menu", lambda: s.in_menu(machine))


def end(machine, how):
    how()
    wait_for("the program's end", lambda: machine.program.poll() is not None)
    assert machine.program.returncode == 0


def host(machine):
    machine.click(s.HOST)
    wait_for("the lobby", lambda: s.in_lobby(machine))


def meet(machines):
    for machine, name in zip(machines, ["tori", "pete", "roy"]):
        start(machine)
        machine.click(s.NAME_BOX, *s.letters(name), s.ENTER)
    host(machines[0])
    for seat, guest in enumerate(machines[1:], start=2):
        wait_for("the host's broadcast", lambda: guest.color(*s.FIRST_HOST) == s.WHITE)
        assert "New server found at: 10.51.0.1   called: tori" in guest.log()
        guest.click(s.FIRST_HOST)
        everybody(machines[:seat], "the guest's name", lambda machine: s.in_lobby(machine)
                  and s.name_plate(machine, seat) != s.name_plate(machine, 4))
    for seat in 1, 2, 3:
        wait_for("the same names", lambda: agree(machines, lambda m: s.name_plate(m, seat)))


def chat(machines):
    for speaker in machines[:2]:
        before = s.chat_history(speaker)
        speaker.click(s.CHAT_BOX, *s.letters("yo"), s.ENTER)
        wait_for("the chat line",
                 lambda: agree(machines, s.chat_history) and s.chat_history(speaker) != before)


def visit_the_strategy_room(machines):
    machines[0].click(s.LAUNCH_RTS)
    everybody(machines, "the strategy room", s.in_strategy_room)
    builder = machines[1]
    builder.click(s.POWER_PLANT)
    builder.xdotool(*builder.move(0, 0))
    wait_for("the finished plant", lambda: builder.color(*s.POWER_PLANT) == s.SEAT_COLORS[3])
    builder.click(s.POWER_PLANT)
    wait_for("the plant on the field", lambda: builder.color(*s.FIELD_CENTRE) == s.WHITE)
    for machine in machines:
        machine.click(s.BACK_TO_MENU)
    everybody(machines, "the lobby", s.in_lobby)


def play_first_piece(machine, seat, board):
    """Takes the F pentomino, turns it with the wheel and drops it at the seat's corner."""
    inset = 3 if board == s.LARGE else 2
    last = board.side - 1
    view, anchor = {1: (1, (inset, 0)), 2: (1, (last - inset, 0)), 3: (17, (last - inset, last))}[seat]
    wait_for(f"the turn of seat {seat}", lambda: s.turn(machine) == seat)
    machine.click(s.CURRENT_SLOT)
    machine.xdotool("click", "--repeat", view, "--delay", 5, 5)
    machine.click(s.centre(board, *anchor))


def expect_board(machines, board, scores):
    wait_for(f"the scores {scores} on the same board", lambda: agree(machines, s.board_area)
             and all(s.turn(m) == 1 and s.scores(m, board) == scores for m in machines))


def first_match(machines):
    machines[0].click(s.LAUNCH)
    for seat, machine in enumerate(machines, start=1):
        play_first_piece(machine, seat, s.LARGE)
    expect_board(machines, s.LARGE, [5, 5, 5, 5])


def choose_the_small_board(machines):
    machines[0].click(s.NEW)
    everybody(machines, "the lobby", s.in_lobby)
    large = s.board_preview(machines[0])
    machines[0].drag(s.BOARD_LIST, (250, 151 + 21 * s.SMALL.row))
    wait_for("the other board",
             lambda: agree(machines, s.board_preview) and s.board_preview(machines[0]) != large)


def second_match_loses_a_guest(tori, pete, roy):
    tori.click(s.LAUNCH)
    wait_for("the match", lambda: s.turn(roy) == 1)
    roy.program.kill()
    play_first_piece(tori, 1, s.SMALL)
    play_first_piece(pete, 2, s.SMALL)
    wait_for("the lost guest's turn", lambda: s.turn(tori) == 3)
    tori.click(s.SKIP)
    expect_board([tori, pete], s.SMALL, [5, 5, 0, 5])


def join_a_host_that_is_gone(guest, leaver):
    start(guest)
    wait_for("a host in the list", lambda: guest.color(*s.FIRST_HOST) != s.PAPER)
    end(leaver, lambda: leaver.xdotool("key", "BackSpace"))
    guest.click(s.FIRST_HOST)
    wait_for("the error message", lambda: s.shows_message(guest))
    guest.click(s.MESSAGE_OK)
    wait_for("the main menu", lambda: s.in_menu(guest))


def evening(tori, pete, roy):
    machines = [tori, pete, roy]
    meet(machines)
    chat(machines)
    visit_the_strategy_room(machines)
    first_match(machines)
    choose_the_small_board(machines)
    toris_lobby = s.name_plate(tori, 1), s.board_preview(tori)
    second_match_loses_a_guest(tori, pete, roy)

    tori.program.kill()
    wait_for("the guest's return to the menu", lambda: s.in_menu(pete))
    host(pete)
    join_a_host_that_is_gone(tori, pete)
    host(tori)
    wait_for("the stored name and board",
             lambda: (s.name_plate(tori, 1), s.board_preview(tori)) == toris_lobby)

    end(tori, tori.program.terminate)  # which is how closing the window arrives too
    for machine in machines:
        assert "Ignored" not in machine.log() and "Sanitizer" not in machine.log()


if __name__ == "__main__":
    isolate()
    with Lan() as lan:
        evening(lan.add(), lan.add(), lan.add())
