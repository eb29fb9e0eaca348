"""CUSTOMER rows with Python Faker written as CSV, the way a Python user would do it.

    python3 faker_csv.py ROWS OUT_FILE [SEED]
"""
import csv
import datetime
import sys
from decimal import Decimal

from faker import Faker


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: faker_csv.py ROWS OUT_FILE [SEED]")
    rows = int(sys.argv[1])
    fake = Faker("en_US")
    fake.seed_instance(int(sys.argv[3]) if len(sys.argv) > 3 else 42)
    first_day = datetime.date(1950, 1, 1)
    last_day = datetime.date(2005, 12, 31)

    with open(sys.argv[2], "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out, quoting=csv.QUOTE_NONNUMERIC, lineterminator="\r\n")
        writer.writerow(["ID", "FIRST_NAME", "LAST_NAME", "EMAIL", "CITY", "STREET",
                         "BIRTH_DATE", "BALANCE", "SCORE", "CODE"])
        for row_id in range(1, rows + 1):
            writer.writerow([
                row_id,
                fake.first_name(),
                fake.last_name(),
                fake.email(),
                fake.city(),
                fake.street_address(),
                fake.date_between_dates(first_day, last_day).isoformat(),
                Decimal(fake.random_int(-100000, 10000000)).scaleb(-2),
                fake.random_int(1, 100),
                fake.bothify("???#####").upper(),
            ])


if __name__ == "__main__":
    main()
