"""Reading and writing the tables, and the notation of their cost and reward lists."""

from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content" / "Csv"

COIN, ENERGY, GEM, CHEST_EXPERIENCE, POWER, PASS_POINTS = 1, 3, 4, 6, 11, 10000
WOODEN_KEY, SILVER_KEY, GOLDEN_KEY = 21, 22, 23
# Both the stand-in materials and the hero bags.
ANY_CARD = 31
QUALITY_CARD = {2: 32, 3: 33, 4: 34}


def read(name):
    """The rows of a table, as dictionaries by column name."""
    header, *lines = (FOLDER / f"{name}.csv").read_text(encoding="utf-8").splitlines()
    columns = header.lstrip("#").split(",")
    return [dict(zip(columns, line.split(","))) for line in lines if line and not line.startswith("#")]


def write(name, rows):
    """Writes dictionaries whose keys are the table's columns, in order."""
    rows = list(rows)
    lines = ["#" + ",".join(rows[0]), "# Written by tools/tables/generate.py: make changes there."]
    lines += [",".join(cell(value) for value in row.values()) for row in rows]
    path = FOLDER / f"{name}.csv"
    path.parent.mkdir(exist_ok=True)
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def cell(value):
    if isinstance(value, list):
        return "|".join(map(cell, value))
    if isinstance(value, float):
        return f"{round(value, 2) + 0:g}"
    return str(value)


def mat(material, count):
    return f"mat={material}_{count}"


def cards(bag, count):
    return f"card={bag}_{count}"


def box(chest):
    return f"box={chest}_1"


def rounded(amount, step=10):
    return step * round(amount / step)
