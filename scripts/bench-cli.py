#!/usr/bin/env python3
"""The tool's whole-process benchmarks, run by `make bench` after the
benchmark programs, written as Google Benchmark JSON for bench-report.py:

  CLI/nvunits_convert   one `nvunits convert "12.5 m/s" km/h` process, beside
  Baseline/units_convert   one GNU `units -t '12.5 m/s' km/hr` process;
  Baseline/Qt_Core_process a process that only loads Qt Core and writes one
                        number with it (qt_core_process): the floor of the
                        tool's start-up, shown beside the pair;
  CLI/nvunits_batch     `nvunits --batch convert km/h` over 1 M lines of
                        "123.456 m/s", beside
  Baseline/C_batch      the same job in C (batch_convert_c: strtod and a
                        buffered printf).

    bench-cli.py --bin BINDIR --out FILE.json [--callgrind]

Each figure is the cpu time (user + system) of the child process, a median
over runs in which the two sides of a pair alternate, so that both share the
slow and fast spells of a loaded machine. Every run's output is checked
first: a case that wrote anything else is reported failed, with no figure.
With --callgrind, each case also gets an instruction count: the whole
process for the convert pair; for the batch pair, the instructions per line
(the difference of two runs of different lengths) times the lines, so that
start-up does not blur the per-line ratio.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

LINES = 1_000_000
BATCH_LINE = b"123.456 m/s\n"
BATCH_OUT = b"444.44 km/h\n"


def cpu_run(argv, stdin_path=None, stdout_path=None):
    """(cpu seconds, exit status, stdout bytes or None when sent to a file)."""
    stdin = open(stdin_path, "rb") if stdin_path else subprocess.DEVNULL
    stdout = open(stdout_path, "wb") if stdout_path else subprocess.PIPE
    try:
        child = subprocess.Popen(argv, stdin=stdin, stdout=stdout, stderr=subprocess.PIPE)
        out = None
        if not stdout_path:
            out = child.stdout.read()
        child.stderr.read()
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    finally:
        if stdin_path:
            stdin.close()
        if stdout_path:
            stdout.close()
    return usage.ru_utime + usage.ru_stime, child.returncode, out


def callgrind_total(argv, stdin_path=None):
    """Instructions callgrind counts for the whole process, or None."""
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as counts, \
            open(stdin_path or os.devnull, "rb") as source:
        run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={counts.name}", *argv],
                             stdin=source, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if run.returncode != 0:
            return None
        with open(counts.name) as f:
            for line in f:
                if line.startswith(("summary:", "totals:")):
                    return int(line.split()[1])
    return None


class Case:
    def __init__(self, name, argv, check, stdin_path=None, out_path=None):
        self.name, self.argv, self.check = name, argv, check
        self.stdin_path, self.out_path = stdin_path, out_path
        self.times, self.error, self.instructions = [], None, None

    def run(self):
        if self.error:
            return
        seconds, code, out = cpu_run(self.argv, self.stdin_path, self.out_path)
        if self.out_path:
            with open(self.out_path, "rb") as f:
                out = f.read()
        why = self.check(code, out)
        if why:
            self.error = f"{' '.join(self.argv)}: {why}"
        else:
            self.times.append(seconds)

    def entries(self):
        if self.error or not self.times:
            return [{"name": self.name, "run_name": self.name, "error_occurred": True,
                     "error_message": self.error or "not run"}]
        median = statistics.median(self.times)
        cv = statistics.pstdev(self.times) / statistics.mean(self.times) if len(self.times) > 1 else 0.0
        entry = {"name": self.name + "_median", "run_name": self.name, "aggregate_name": "median",
                 "real_time": median * 1e9, "time_unit": "ns"}
        if self.instructions is not None:
            entry["instructions"] = self.instructions
        return [entry, {"name": self.name + "_cv", "run_name": self.name, "aggregate_name": "cv",
                        "real_time": cv, "time_unit": "ns"}]


def expect(text):
    def check(code, out):
        if code != 0:
            return f"exit status {code}"
        if out != text:
            shown = out[:60] + (b"..." if len(out) > 60 else b"")
            return f"wrote {shown!r} ({len(out)} bytes), expected {text[:60]!r} ({len(text)} bytes)"
        return None
    return check


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--callgrind", action="store_true")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--batch-runs", type=int, default=5)
    args = parser.parse_args()

    nvunits = os.path.join(args.bin, "nvunits")
    c_batch = os.path.join(args.bin, "batch_convert_c")
    qt_core = os.path.join(args.bin, "qt_core_process")
    units = shutil.which("units")
    work = tempfile.mkdtemp(prefix="bench-cli-")
    batch_in = os.path.join(work, "in.txt")
    with open(batch_in, "wb") as f:
        f.write(BATCH_LINE * LINES)
    batch_expected = BATCH_OUT * LINES

    convert = Case("CLI/nvunits_convert", [nvunits, "convert", "12.5 m/s", "km/h"], expect(b"45.00 km/h\n"))
    gnu = Case("Baseline/units_convert", [units or "units", "-t", "12.5 m/s", "km/hr"], expect(b"45\n"))
    floor = Case("Baseline/Qt_Core_process", [qt_core], expect(b"45.00\n"))
    batch = Case("CLI/nvunits_batch", [nvunits, "--batch", "convert", "km/h"], expect(batch_expected),
                 batch_in, os.path.join(work, "nvunits.out"))
    c = Case("Baseline/C_batch", [c_batch], expect(batch_expected), batch_in, os.path.join(work, "c.out"))
    for case, path in ((convert, nvunits), (gnu, units), (floor, qt_core), (batch, nvunits), (c, c_batch)):
        if not path or not os.access(path, os.X_OK):
            where = "GNU units comes with scripts/install-deps.sh" if case is gnu else "the bench build makes it"
            case.error = f"{path or 'units'} is not there ({where})"

    # One checked run of each before any timing, then the pairs alternate.
    for case in (convert, gnu, floor, batch, c):
        case.run()
        case.times.clear()
    for _ in range(args.runs):
        convert.run()
        gnu.run()
        floor.run()
    for _ in range(args.batch_runs):
        batch.run()
        c.run()

    if args.callgrind:
        for case in (convert, gnu, floor):
            if not case.error:
                case.instructions = callgrind_total(case.argv)
        short, long = 1000, 11000
        for case in (batch, c):
            if case.error:
                continue
            counts = []
            for n in (short, long):
                path = os.path.join(work, f"in-{n}.txt")
                with open(path, "wb") as f:
                    f.write(BATCH_LINE * n)
                counts.append(callgrind_total(case.argv, path))
            if None not in counts:
                case.instructions = (counts[1] - counts[0]) / (long - short) * LINES

    with open(args.out, "w") as f:
        json.dump({"benchmarks": [e for case in (convert, gnu, floor, batch, c) for e in case.entries()]}, f, indent=1)
    shutil.rmtree(work, ignore_errors=True)
    for case in (convert, gnu, floor, batch, c):
        if case.error:
            print(f"bench-cli: {case.name} FAILED: {case.error}", file=sys.stderr)
        else:
            print(f"bench-cli: {case.name}: median {statistics.median(case.times) * 1e3:.2f} ms cpu "
                  f"over {len(case.times)} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
