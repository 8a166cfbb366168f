#!/usr/bin/env python3
"""Prints the medians of the benchmark programs' JSON output and the ratios
that the library's performance targets are stated in.

    bench-report.py [--callgrind BINDIR] FILE.json...

With --callgrind, every per-call case of the programs in BINDIR is also run
under valgrind's callgrind, once with 1 and once with 1001 calls, and the
difference gives the instructions per call (a figure that does not move
with the load of the machine); the step of every timed one-shot measurement
is counted alone, in a child of its own. Each ratio target then shows the
matching instruction-count ratio beside the time ratio and how far the two
agree.

A case that failed its check (before or after its timed loop) is shown with
its error and gives no figure to any ratio; the report then exits with 1.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (label, numerator, denominator or None for an absolute figure, must, aim, kind)
# kind: "ratio" of two medians; "ratio_ir", a ratio the target states in
# instructions: of the counts with --callgrind (the time ratio beside it),
# else of the medians; "time", "bytes" or "ir" (instructions, with
# --callgrind) of one case; "per_term": the difference of two cases of n1 and
# n2 terms (numerator "case@n1", denominator "case@n2") per term, in
# instructions with --callgrind, else in time.
TARGETS = [
    ("First formatter of a process / ICU first LocalizedNumberFormatter", "Startup/first_formatter", "Baseline/ICU_first_formatter", 1.5, 1.0, "ratio"),
    ("First formatter of a process / UDUNITS-2 ut_read_xml", "Startup/first_formatter", "Baseline/UDUNITS2_ut_read_xml", 1.0, 0.3, "ratio"),
    ("A second formatter of a built locale", "Startup/second_formatter", None, 10e3, 5e3, "time"),
    ("A further locale (de-DE after en-US), instructions", "Startup/second_locale", None, 3e6, 1.5e6, "ir"),
    # The translation files' bytes, which the library holds whole once per
    # loaded file, are their own rows (Memory/*_translation_files); the
    # targets are on the rest of the heap.
    ("Heap held by one built locale, translation files apart", "Memory/built_locale_without_translation_files", None, 300 * 1024, 150 * 1024, "bytes"),
    ("Heap added by a further locale (de-DE after en-US), translation files apart", "Memory/second_locale_without_translation_files", None, 300 * 1024, 150 * 1024, "bytes"),
    ('Format "12.50 m" / (to_chars + append), instructions', "Format/meters", "Baseline/to_chars_append", 1.2, 1.0, "ratio_ir"),
    ('Format "12.50 m" / (snprintf + append)', "Format/meters", "Baseline/snprintf_append", 1.0, 0.6, "ratio"),
    ('Format "12.50 m" / ICU LocalizedNumberFormatter', "Format/meters", "Baseline/ICU_LocalizedNumberFormatter", 0.3, 0.2, "ratio"),
    ('Format feet-inches fraction / Format "12.50 m"', "Format/feet_inches_fraction", "Format/meters", 1.5, 1.2, "ratio"),
    ('Parse "12.5" for a length / strtod, instructions', "Parse/number", "Baseline/strtod", 1.0, 0.6, "ratio_ir"),
    ('Parse "12.5 m/s" / UDUNITS-2 parse + convert, instructions', "Parse/velocity", "Baseline/UDUNITS2_parse_convert", 0.12, 0.08, "ratio_ir"),
    ("Per term of a long expression (m\u00b7m/m\u00b7...), instructions", "Parse/long_expression_9_terms@9", "Parse/long_expression_33_terms@33", 1700, 1000, "per_term"),
    ('One nvunits convert process / GNU units -t, cpu', "CLI/nvunits_convert", "Baseline/units_convert", 1.0, 0.7, "ratio"),
    ("nvunits --batch convert, 1 M lines / the same job in C", "CLI/nvunits_batch", "Baseline/C_batch", 2.5, 1.8, "ratio"),
]


# Ratios shown beside the targets to explain them, with no target of their
# own: (label, numerator, denominator).
REFERENCES = [
    ("A process that only loads Qt Core / GNU units -t, cpu", "Baseline/Qt_Core_process", "Baseline/units_convert"),
    ("One nvunits convert process / a process that only loads Qt Core, cpu", "CLI/nvunits_convert", "Baseline/Qt_Core_process"),
]

def base_name(run_name):
    """The case name without Google Benchmark's decorations."""
    return re.sub(r"(/iterations:\d+|/manual_time|/repeats:\d+|/real_time)+$", "", run_name)


