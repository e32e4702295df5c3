#!/usr/bin/env python3
"""Writes the formulaic tables of content/Csv from the numbers in balance.py.

The other tables are kept by hand, and some of them (heroes, enemies, chapters) feed this generator. Run it after
changing either, and commit what it writes.
"""

import sys

sys.dont_write_bytecode = True

import heroes
import rewards
import waves

if __name__ == "__main__":
    heroes.write_all()
    waves.write_all()
    rewards.write_all()
