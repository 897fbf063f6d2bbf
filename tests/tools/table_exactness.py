#!/usr/bin/env python3
"""How far each cell of the tables is from the true factor.

Every unit is written here as an exact fraction of its SI unit, from its legal definition:
the international yard and pound (0.9144 m and 0.45359237 kg exactly, 1959), the grain of
64.79891 mg, the US gallon of 231 cubic inches, the US (Winchester) bushel of 2150.42 cubic
inches and the litre of one cubic decimetre (1964). None of it is taken from the tables.

For each cell one request asks orvanta-convert for a power of ten whose true answer lies
between 10^5 and 10^6, so that the printed answer carries at least 16 significant digits;
the deviation is |answer / true answer - 1|.

  table_exactness.py ORVANTA-CONVERT            the cells above 10^-4, worst first
  table_exactness.py ORVANTA-CONVERT --all      every cell
  table_exactness.py ORVANTA-CONVERT --check DOCUMENT...
      exit 1 unless the figures are the documented ones (WORST and the counts below) and
      every document names each of the worst cells with its deviation
"""
import re
import subprocess
import sys
from fractions import Fraction as F

GRAIN = F("64.79891e-6")  # kg
POUND = 7000 * GRAIN  # 0.45359237 kg
TROY_OUNCE = 480 * GRAIN
INCH = F("0.0254")  # m
FOOT = 12 * INCH
CHAIN = 66 * FOOT
GALLON = 231 * INCH**3  # m^3
FLUID_OUNCE = GALLON / 128
BUSHEL = F("2150.42") * INCH**3
LITRE = F(1, 1000)

UNITS = {
    "Weights": {
        "Centigrams": F(1, 100000),
        "Drams (avoirdupois)": POUND / 256,
        "Grains": GRAIN,
        "Grams": F(1, 1000),
        "Kilograms": F(1),
        "Milligrams": F(1, 1000000),
        "Ounces (avoirdupois)": POUND / 16,
        "Ounces (troy)": TROY_OUNCE,
        "Pennyweight": 24 * GRAIN,
        "Pounds (avoirdupois)": POUND,
        "Pounds (troy)": 12 * TROY_OUNCE,
        "Short cwts": 100 * POUND,
        "Tons, Long": 2240 * POUND,
        "Tons, Metric": F(1000),
        "Tons, Short": 2000 * POUND,
    },
    "Linear Measure": {
        "Centimeters": F(1, 100),
        "Chains": CHAIN,
        "Feet": FOOT,
        "Inches": INCH,
        "Links": CHAIN / 100,
        "Meters": F(1),
        "Miles": 5280 * FOOT,
        "Rods": CHAIN / 4,
        "Yards": 3 * FOOT,
    },
    "Liquid Volume": {
        "Cubic Feet": FOOT**3,
        "Cubic Inches": INCH**3,
        "Fluid Drams": FLUID_OUNCE / 8,
        "Fluid Ounces": FLUID_OUNCE,
        "Gallons": GALLON,
        "Gills": GALLON / 32,
        "Liquid Pints": GALLON / 8,
        "Liquid Quarts": GALLON / 4,
        "Liters": LITRE,
        "Milliliters": LITRE / 1000,
        "Minims": FLUID_OUNCE / 480,
    },
    "Area Measure": {
        "Acres": 10 * CHAIN**2,
        "Hectares": F(10000),
        "Square Centimeters": F(1, 10000),
        "Square Chains": CHAIN**2,
        "Square Feet": FOOT**2,
        "Square Inches": INCH**2,
        "Square Links": (CHAIN / 100) ** 2,
        "Square Meters": F(1),
        "Square Miles": (5280 * FOOT) ** 2,
        "Square Rods": (CHAIN / 4) ** 2,
        "Square Yards": (3 * FOOT) ** 2,
    },
    "Dry Volume": {
        "Bushels": BUSHEL,
        "Cubic Inches": INCH**3,
        "Dry Pints": BUSHEL / 64,
        "Dry Quarts": BUSHEL / 32,
        "Liters": LITRE,
        "Pecks": BUSHEL / 4,
    },
    "Cubic Measure": {
        "Cubic Centimeters": F(1, 1000000),
        "Cubic Decimeters": LITRE,
        "Cubic Feet": FOOT**3,
        "Cubic Inches": INCH**3,
        "Cubic Meters": F(1),
        "Cubic Yards": (3 * FOOT) ** 3,
    },
}

