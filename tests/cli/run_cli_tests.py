#!/usr/bin/env python3
"""Runs the nvunits binary the way a user does and checks what it prints.

Two suites:
  cases   the table below: each subcommand, batch mode, every exit status;
  readme  every "$ nvunits ..." line of the README's console blocks, whose
          following lines are the exact expected standard output, so the
          README cannot drift from the program.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys

# (name, arguments, stdin, exit status, stdout pattern, stderr pattern)
# Patterns are regular expressions searched in the whole stream; None means
# the stream must be empty.
CASES = [
    ("convert feet-inches to meters", ["convert", "5'3 1/2\"", "m"], None, 0, r"^1\.61 m\n$", None),
    ("convert velocity", ["convert", "12.5 m/s", "km/h"], None, 0, r"^45\.00 km/h\n$", None),
    # A bearing is an angle counted from east towards north.
    ("convert bearing to degrees", ["convert", "N 45°30' E", "0x408002"], None, 0, r"^44°30'\n$", None),
    ("convert bearing to bearing", ["convert", "N 45°30' E", "0x508002"], None, 0, r"^N 45°30' E\n$", None),
    ("parse mixed number without binary noise", ["parse", "1 1/2 in", "in"], None, 0, r"^1\.5\n$", None),
    # Offset scales pass through kelvin; an exact reading comes out exact,
    # and what the base value holds is kept (1e-9 °C is 273.150000001 K).
    ("parse offset scale to offset scale: freezing point", ["parse", "32 °F", "°C"], None, 0, r"^0\n$", None),
    ("parse offset scale to offset scale: room temperature", ["parse", "20 degC", "°F"], None, 0, r"^68\n$", None),
    ("parse offset scale to offset scale: where the scales meet", ["parse", "-40 °C", "°F"], None, 0, r"^-40\n$", None),
    ("parse to an offset scale from its base", ["parse", "-459.67 °F", "K"], None, 0, r"^0\n$", None),
    ("parse to an offset scale keeps small differences", ["parse", "1e-9 K", "°C"], None, 0, r"^-273\.149999999\n$",
     None),
    ("parse from an offset scale keeps small differences", ["parse", "1e-9 °C", "K"], None, 0, r"^273\.150000001\n$",
     None),
    ("convert offset scale at full precision", ["--precision", "15", "convert", "32 °F", "°C"], None, 0,
     r"^0\.000000000000000°C\n$", None),
    ("convert offset scale: where the scales meet", ["convert", "-40 °C", "°F"], None, 0, r"^-40\.00°F\n$", None),
    ("parse power after a unit quotient", ["parse", "5 m/s^2", "0x30001"], None, 0, r"^5\n$", None),
    ("format default symbol", ["format", "12.5", "m"], None, 0, r"^12\.50 m\n$", None),
    ("format negative value", ["format", "-2.5", "m"], None, 0, r"^-2\.50 m\n$", None),
    ("format with symbol", ["format", "1", "m", "ft"], None, 0, r"^3\.28 ft\n$", None),
    ("format precision and grouping", ["--precision", "3", "format", "1234567.891", "m"], None, 0,
     r"^1,234,567\.891 m\n$", None),
    ("format custom separators", ["--decimal-separator", ",", "--group-separator", ".", "format", "1234.5", "m"],
     None, 0, r"^1\.234,50 m\n$", None),
    ("format group sizes", ["--group-sizes", "3,2", "--precision", "0", "format", "12345678", "m"], None, 0,
     r"^1,23,45,678 m\n$", None),
    ("format fixed point", ["--format", "Fixed Point", "format", "1234.5", "m"], None, 0, r"^1234\.50 m\n$", None),
    ("parse prints full precision", ["parse", "12.5 km", "m"], None, 0, r"^12500\n$", None),
    ("a bare number is in the target unit", ["parse", "12.5", "ft"], None, 0, r"^12\.5\n$", None),
    ("parse by unit id", ["parse", "1 ft", "0x2001"], None, 0, r"^0\.3048\n$", None),
    ("parse by display name", ["parse", "1 in", "meter"], None, 0, r"^0\.0254\n$", None),
    ("names groups", ["names", "groups"], None, 0, r"0x2000\s+\S+\s+Length\n", None),
    ("names units", ["names", "units", "Length"], None, 0, r"0x2001\s+\S+\s+meter\n", None),
    ("names symbols", ["names", "symbols", "0x2001"], None, 0, r"0x202001\s+\S+\s+m\n", None),
    ("names formats", ["names", "formats"], None, 0, r"2\s+\S+\s+Fixed Point\n", None),
    ("names units with definitions: the catalogue's choice of ton force", ["names", "units", "Force", "--definitions"],
     None, 0, r"0x1701A  ton force\n  symbols:    tnf\n  factor:     9806\.65 \(exact\)\n.*\n.*\n  choice:     The metric",
     None),
    ("definitions only with names units", ["names", "groups", "--definitions"], None, 1, None,
     r"--definitions goes with: nvunits names units GROUP"),
    ("german names", ["--locale", "de-DE", "names", "groups"], None, 0, r"0x2000\s+\S+\s+L\u00e4nge\n", None),
    # A locale without translations of its own writes and reads as the
    # nearest shipped one of its language.
    ("british english writes as american", ["--locale", "en-GB", "format", "1", "m"], None, 0, r"^1\.00 m\n$", None),
    ("austrian german reads feet", ["--locale", "de-AT", "parse", "5 ft", "m"], None, 0, r"^1\.524\n$", None),
    ("bare french names", ["--locale", "fr", "names", "groups"], None, 0, r"0x2000\s+\S+\s+Longueur\n", None),
    ("batch goes on after a bad line", ["--batch", "convert", "m"], "1 m\n5 #\n1 ft\n", 2,
     r"^1\.00 m\n0\.30 m\n$", r"^nvunits: line 2: cannot read \"5 #\": unknown word \"#\"\n$"),
    # A line that cannot be read whole is an error of its own: never its front
    # read as if it were all, never another encoding guessed from its bytes.
    ("batch line with a NUL", ["--batch", "convert", "m"], b"1\0 ft\n1 ft\n", 2, r"^0\.30 m\n$",
     r"^nvunits: line 1: line holds a NUL character\n$"),
    ("batch input is UTF-8 after a UTF-16 mark", ["--batch", "convert", "m"], b"\xff\xfe1 ft\n1 ft\n", 2,
     r"^0\.30 m\n$", r"^nvunits: line 1: line is not UTF-8\n$"),
    ("batch line not UTF-8", ["--batch", "convert", "m"], b"1 ft\n1 \xe9 ft\n1 \xed\xa0\x80\n", 2,
     r"^0\.30 m\n$", r"^nvunits: line 2: line is not UTF-8\nnvunits: line 3: line is not UTF-8\n$"),
    ("batch UTF-8 mark and CRLF lines", ["--batch", "convert", "m"], b"\xef\xbb\xbf1 ft\r\n2 ft\r\n", 0,
     r"^0\.30 m\n0\.61 m\n$", None),
    ("batch line too long", ["--batch", "convert", "m"], b"1" * 300000 + b" ft\n1 ft\n", 2, r"^0\.30 m\n$",
     r"^nvunits: line 1: line longer than 262144 bytes\n$"),
    # The limit counts the bytes before the line end, a "\r" of "\r\n" among
    # them; a line of exactly the limit is read (and then refused as text).
    ("batch line of exactly the limit", ["--batch", "parse", "m"], b"1" + b" " * 262142 + b"m\n1 ft\n", 2,
     r"^0\.3048\n$", r"^nvunits: line 1: cannot read"),
    ("batch line one byte over the limit", ["--batch", "parse", "m"], b"1" + b" " * 262142 + b"m\r\n1 ft\n", 2,
     r"^0\.3048\n$", r"^nvunits: line 1: line longer than 262144 bytes\n$"),
    ("batch last line without a line end", ["--batch", "convert", "m"], b"1 ft\n2 ft", 0, r"^0\.30 m\n0\.61 m\n$",
     None),
    ("batch NUL in a last line without a line end", ["--batch", "convert", "m"], b"1 ft\n1\0 ft", 2, r"^0\.30 m\n$",
     r"^nvunits: line 2: line holds a NUL character\n$"),
    ("batch line over the text limit", ["--batch", "parse", "m"], b"1" + b" " * 70000 + b"m\n", 2, None,
     r"^nvunits: line 1: cannot read"),
    ("compound symbol refuses infinity", ["format", "--", "-inf", "in", "0x702016"], None, 2, None, r"cannot write -inf"),
    ("compound symbol refuses NaN", ["format", "nan", "0x8002", "0x408002"], None, 2, None, r"cannot write nan"),
    ("empty parentheses", ["parse", "1 () m", "m"], None, 2, None, r"cannot read"),
    # Each error is one line that says why, from the library's diagnostics.
    ("unreadable text", ["parse", "5 #", "m"], None, 2, None, r"^nvunits: cannot read \"5 #\": unknown word \"#\"\n$"),
    ("unknown word", ["convert", "5 qq", "m"], None, 2, None, r"^nvunits: cannot read \"5 qq\": unknown word \"qq\"\n$"),
    ("wrong dimension", ["convert", "5 kg", "m"], None, 2, None, r"^nvunits: \"5 kg\" is a mass, not a length\n$"),
    ("wrong dimension of no group", ["convert", "5 kg·m³", "m"], None, 2, None,
     r"^nvunits: \"5 kg·m³\" is not a length\n$"),
    ("malformed number", ["convert", "1.2.3 m", "m"], None, 2, None,
     r"^nvunits: cannot read \"1\.2\.3 m\": malformed number \"1\.2\.3\"\n$"),
    ("text that ends too soon", ["convert", "5 m/", "m/s"], None, 2, None,
     r"^nvunits: cannot read \"5 m/\": it ends before it is whole\n$"),
    ("unbalanced parenthesis", ["convert", "5 kg/(m·s²", "Pa"], None, 2, None,
     r"^nvunits: cannot read \"5 kg/\(m·s²\": \"\(\" has no partner\n$"),
    ("german wrong dimension", ["--locale", "de-DE", "convert", "5 kg", "m"], None, 2, None,
     r"^nvunits: „5 kg“ ist vom Typ Masse, nicht vom Typ Länge\n$"),
    ("german unknown word", ["--locale", "de-DE", "convert", "5 qq", "m"], None, 2, None,
     r"^nvunits: „5 qq“ ist nicht lesbar: unbekanntes Wort „qq“\n$"),
    ("french wrong dimension", ["--locale", "fr-FR", "convert", "5 kg", "m"], None, 2, None,
     "^nvunits: «\u00a05 kg\u00a0» est du type Masse, et non du type Longueur\n$"),
    ("french unknown word", ["--locale", "fr-FR", "convert", "5 qq", "m"], None, 2, None,
     "^nvunits: impossible de lire «\u00a05 qq\u00a0»\u00a0: mot inconnu «\u00a0qq\u00a0»\n$"),
    # Targets resolve as the reader reads text.
    ("lb is the avoirdupois pound", ["convert", "1 kg", "lb"], None, 0, r"^2\.20 lb\n$", None),
    ("symbol case matters: MV is not mV", ["convert", "11 kV", "MV"], None, 0, r"^0\.01 MV\n$", None),
    ("t is no tesla", ["convert", "1000 kg", "t"], None, 0, r"^1\.00 Mg\n$", None),
    ("a plural the reader takes", ["convert", "5 ft", "feet"], None, 0, r"^5\.00 ft\n$", None),
    ("gal", ["convert", "1 gal", "gal"], None, 0, r"^1\.00 gal\(US\)\n$", None),
    ("ton is the short ton", ["convert", "1 ton", "ton"], None, 0, r"^1\.00 sh tn\n$", None),
    ("rpm, a unit with only its name", ["convert", "60 rpm", "rpm"], None, 0, r"^60\.00 revolution per minute\n$",
     None),
    ("expression target: a power", ["convert", "1 m^2", "m^2"], None, 0, r"^1\.00 m²\n$", None),
    ("expression target: a quotient", ["convert", "1 g/cm3", "kg/m3"], None, 0, r"^1,000\.00 kg/m³\n$", None),
    ("expression target: another spelling", ["convert", "100 km/h", "km/hr"], None, 0, r"^100\.00 km/h\n$", None),
    ("expression target: a product", ["convert", "1 N·m", "lbf·ft"], None, 0, r"^0\.74 ", None),
    ("expression no unit matches is written as typed", ["convert", "1013 mbar", "hPa"], None, 0,
     r"^1,013\.00 hPa\n$", None),
    ("prefixed expression keeps its text", ["convert", "1 kcal", "kJ"], None, 0, r"^4\.19 kJ\n$", None),
    ("parse into an expression", ["parse", "1013 mbar", "hPa"], None, 0, r"^1013\n$", None),
    ("a bare number is in the expression's unit", ["convert", "1013", "hPa"], None, 0, r"^1,013\.00 hPa\n$", None),
    ("a display name writes the unit's symbol", ["convert", "1 m", "foot"], None, 0, r"^3\.28 ft\n$", None),
    ("a display name in the plural", ["convert", "1 m/s", "feet per second"], None, 0, r"^3\.28 ft/s\n$", None),
    ("a unit id writes the unit's symbol", ["convert", "12 m", "0x2001"], None, 0, r"^12\.00 m\n$", None),
    ("short name of a compound symbol", ["format", "30.5", "in", "ft-in-frac"], None, 0, r"^2'6 1/2\"\n$", None),
    ("short name as the target", ["convert", "12.5 deg", "dms"], None, 0, r"^12°30'\n$", None),
    ("short name of the bearing", ["convert", "N 45°30' E", "bearing"], None, 0, r"^N 45°30' E\n$", None),
    ("names symbols shows short names", ["names", "symbols", "in"], None, 0,
     r"0x702016\s+Inch_FootPrimeInchDoublePrime_Fraction\s+ft' in\" ½\s+ft-in-frac\n", None),
    ("help lists short names", ["--help"], None, 0, r"ft-in-frac", None),
    # Usage errors: one clear line, exit 1, and nothing of the library's
    # debug checks.
    ("unknown locale", ["--locale", "xx-YY", "convert", "1 m", "ft"], None, 1, None,
     r"^nvunits: unknown locale \"xx-YY\"\n$"),
    ("missing translations folder", ["--translations", "/nonexistent/nvunits", "convert", "1 m", "ft"], None, 1,
     None, r"^nvunits: no translations folder \"/nonexistent/nvunits\"\n$"),
    ("equal separators", ["--decimal-separator", ",", "--group-separator", ",", "format", "1234.5", "m"], None, 1,
     None, r"^nvunits: the decimal and group separators must differ \(both are \",\"\)\n$"),
    ("decimal separator equal to the default group separator", ["--decimal-separator", ",", "format", "1234.5", "m"],
     None, 1, None, r"^nvunits: the decimal and group separators must differ"),
    ("german equal separators", ["--locale", "de-DE", "--decimal-separator", ".", "format", "1", "m"], None, 1,
     None, r"^nvunits: Dezimal- und Tausendertrennzeichen müssen sich unterscheiden \(beide sind „\.“\)\n$"),
    ("not a number", ["format", "abc", "m"], None, 2, None, r"\"abc\" is not a number"),
    ("unknown command", ["frobnicate"], None, 1, None, r"unknown command"),
    ("unknown unit lists candidates", ["parse", "1", "meterr"], None, 1, None, r"unknown unit \"meterr\""),
    ("unknown option", ["--nonsense", "names", "groups"], None, 1, None, r"nonsense"),
    ("bad precision", ["--precision", "100", "format", "1", "m"], None, 1, None, r"precision"),
    ("bad locale", ["--locale", "../../etc", "names", "groups"], None, 1, None, r"unknown locale"),
    ("locale with an empty part", ["--locale", "de-", "names", "groups"], None, 1, None, r"unknown locale \"de-\""),
    ("locale part too long", ["--locale", "de-ABCDEFGHI", "names", "groups"], None, 1, None, r"unknown locale"),
    ("missing arguments", ["convert", "1 m"], None, 1, None, r"usage: nvunits convert TEXT TARGET"),
    ("help", ["--help"], None, 0, r"convert TEXT TARGET", None),
    ("version", ["--version"], None, 0, r"^nvunits \d+\.\d+\.\d+\n$", None),
]

# What ICU writes for -1234567.891 with two fraction digits in each locale;
# with --locale the tool writes numbers as the locale does.
LOCALE_NUMBERS = [
    ("en-US", "-1,234,567.89"),
    ("de-DE", "-1.234.567,89"),
    ("fr-FR", "-1\u202f234\u202f567,89"),
    ("es-ES", "-1.234.567,89"),
    ("it-IT", "-1.234.567,89"),
    ("pt-BR", "-1.234.567,89"),
    ("ja-JP", "-1,234,567.89"),
    ("zh-CN", "-1,234,567.89"),
    ("zh-TW", "-1,234,567.89"),
    ("ko-KR", "-1,234,567.89"),
    ("ru-RU", "-1\u00a0234\u00a0567,89"),
    ("pl-PL", "-1\u00a0234\u00a0567,89"),
    ("hi-IN", "-12,34,567.89"),
    ("ar-EG", "\u061c-\u0661\u066c\u0662\u0663\u0664\u066c\u0665\u0666\u0667\u066b\u0668\u0669"),
]
CASES += [("numbers of " + locale, ["--locale", locale, "format", "-1234567.891", "m"], None, 0,
           "^" + re.escape(text + " m") + "\n$", None) for locale, text in LOCALE_NUMBERS]
# The tool's own messages in each further locale, with the library's group
# names set in where they need no inflection (a mass read where a length was
# asked for).
LOCALE_WRONG_DIMENSION = [
    ("es-ES", "«5 kg» es del tipo Masa, no del tipo Longitud"),
    ("it-IT", "«5 kg» è del tipo Massa, non del tipo Lunghezza"),
    ("pt-BR", "“5 kg” é do tipo Massa, e não do tipo Comprimento"),
    ("ja-JP", "「5 kg」は質量であり、長さではありません"),
    ("zh-CN", "“5 kg”是质量，而不是长度"),
    ("zh-TW", "「5 kg」是質量，而不是長度"),
    ("ko-KR", "“5 kg”: 질량 유형이며 길이 유형이 아닙니다"),
    ("ru-RU", "«5 kg» относится к типу Масса, а не к типу Длина"),
    ("pl-PL", "„5 kg” jest typu Masa, a nie typu Długość"),
]
CASES += [("wrong dimension in " + locale, ["--locale", locale, "convert", "5 kg", "m"], None, 2, None,
           "^" + re.escape("nvunits: " + text) + "\n$") for locale, text in LOCALE_WRONG_DIMENSION]
CASES += [
    # Each number option still overrides one convention; --plain-numbers
    # keeps the defaults; the numbers a locale reads.
    ("locale conventions with an option", ["--locale", "de-DE", "--group-separator", "'", "format", "1234567.891", "m"],
     None, 0, r"^1'234'567,89 m\n$", None),
    ("plain numbers", ["--locale", "de-DE", "--plain-numbers", "format", "1234567.891", "m"], None, 0,
     r"^1,234,567\.89 m\n$", None),
    ("german reads a decimal comma", ["--locale", "de-DE", "parse", "1,5 m", "cm"], None, 0, r"^150\n$", None),
    ("spanish four digits either way", ["--batch", "--locale", "es-ES", "parse", "m"], "1234,5 m\n1.234,5 m\n", 0,
     r"^1234\.5\n1234\.5\n$", None),
    ("arabic reads both digits", ["--batch", "--locale", "ar-EG", "parse", "m"], "5 m\n\u0665 m\n", 0,
     r"^5\n5\n$", None),
]


def run(binary, args, stdin):
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
    data = stdin if isinstance(stdin, bytes) else (stdin or "").encode()
    return subprocess.run([binary] + args, input=data, capture_output=True, env=env, timeout=60)


def check_stream(label, text, pattern, failures):
    if pattern is None:
        if text:
            failures.append(f"{label}: expected nothing, got {text!r}")
    elif not re.search(pattern, text):
        failures.append(f"{label}: {pattern!r} not found in {text!r}")


def run_cases(binary):
    failures = []
    for name, args, stdin, status, out, err in CASES:
        result = run(binary, args, stdin)
        errors = []
        if result.returncode != status:
            errors.append(f"exit status {result.returncode}, expected {status}")
        check_stream("stdout", result.stdout.decode("utf-8", "replace"), out, errors)
        check_stream("stderr", result.stderr.decode("utf-8", "replace"), err, errors)
        if errors:
            failures.append(f"[{name}] nvunits {shlex.join(args)}\n    " + "\n    ".join(errors))
    return failures


# Output written to one stream as a terminal shows it (standard error into
# standard output): results are buffered, so each error line must still come
# after the results of the lines before it, and everything must be out when
# the process ends. (name, arguments, stdin, exit status, exact merged output)
MERGED_CASES = [
    ("errors stay between the results around them", ["--batch", "convert", "km/h"],
     "1 m/s\nxx\n2 m/s\n5 kg\n", 2,
     '3.60 km/h\nnvunits: line 2: cannot read "xx": unknown word "xx"\n7.20 km/h\n'
     'nvunits: line 4: "5 kg" is a mass, not a velocity\n'),
    ("a usage error after nothing written", ["convert", "1 m", "qq"], None, 1,
     'nvunits: unknown unit "qq"\nTry \'nvunits --help\' for more information.\n'),
    # More than any stream buffer holds, then an error: the results before
    # it are all written first, and the last ones after it too.
    ("a long run is written whole", ["--batch", "convert", "km/h"], "1 m/s\n" * 30000 + "xx\n" + "2 m/s\n" * 3, 2,
     "3.60 km/h\n" * 30000 + 'nvunits: line 30001: cannot read "xx": unknown word "xx"\n' + "7.20 km/h\n" * 3),
]


def run_merged_cases(binary):
    failures = []
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
    for name, args, stdin, status, expected in MERGED_CASES:
        result = subprocess.run([binary] + args, input=(stdin or "").encode(), stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, env=env, timeout=60)
        got = result.stdout.decode("utf-8", "replace")
        errors = []
        if result.returncode != status:
            errors.append(f"exit status {result.returncode}, expected {status}")
        if got != expected:
            first = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b), min(len(got), len(expected)))
            errors.append(f"output differs at character {first}: got {got[first:first + 80]!r}, "
                          f"expected {expected[first:first + 80]!r} ({len(got)} vs {len(expected)} characters)")
        if errors:
            failures.append(f"[{name}] nvunits {shlex.join(args)}\n    " + "\n    ".join(errors))
    return failures


def readme_examples(readme):
    """Yields (command line, expected stdout) from ```console blocks."""
    text = open(readme, encoding="utf-8").read()
    for block in re.findall(r"```console\n(.*?)```", text, re.S):
        command, expected = None, []
        for line in block.splitlines():
            if line.startswith("$ "):
                if command:
                    yield command, expected
                command, expected = line[2:], []
            elif command is not None:
                expected.append(line)
        if command:
            yield command, expected


def run_readme(binary, readme):
    failures = []
    bindir = os.path.dirname(os.path.abspath(binary))
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", PATH=bindir + os.pathsep + os.environ.get("PATH", ""))
    count = 0
    for command, expected in readme_examples(readme):
        if "nvunits" not in command:
            continue
        count += 1
        result = subprocess.run(["sh", "-c", command], capture_output=True, env=env, timeout=60)
        got = result.stdout.decode("utf-8", "replace").splitlines()
        if got != expected:
            failures.append(f"README: $ {command}\n    expected {expected!r}\n    got      {got!r}\n    stderr   "
                            f"{result.stderr.decode('utf-8', 'replace')!r}")
    if count == 0:
        failures.append("README: no nvunits examples found")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nvunits", required=True)
    parser.add_argument("--readme")
    parser.add_argument("suite", choices=["cases", "readme"])
    options = parser.parse_args()
    failures = run_cases(options.nvunits) + run_merged_cases(options.nvunits) if options.suite == "cases" else run_readme(options.nvunits, options.readme)
    for failure in failures:
        print(failure)
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
