#!/usr/bin/python3
"""package_owners.py PACKAGE...: what CPack writes of whoever made a package, made the same for
everyone. A .deb (an ar archive) gets the mode 0644 for its three members, which CPack writes as
files first and takes the modes of, after the umask. In a .zip, every entry is owned by root (user
and group 0), where CPack writes the user who packed it. Other files are left as they are."""
import struct
import sys

AR_HEADER = 60  # bytes of an ar member's header; its mode, in octal, is at 40 and 8 wide


def deb_members(deb):
    at = 8
    while at < len(deb):
        deb[at + 40:at + 48] = b"100644  "
        size = int(deb[at + 48:at + 58])
        at += AR_HEADER + size + size % 2


def root_owned(extra):
    """The Info-ZIP Unix extra field (0x7875) of an entry, with user and group 0."""
    at = 0
    while at + 4 <= len(extra):
        tag, size = struct.unpack_from("<HH", extra, at)
        if tag == 0x7875:
            field = at + 4
            uid_size = extra[field + 1]
            extra[field + 2:field + 2 + uid_size] = bytes(uid_size)
            gid_at = field + 2 + uid_size
            extra[gid_at + 1:gid_at + 1 + extra[gid_at]] = bytes(extra[gid_at])
        at += 4 + size
    return extra


def zip_owners(archive):
    end = archive.rfind(b"PK\x05\x06")
    entries, _, directory = struct.unpack_from("<HII", archive, end + 10)
    at = directory
    for _ in range(entries):
        name_size, extra_size, comment_size = struct.unpack_from("<HHH", archive, at + 28)
        local, = struct.unpack_from("<I", archive, at + 42)
        extra = at + 46 + name_size
        archive[extra:extra + extra_size] = root_owned(archive[extra:extra + extra_size])
        local_name, local_extra_size = struct.unpack_from("<HH", archive, local + 26)
        local_extra = local + 30 + local_name
        archive[local_extra:local_extra + local_extra_size] = root_owned(archive[local_extra:local_extra + local_extra_size])
        at = extra + extra_size + comment_size


def main():
    for path in sys.argv[1:]:
        with open(path, "rb") as f:
            package = bytearray(f.read())
        if path.endswith(".deb"):
            deb_members(package)
        elif path.endswith(".zip"):
            zip_owners(package)
        else:
            continue
        with open(path, "wb") as f:
            f.write(package)


if __name__ == "__main__":
    main()
