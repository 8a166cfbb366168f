#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: real inputs laid out the way
each target reads its bytes (see FuzzSupport.h and the targets)."""
import hashlib
import os
import struct
import sys

EN, DE, FR = 0, 1, 2
DEFAULTS = b"\x00"  # number settings left at their defaults

M, KM, INCH, FOOT = 0x2001, 0x2009, 0x2016, 0x2017
M2, KG, DEG, RAD = 0x3001, 0x5001, 0x8002, 0x8001
NEWTON, PASCAL, MPS, CELSIUS, SECOND = 0x17001, 0x2100E, 0x28001, 0x2A002, 0x2C001
UNITLESS, LENGTH, ANGLE = 0x1001, 0x2000, 0x8000
JOULE, TORQUE, ACCEL, DENSITY, FAHRENHEIT, KNOT = 0x13001, 0x2D001, 0x30001, 0x11001, 0x2A003, 0x28010


def sym(unit, variant):
    return (variant << 20) | unit


def unit_of(symbol):
    # A symbol's own unit type; meters for no symbol and for a group.
    return symbol & 0xFFFFF if symbol & 0xFFF else M


def raw_id(value):
    # 0xFF selects "any identifier", read as the dword that follows.
    return b"\xff" + struct.pack("<I", value & 0xFFFFFFFF)


def text(s, end=True):
    data = s.encode("utf-16-le", "surrogatepass")
    return data + (b"\x00\x00" if end else b"")


def settings(separators=None, negative=None, positive=None, digits=None, sizes=None):
    """Indexes into the choice tables of ApplyNumberSettings."""
    which, rest = 0, b""
    if separators is not None:
        which |= 0x01
        rest += bytes(separators)
    if negative is not None:
        which |= 0x02
        rest += bytes([negative])
    if positive is not None:
        which |= 0x04
        rest += bytes([positive])
    if digits is not None:
        which |= 0x08
        rest += bytes([digits])
    if sizes is not None:
        which |= 0x10
        rest += bytes([sizes])
    return bytes([which, 0]) + rest


def parse_seeds():
    de = settings(separators=(0, 1))  # group ".", decimal ","
    cases = [
        (EN, DEFAULTS, M, "5 m"), (EN, DEFAULTS, M, "5m"), (EN, DEFAULTS, M, " 5 m "),
        (EN, DEFAULTS, M, "1,234.5 m"), (EN, DEFAULTS, M, "12"), (EN, DEFAULTS, M, "3/4"),
        (EN, DEFAULTS, M, "1 1/2 in"), (EN, DEFAULTS, INCH, "5\u2032 3\u2033"), (EN, DEFAULTS, FOOT, "5 ft 3 in"),
        (EN, DEFAULTS, FOOT, "5'-3 1/2\""), (EN, DEFAULTS, DEG, "12\u00b030\u203215\u2033"),
        (EN, DEFAULTS, DEG, "N 45\u00b030' E"), (EN, DEFAULTS, DEG, "S12d30'W"), (EN, DEFAULTS, RAD, "1.5 rad"),
        (EN, DEFAULTS, MPS, "5 m/s"), (EN, DEFAULTS, MPS, "18 km/h"), (EN, DEFAULTS, M2, "2 m^2"),
        (EN, DEFAULTS, M2, "3 m\u00b2"), (EN, DEFAULTS, M, "(1+2)*3 m"), (EN, DEFAULTS, CELSIUS, "-5 \u00b0C"),
        (EN, DEFAULTS, KM, "1.5e3 km"), (EN, DEFAULTS, M, "5 #"), (EN, DEFAULTS, NEWTON, "5 kg\u00b7m/s\u00b2"),
        (EN, DEFAULTS, PASCAL, "3 N/m^2"), (EN, DEFAULTS, SECOND, "1:30"), (EN, DEFAULTS, KG, "2 lb"),
        (EN, DEFAULTS, UNITLESS, "42"), (EN, DEFAULTS, LENGTH, "7 ft"), (EN, DEFAULTS, M, "+5 m"),
        (EN, settings(positive=1), M, "+5 m"), (EN, DEFAULTS, M, "5 m\ud800"), (EN, DEFAULTS, M, "\udc00 5 m"),
        (EN, settings(digits=1), M, "\u0661\u0662 m"), (EN, settings(sizes=1), M, "12,34,567.5 m"),
        (EN, settings(negative=3), M, "\u22125 m"),
        (DE, de, M, "1.234,5 m"), (DE, de, KM, "0,5 km"), (FR, settings(separators=(3, 1)), M, "1\u00a0234,5 m"),
        (FR, DEFAULTS, M, "5 m"), (DE, DEFAULTS, DEG, "90\u00b0"),
        # What people type: sums, products, prefixes, exponents, pasted characters.
        (EN, DEFAULTS, INCH, "5 ft 3 1/2 in"), (EN, DEFAULTS, M, "5 m + 3 ft"), (EN, DEFAULTS, SECOND, "1 h 30 min 15 s"),
        (EN, DEFAULTS, M, "5 m - 3 ft"), (EN, DEFAULTS, INCH, "-5 ft 3 in"), (EN, DEFAULTS, M2, "3 m \u00d7 4 m"),
        (EN, DEFAULTS, TORQUE, "10 N*m"), (EN, DEFAULTS, TORQUE, "10 N.m"), (EN, DEFAULTS, ACCEL, "9.8 m s^-2"),
        (EN, DEFAULTS, ACCEL, "9.8 m\u22c5s\u207b\u00b2"), (EN, DEFAULTS, PASCAL, "5 N/mm2"), (EN, DEFAULTS, DENSITY, "1000 kg m^-3"),
        (EN, DEFAULTS, PASCAL, "5 hPa"), (EN, DEFAULTS, JOULE, "5 MWh"), (EN, DEFAULTS, JOULE, "5 kJ"),
        (EN, DEFAULTS, ACCEL, "2 g\u2080"), (EN, DEFAULTS, KG, "5 t"), (EN, DEFAULTS, DEG, "1 rev"),
        (EN, DEFAULTS, FAHRENHEIT, "68F"), (EN, DEFAULTS, KNOT, "10 kt"), (EN, DEFAULTS, M, "1.5e+3 m"),
        (EN, DEFAULTS, INCH, "1\u00bd in"), (EN, DEFAULTS, INCH, "5' 3\u00bd\""), (EN, DEFAULTS, M, "\uff15 \uff4d"),
        (EN, DEFAULTS, M, "5\u202fm"), (EN, DEFAULTS, M, "5\tm"), (EN, DEFAULTS, DEG, "45\u00ba"),
        (EN, DEFAULTS, DEG, "N 60\u00b0 E"), (EN, DEFAULTS, DEG, "45\u00b0 30' 15\""), (EN, DEFAULTS, INCH, "3\u20444"),
        (EN, DEFAULTS, M, "5 Meters"), (EN, DEFAULTS, M, "1,5 m"),
    ]
    for locale, number, unit, s in cases:
        yield bytes([locale]) + number + raw_id(unit) + text(s, end=False)


def format_seeds():
    values = [0.0, 1.0, -1.0, 1234.5678, -0.004, 1e308, -1e308, 5e-324, 2.2250738585072014e-308,
              float("inf"), float("-inf"), float("nan"), 0.5, 63.75, 1e-7, 123456789012345.0]
    symbols = [0, M, LENGTH, sym(M, 1), sym(KM, 1), sym(INCH, 4), sym(INCH, 6), sym(FOOT, 2), sym(DEG, 3),
               sym(DEG, 4), sym(DEG, 5), sym(CELSIUS, 1), sym(UNITLESS, 1), sym(UNITLESS, 2), sym(MPS, 1)]
    n = 0
    for value in values:
        for symbol in symbols:
            n += 1
            fmt = n % 7
            precision = (n * 7) % 100 if n % 5 else 2
            capacity = 40 if n % 3 else 10 + n % 20
            yield (bytes([n % 3]) + DEFAULTS + bytes([fmt, precision]) + raw_id(unit_of(symbol)) + raw_id(symbol)
                   + b"\xff" + bytes([capacity]) + struct.pack("<d", value) + b"\x01")


def symbol_string_seeds():
    cases = [
        (sym(M, 1), 1, 12.5, "{0} metres", "", "12 metres"),
        (sym(FOOT, 1), 1, 3.0, "{0} feet", "{0} ft.", "3 ft."),
        (sym(M, 1), 0, 1.0, "{0}{1}", "", "1 m"),
        (sym(M, 1), 1, 1.0, "{0", "a}b", "1 m"),
        (sym(M, 1), 1, 1.0, "{a}", "[{0}]", "[4]"),
        (sym(KM, 1), 1, 2.0, "<{0}>", "<{0}>", "<2>"),
        (sym(DEG, 1), 1, 45.0, "{0} deg", "{0} grad", "45 deg"),
        (sym(INCH, 4), 1, 63.0, "{0}ft {1}in", "{0}ft {1}in", "5ft 3in"),
        (sym(CELSIUS, 1), 1, -40.0, "{0} Celsius", "", "-40 Celsius"),
        (M, 1, 1.0, "{0} unit", "", "1 unit"),
        (0x7FFFFFFF, 1, 1.0, "{0} x", "{0} x", "1 x"),
    ]
    for i, (symbol, same, value, fmt, parse, typed) in enumerate(cases):
        head = bytes([i % 3]) + DEFAULTS + raw_id(symbol) + bytes([same])
        if not same:
            head += raw_id(sym(KM, 1))
        yield head + struct.pack("<d", value) + text(fmt) + text(parse) + text(typed, end=False)


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for seed in seeds:
        name = hashlib.sha1(seed).hexdigest()
        with open(os.path.join(folder, name), "wb") as f:
            f.write(seed)


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")
    write(os.path.join(root, "parse"), parse_seeds())
    write(os.path.join(root, "format"), format_seeds())
    write(os.path.join(root, "symbol_strings"), symbol_string_seeds())
