"""Where things are in the game's window, and how to read them from its pixels."""

import collections

NIGHT, TRAY, PAPER, WHITE = 0x1B2130, 0x121722, 0xEEF0F5, 0xFFFFFF
SEAT_COLORS = {1: 0x3A68FF, 2: 0xFF3A3A, 3: 0x51FF3A, 4: 0xFFF33A}

NAME_BOX, HOST, FIRST_HOST = (200, 69), (434, 69), (280, 150)
CHAT_BOX, BOARD_LIST, LAUNCH, LAUNCH_RTS = (340, 50), (250, 130), (253, 520), (253, 590)
CURRENT_SLOT, AUTO, SKIP, NEW = (253, 692), (228, 836), (289, 836), (472, 836)
POWER_PLANT, FIELD_CENTRE, BACK_TO_MENU = (170, 630), (240, 190), (323, 597)
ENTER, MESSAGE_OK = (460, 830), (253, 460)

Board = collections.namedtuple("Board", "row side cell left top")
LARGE, SMALL = Board(0, 23, 22, 0, 108), Board(2, 19, 24, 24, 144)


def letters(word):
    """Of the keyboard's top row, outside a match."""
    return [(37 + 48 * "qwertyuiop".index(letter), 684) for letter in word]


def in_menu(machine):
    return machine.color(250, 400) == PAPER and machine.color(380, 69) != NIGHT


def shows_message(machine):
    return machine.color(100, 380) == WHITE and machine.color(250, 600) != PAPER


def in_lobby(machine):
    return machine.color(400, 323) == WHITE and machine.color(450, 400) == NIGHT


def in_strategy_room(machine):
    return machine.color(20, 600) == TRAY


def seat_at(machine, x, y):
    """Whose tile has its middle at that place, if anybody's."""
    seen = machine.color(x, y).to_bytes(3, "big")
    for seat, color in SEAT_COLORS.items():
        if all(abs(a - 0.86 * b) < 4 for a, b in zip(seen, color.to_bytes(3, "big"))):
            return seat
    return None


def turn(machine):
    return seat_at(machine, 47, 79)


def centre(board, across, down):
    return board.left + board.cell * across + 10, board.top + board.cell * down + 10


def scores(machine, board):
    cells = [(across, down) for across in range(board.side) for down in range(board.side)]
    seats = [seat_at(machine, *centre(board, *cell)) for cell in cells]
    return [seats.count(seat) for seat in SEAT_COLORS]


def name_plate(machine, seat):
    return machine.region(120, 275 + 40 * seat, 200, 16)


def chat_history(machine):
    return machine.region(190, 8, 300, 70)


def board_area(machine):
    return machine.region(0, 108, 506, 506)


def board_preview(machine):
    return machine.region(32, 88, 115, 115)