# The cells more than 10^-3 from the true factor, with their deviation in per cent to two
# significant digits, as the manual pages and the README give them.
WORST = [
    ("Linear Measure", "Centimeters", "Miles", "3.4"),
    ("Linear Measure", "Inches", "Miles", "1.4"),
    ("Area Measure", "Square Inches", "Hectares", "0.75"),
    ("Linear Measure", "Feet", "Miles", "0.21"),
]
WITHIN_1E6 = 530
WITHIN_1E4 = 602


def power_for(factor):
    """The power of ten v for which v × factor lies in [10^5, 10^6)."""
    k = 0
    while factor * F(10) ** k < 10**5:
        k += 1
    while factor * F(10) ** k >= 10**6:
        k -= 1
    return k


def cells():
    for category, units in UNITS.items():
        for source, a in units.items():
            for target, b in units.items():
                yield category, source, target, a / b


def measure(command):
    requests = [(c, s, t, f, power_for(f)) for c, s, t, f in cells()]
    text = "".join(f"{c}\t{s}\t{t}\t1E{k}\n" for c, s, t, _, k in requests)
    answers = subprocess.run(
        [command, "--batch", "--decimal-separator=.", "--group-separator="],
        input=text, capture_output=True, text=True, check=True).stdout.splitlines()
    assert len(answers) == len(requests), "one answer line a request"
    results = []
    for (c, s, t, f, k), line in zip(requests, answers):
        number = line.split(" = ", 1)[1].split(" ", 1)[0]
        if not number[0].isdigit():
            raise SystemExit(f"{c}: {s} to {t}: no answer: {line}")
        answer = F(number)
        results.append((abs(answer / (f * F(10) ** k) - 1), c, s, t))
    results.sort(key=lambda r: r[0], reverse=True)
    return results


def percent(deviation):
    return f"{float(deviation) * 100:.2g}"


def check(results, documents):
    worst = [(c, s, t, percent(d)) for d, c, s, t in results if d > F(1, 1000)]
    within6 = sum(1 for d, *_ in results if d <= F(1, 1000000))
    within4 = sum(1 for d, *_ in results if d <= F(1, 10000))
    if (worst, within6, within4) != (WORST, WITHIN_1E6, WITHIN_1E4):
        print(f"above 10^-3: {worst}\nwithin 10^-6: {within6}, within 10^-4: {within4}")
        raise SystemExit("the documented exactness of the tables no longer holds")
    for path in documents:
        text = open(path, encoding="utf-8").read()
        for _, source, target, p in WORST:
            if not re.search(rf"{re.escape(source)} to {re.escape(target)}\W+{p} %", text):
                raise SystemExit(f"{path} does not give {source} to {target} as {p} %")
        for count in (WITHIN_1E6, WITHIN_1E4):
            if str(count) not in text:
                raise SystemExit(f"{path} does not give the count {count}")
    print(f"{len(results)} cells: {within6} within 10^-6, {within4} within 10^-4, "
          "the worst as documented")


def main():
    command, *options = sys.argv[1:]
    results = measure(command)
    if options[:1] == ["--check"]:
        check(results, options[1:])
        return
    for d, c, s, t in results:
        if "--all" not in options and d <= F(1, 10000):
            break
        print(f"{float(d):.2e}  {percent(d):>6} %  {c}: {s} to {t}")


if __name__ == "__main__":
    main()
