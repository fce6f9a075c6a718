#!/usr/bin/python3
"""msi_summary.py MSI EPOCH UPGRADE_CODE: writes the summary of the installer that wixl made as the
same contents always have it. Its package code is derived from the upgrade code and everything
else in the package; the times it was made and saved are EPOCH (seconds since 1970). wixl writes a
random code and the time it ran, and takes neither from outside."""
import hashlib
import sys
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

UNSET = "{00000000-0000-0000-0000-000000000000}"


def write_summary(path, package_code, filetime):
    database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, 20)
    summary.set_string(Libmsi.Property.UUID, package_code)
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.persist()
    database.commit()


def main():
    path, epoch, upgrade_code = sys.argv[1], int(sys.argv[2]), uuid.UUID(sys.argv[3])
    filetime = (epoch + 11644473600) * 10_000_000  # in 100 ns since 1601
    # The package as it is with no code of its own, whose digest then names it.
    write_summary(path, UNSET, filetime)
    with open(path, "rb") as package:
        digest = hashlib.sha256(package.read()).hexdigest()
    write_summary(path, "{%s}" % str(uuid.uuid5(upgrade_code, digest)).upper(), filetime)


if __name__ == "__main__":
    main()