def load(paths):
    """Per case: the median time (ns), its spread (cv), a bytes counter, or
    the error of a failed case. One failed run fails the case: a median of
    the runs that passed would be a figure of work that was not proved."""
    medians = {}
    for path in paths:
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print(f"bench-report: cannot read {path}: {e}", file=sys.stderr)
            continue
        for b in data.get("benchmarks", []):
            name = base_name(b.get("run_name", b["name"]))
            if "error" in medians.get(name, {}):
                continue
            if b.get("error_occurred"):
                medians[name] = {"error": b.get("error_message", "error")}
                continue
            aggregate = b.get("aggregate_name")
            if aggregate == "cv":
                medians.setdefault(name, {})["cv"] = b["real_time"]
                continue
            if aggregate not in (None, "median"):
                continue
            if aggregate is None and "ns" in medians.get(name, {}):
                continue  # a median from repetitions wins over a single run
            entry = medians.setdefault(name, {})
            entry["ns"] = b["real_time"] * UNIT_NS.get(b.get("time_unit", "ns"), 1.0)
            if "bytes" in b:
                entry["bytes"] = b["bytes"]
            if "instructions" in b:
                entry["instructions"] = b["instructions"]
    return medians


def show_time(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.1f} us"
    return f"{ns:.1f} ns"


def show_bytes(n):
    return f"{n / 1024:.0f} KiB"


def callgrind_total(command, options=()):
    """Instructions callgrind counted for command, or None when it failed."""
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as out:
        run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out.name}", *options, *command],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return None
        with open(out.name) as counts_file:
            for line in counts_file:
                if line.startswith(("summary:", "totals:")):
                    return int(line.split()[1])
    return None


def listed(path, option):
    """The names a program lists for option (none when it has no such list)."""
    run = subprocess.run([path, option], capture_output=True, text=True)
    return run.stdout.splitlines() if run.returncode == 0 else []


def callgrind(bindir):
    """Instructions per call of every loop case, and of the step of every
    timed one-shot measurement (counted inside MeasuredStep only), by name."""
    results = {}
    for program in sorted(os.listdir(bindir)):
        path = os.path.join(bindir, program)
        if not program.startswith("bench_") or not os.access(path, os.X_OK):
            continue
        for case in listed(path, "--list-loops"):
            counts = [callgrind_total([path, "--loop", case, str(n)]) for n in (1, 1001)]
            results[case] = None if None in counts else (counts[1] - counts[0]) / 1000.0
        for child in listed(path, "--list-timed-children"):
            results[child] = callgrind_total([path, "--child", child],
                                             ["--collect-atstart=no", "--toggle-collect=*MeasuredStep*"])
    return results


# A time ratio and the matching instruction-count ratio should agree within
# this factor; beyond it, the timed work or the machine's load is suspect.
AGREEMENT = 1.5


