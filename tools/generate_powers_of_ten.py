#!/usr/bin/env python3
"""Prints the three power-of-ten tables of core/powers_of_ten.cpp.

Each entry is the 80-bit extended value (64-bit significand) nearest to the exact power of ten,
ties to even, computed with exact integer arithmetic and written as a hexadecimal literal
M * 2^E, M the 64-bit significand. Run it to regenerate the tables:
    tools/generate_powers_of_ten.py
"""
from fractions import Fraction


def nearest_extended(value: Fraction) -> str:
    exponent = value.numerator.bit_length() - value.denominator.bit_length() - 64
    while value / Fraction(2) ** exponent >= 2**64:
        exponent += 1
    while value / Fraction(2) ** exponent < 2**63:
        exponent -= 1
    scaled = value / Fraction(2) ** exponent
    significand = scaled.numerator // scaled.denominator
    remainder = scaled - significand
    if remainder > Fraction(1, 2) or (remainder == Fraction(1, 2) and significand % 2 == 1):
        significand += 1
    if significand == 2**64:
        significand, exponent = 2**63, exponent + 1
    return f"0x{significand:016X}p{exponent:+d}L"


def table(name: str, powers: list[int], first_index: int, comment: str) -> str:
    rows = [f"// {comment}", f"const Extended {name}[{len(powers)}] = {{"]
    for index, power in enumerate(powers, start=first_index):
        rows.append(f"    {nearest_extended(Fraction(10) ** power)},  // [{index}] 10^{power}")
    rows.append("};")
    return "\n".join(rows)


print(table("kPowersOfTen", list(range(0, 32)), 0,
            "Entry i is 10^i, i from 0 to 31; exact up to 10^27 (5^27 < 2^64)."))
print(table("kPowersOfTenBy32", [32 * j for j in range(0, 16)], 0,
            "Entry j is 10^(32 j), j from 1 to 15; entry 0 (1) is never used."))
print(table("kPowersOfTenBy512", [512 * m for m in range(0, 10)], 0,
            "Entry m is 10^(512 m), m from 1 to 9; entry 0 (1) is never used."))
