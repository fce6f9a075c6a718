#!/usr/bin/python3
"""deb_members.py DEB...: gives the three members of each .deb (an ar archive) the mode 0644,
whatever the umask of whoever made it: CPack writes them as files first and takes their modes
from there."""
import sys

HEADER = 60  # bytes of a member's header; its mode, in octal, is at 40 and 8 wide


def main():
    for path in sys.argv[1:]:
        with open(path, "rb") as f:
            deb = bytearray(f.read())
        if not deb.startswith(b"!<arch>\n"):
            sys.exit(f"{path} is no ar archive")
        at = 8
        while at < len(deb):
            deb[at + 40:at + 48] = b"100644  "
            size = int(deb[at + 48:at + 58])
            at += HEADER + size + size % 2
        with open(path, "wb") as f:
            f.write(deb)


if __name__ == "__main__":
    main()