def show_spread(m):
    return f"cv {m['cv'] * 100:4.1f}%" if "cv" in m else ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--callgrind", metavar="BINDIR")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    medians = load(args.files)
    counts = callgrind(args.callgrind) if args.callgrind else {}
    # Cases outside the programs (the tool's processes) bring their own counts.
    if args.callgrind:
        counts.update({n: m["instructions"] for n, m in medians.items() if "instructions" in m})

    print("Medians" + (" and instructions per call (callgrind)" if counts else ""))
    failed = []
    for name in sorted(set(medians) | set(counts)):
        m = medians.get(name, {})
        ir = counts.get(name, "")
        shown_ir = "" if name not in counts else ("failed" if ir is None else f"{ir:,.0f}")
        if "error" in m:
            failed.append(name)
            print(f"  {name:48} FAILED: {m['error']}")
            continue
        if name in counts and ir is None:
            failed.append(name)
        if "bytes" in m:
            shown = show_bytes(m["bytes"])
        elif "ns" in m:
            shown = show_time(m["ns"])
        else:
            shown = "n/a"
        print(f"  {name:48} {shown:>12} {show_spread(m):>9} {shown_ir:>12}".rstrip())

    print()
    header = f"{'Target':56} {'measured':>12} {'must':>10} {'aim':>10}  {'status':8}"
    if counts:
        header += f" {'instr':>8} {'agree':>6}"
    print(header.rstrip())
    missed = 0
    for label, num, den, must, aim, kind in TARGETS:
        if kind == "per_term":
            (num, n1), (den, n2) = (x.rsplit("@", 1) for x in (num, den))
            n1, n2 = int(n1), int(n2)
        a = medians.get(num)
        b = medians.get(den) if den else None
        if not a or "error" in a or (den and (not b or "error" in b)):
            why = "FAILED" if (a and "error" in a) or (b and "error" in b) else "not measured"
            print(f"{label:56} {'n/a':>12} {'':>10} {'':>10}  {why}")
            missed += 1
            continue
        if kind == "per_term":
            use_ir = counts.get(num) is not None and counts.get(den) is not None
            if use_ir:
                value = (counts[den] - counts[num]) / (n2 - n1)
                shown, must_s, aim_s = f"{value:,.0f} Ir", f"<= {must:,.0f}", f"<= {aim:,.0f}"
            else:
                per_term_ns = (b["ns"] - a["ns"]) / (n2 - n1)
                print(f"{label:56} {show_time(per_term_ns):>12} {'':>10} {'':>10}  (instructions with CALLGRIND=1)")
                continue
        elif kind == "ir":
            if counts.get(num) is None:
                print(f"{label:56} {show_time(a['ns']):>12} {'':>10} {'':>10}  (instructions with CALLGRIND=1)")
                continue
            value = counts[num]
            shown, must_s, aim_s = f"{value / 1e6:.2f} M Ir", f"<= {must / 1e6:g} M", f"<= {aim / 1e6:g} M"
        elif kind == "ratio_ir" and counts.get(num) and counts.get(den):
            value = counts[num] / counts[den]
            shown, must_s, aim_s = f"{value:.3f}", f"<= {must:g}", f"<= {aim:g}"
        elif kind in ("ratio", "ratio_ir"):
            value = a["ns"] / b["ns"]
            shown, must_s, aim_s = f"{value:.3f}", f"<= {must:g}", f"<= {aim:g}"
        elif kind == "time":
            value = a["ns"]
            shown, must_s, aim_s = show_time(value), f"<= {show_time(must)}", f"<= {show_time(aim)}"
        else:
            value = a.get("bytes", float("inf"))
            shown, must_s, aim_s = show_bytes(value), f"<= {show_bytes(must)}", f"<= {show_bytes(aim)}"
        status = "aim met" if value <= aim else ("met" if value <= must else "MISSED")
        if value > must:
            missed += 1
        line = f"{label:56} {shown:>12} {must_s:>10} {aim_s:>10}  {status:8}"
        if kind == "ratio" and counts.get(num) and counts.get(den):
            by_count = counts[num] / counts[den]
            agree = max(value / by_count, by_count / value)
            line += f" {by_count:8.3f} {agree:5.2f}x" + (" DISAGREES" if agree > AGREEMENT else "")
        elif kind == "ratio_ir" and counts.get(num) and counts.get(den):
            by_time = a["ns"] / b["ns"]
            line += f" {value:8.3f}   (time ratio {by_time:.3f})"
        elif kind == "ratio_ir":
            line += "  (of times; instructions with CALLGRIND=1)"
        print(line.rstrip())

    for label, num, den in REFERENCES:
        a, b = medians.get(num), medians.get(den)
        if not a or not b or "error" in a or "error" in b:
            print(f"{label:56} {'n/a':>12} {'':>10} {'':>10}  (reference)")
            continue
        line = f"{label:56} {a['ns'] / b['ns']:12.3f} {'':>10} {'':>10}  (reference)"
        if counts.get(num) and counts.get(den):
            line += f" {counts[num] / counts[den]:8.3f}"
        print(line.rstrip())
    print(f"{missed} target(s) missed" if missed else "all targets met")
    if failed:
        print(f"{len(failed)} case(s) FAILED their check, no figure reported: {', '.join(failed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
