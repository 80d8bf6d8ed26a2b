#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed files of the fuzz targets: a few well-formed files and a few that the
readers must refuse. Run from anywhere; the files go to corpus/ beside this script."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))

HEADER = b"Kalmex Bubbles Save File"
BLUE_TO_MOVE, GREEN_TO_MOVE = 65536, 655360
EMPTY, BLUE, GREEN = 10000, 20000, 30000


def saved_game(columns, rows, to_move=BLUE_TO_MOVE, round_no=1, codes=None, header=HEADER):
    if codes is None:  # a new game: Blue in two corners, Green in the other two
        codes = [EMPTY] * (columns * rows)
        codes[0] = codes[-1] = BLUE
        codes[columns - 1] = codes[(rows - 1) * columns] = GREEN
    numbers = [columns * 100, rows * 100, to_move, round_no * 200] + codes
    return header + struct.pack("<%di" % len(numbers), *numbers)


def score_record(name, percent, score, filler=0, length=None):
    def scramble(word):
        pairs = [(0, 14), (1, 9), (2, 5), (3, 13), (4, 6), (7, 15)]
        out = word
        for a, b in pairs:
            bit_a, bit_b = (word >> a) & 1, (word >> b) & 1
            out &= ~((1 << a) | (1 << b))
            out |= (bit_b << a) | (bit_a << b)
        return out
    raw = name.encode("cp1250")
    record = bytes([len(raw) if length is None else length]) + raw.ljust(20, b"\0")
    return record + bytes([filler]) + struct.pack("<HH", scramble(score + 302), scramble(percent + 201))


def write(folder, name, data):
    path = os.path.join(here, "corpus", folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


new7 = saved_game(7, 7)
write("saved_game", "new_7x7", new7)
write("saved_game", "largest_19x12_green", saved_game(19, 12, GREEN_TO_MOVE, 42))
write("saved_game", "smallest_3x3_odd_codes",
      saved_game(3, 3, codes=[BLUE, EMPTY, 0, -1, GREEN, 20001, 12345, GREEN, -2**31]))
write("saved_game", "wrong_header", saved_game(7, 7, header=b"Kalmex Bubbles Save file"))
write("saved_game", "cut_in_sizes", new7[:30])
write("saved_game", "one_byte_short", new7[:-1])
write("saved_game", "unknown_player", saved_game(7, 7, to_move=3))
write("saved_game", "size_out_of_range", saved_game(20, 7))

default = score_record("Empty", 0, 0)
write("score", "default", default * 11)
table = [score_record("Příliš žluťoučký kůň", 54, 30), score_record("Eva", 51, 25)] + [default] * 9
write("score", "two_results", b"".join(table))
write("score", "damaged_record", score_record("ABCDEFGHIJKLMNOPQRST", 7, 9, filler=0x7E, length=200) + default * 10)
write("score", "short_285", (default * 11)[:285])
write("score", "longer_300", default * 11 + b"\xEE" * 14)

RECORD = (b"Kalmex Bubbles record 1\nProgram: Kalmex Bubbles 1.01\nDate: 2026-12-13 09:41\nBoard: 7x7\n"
          b"Blue: Person\nGreen: Expert\nResult: Unfinished 3-4\nMoves:\n1. b6 Blue Person\n2. f6 Green Expert\n"
          b"3. a7c5 Blue Person (hint shown)\n4. e7 Green Expert\nEnd.\n")
write("record", "four_moves", RECORD)
write("record", "finished_3x3", b"Kalmex Bubbles record 1\nBoard: 3x3\nStart: BBB/B.G/GGG\nTo move: Green\n"
      b"Round: 7\nHelped: yes\nResult: Green wins 0-9\nMoves:\n1. b2 Green Hard\nEnd.\n")
write("record", "declared_19x12", b"Kalmex Bubbles record 1\nBoard: 19x12\nBlue: kb-engine\nGreen: \xc4\x8eabl\xc3\xadk\n"
      b"Result: Green wins 2-3\nMoves:\n1. s1q3 Blue kb-engine\n2. a2 Green \xc4\x8eabl\xc3\xadk\nEnd.\n")
write("record", "truncated", RECORD[:-5])
write("record", "illegal_move", RECORD.replace(b"2. f6", b"2. b6"))
write("record", "off_the_board", RECORD.replace(b"2. f6", b"2. h6"))
write("record", "crlf", RECORD.replace(b"\n", b"\r\n"))
write("record", "signed_round", b"Kalmex Bubbles record 1\nBoard: 3x3\nStart: BBB/B.G/GGG\nTo move: Green\n"
      b"Round: -0\nMoves:\n1. b2 Green Hard\nEnd.\n")

HEX32 = b"00112233445566778899aabbccddeeff"
write("message", "greeting", b"KALMEX-BUBBLES 1 " + HEX32 + b" " + HEX32 + b"\r\n")
write("message", "greeting_of_another_version", b"KALMEX-BUBBLES 2 " + HEX32 + b"\n")
write("message", "hello_and_resume", b"HELLO " + HEX32 + b" " + HEX32 * 2 + b"\nRESUME " + HEX32 + b" " + HEX32 * 2 + b"\n")
write("message", "welcome_denied_busy", b"WELCOME " + HEX32 * 2 + b"\nDENIED code\nBUSY\n")
write("message", "game_and_history", b"GAME 7x7 B.....G/......./......./......./......./......./G.....B blue 1 green 3\n"
      b"HISTORY b6 a1c3 f2\n")
write("message", "sealed_play", b"1 " + HEX32 + b" NAME Jana Nov\xc3\xa1kov\xc3\xa1\n2 " + HEX32 + b" MOVE 4 s12\n3 " + HEX32
      + b" TAKEBACK 2\n4 " + HEX32 + b" TAKEBACK-YES\n5 " + HEX32 + b" ALIVE\n6 " + HEX32 + b" LEAVE see you\n")
write("message", "too_long", b"NAME " + b"x" * 600 + b"\n")
write("message", "not_text", b"NAME \xc3\x28\nMOVE 1 c3\x00\n")
write("message", "unknown", b"GET / HTTP/1.1\r\nHost: example\r\n\r\n")
