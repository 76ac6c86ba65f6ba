#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets under fuzz/corpus/.

Each seed is a small yearly text, entry or index of the kinds the tests use.
The scan and index targets take their start-up date, their actions and the
shape of the index from the end of the input, so those seeds carry a short
trailer after the text. Run again after changing the input layout.
"""
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent / "fuzz" / "corpus"
MONTHS = ["January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]
DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def label(month, day, style):
    name = MONTHS[month - 1] if style < 2 else MONTHS[month - 1][:3]
    number = f"{day:02d}" if style in (0, 2) else str(day)
    return f"{name} {number}"


def year_text(days, style, line_end="\r\n", comment_words=6):
    """The first `days` entries of a common year, and their label offsets."""
    text = b""
    offsets = []
    n = 0
    for month in range(1, 13):
        for day in range(1, DAYS_IN_MONTH[month - 1] + 1):
            if n == days:
                return text, offsets
            n += 1
            offsets.append(len(text))
            heading = label(month, day, style)
            comment = " ".join(["Comment"] * comment_words) + f" for {heading}."
            entry = (heading + line_end * 2 + f"Scripture for {heading}." + line_end * 2
                     + comment + line_end * 2)
            text += entry.encode("ascii")
    return text, offsets


def index_bytes(text, offsets):
    slots = [0] * 370
    for day, offset in enumerate(offsets, start=1):
        slots[day] = offset
    slots[367] = len(text)
    slots[368] = len(offsets)
    return struct.pack("<370i", *slots)


# Trailers, read from the end: year pick, day of year (two bytes), then the
# target's own values.
def scan_trailer(year_pick, year_day, actions=b"", left_over=b""):
    """Bytes left over after the actions cut the text short after start-up."""
    after_text = left_over + actions
    return after_text + bytes([len(after_text)]) + struct.pack(">H", year_day) + bytes([year_pick])


def index_trailer(year_pick, year_day, shape, actions=b""):
    return actions + bytes([len(actions), shape]) + struct.pack(">H", year_day) + bytes([year_pick])


def write(target, name, data):
    folder = ROOT / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main():
    # Actions: 0 Today, 1 Next, 2 Previous, 3 Pick (then a four-byte value).
    buttons = bytes([1, 1, 2, 2, 2, 0])

    write("entry_text", "well-formed", b"January 03\r\n\r\nScripture.\r\n\r\nComment.\r\n\r\nJanuary 04\r\n")
    write("entry_text", "wrapped", b"Jan 3\r\n\r\nFirst half\r\nsecond half\r\n\r\nComment\r\nwrapped\r\n\r\n")
    write("entry_text", "unix-line-ends", b"January 03\n\nScripture.\n\nComment.\n\n")
    write("entry_text", "cr-only", b"January 03\r\rScripture.\r\rComment.\r\r")
    write("entry_text", "separators", b"Jan 03 x\r\n \r\nA\r\n\t\r\nB\r\r\nC\n\r\nD")

    for style in range(4):
        text, _ = year_text(12, style)
        write("scan", f"style-{style}", text + scan_trailer(0, 2, buttons))
    text, _ = year_text(40, 1, comment_words=30)
    write("scan", "past-first-window", text + scan_trailer(0, 35, buttons))
    text, _ = year_text(8, 3, line_end="\n")
    write("scan", "unix-line-ends", text + scan_trailer(1, 3))
    text, _ = year_text(8, 0, line_end="\r")
    write("scan", "cr-only", text + scan_trailer(4, 3))
    text, _ = year_text(12, 0)
    write("scan", "shrunk-after-start", text + scan_trailer(0, 6, buttons, struct.pack(">H", 700)))
    text, _ = year_text(5, 0)
    write("scan", "cut-heading", text + b"January 0" + scan_trailer(0, 4))

    text, offsets = year_text(12, 0)
    index = index_bytes(text, offsets)
    write("index", "true-index", index + text + index_trailer(0, 2, 1, buttons))
    write("index", "plausible-offsets", index + text + index_trailer(0, 5, 3, buttons))
    # Shape 4 takes the text's true table and moves the offsets whose raw
    # value is a multiple of 4: here those of January 3 and 9.
    raw = [1] * 370
    raw[3] = 4 * 5
    raw[9] = 4 * 7
    write("index", "between-labels", struct.pack("<370i", *raw) + text + index_trailer(0, 5, 4, buttons))
    other, other_offsets = year_text(9, 2)
    write("index", "foreign-index", index_bytes(other, other_offsets) + text + index_trailer(0, 3, 1))
    # A raw index of 1000 bytes: its size is read as two more bytes.
    write("index", "short-index", index[:1000] + text + buttons + bytes([len(buttons)])
          + struct.pack(">H", 1000) + bytes([0]) + struct.pack(">H", 4) + bytes([0]))


if __name__ == "__main__":
    main()
