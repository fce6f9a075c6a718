#!/usr/bin/python3
"""notices.py PROGRAM OUTPUT [--crlf]: the notices of the others' software that PROGRAM (lotto.exe,
site) holds, as third_party.tsv lists it, written to OUTPUT: for each, the paragraphs of the
copyright file of the Debian package it comes from that name its files, the licences they name,
and the full text of a licence that Debian keeps in /usr/share/common-licenses.

As a module, the same table read with each component's version and SPDX licence, for the bill of
materials (release.py)."""
import re
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path

TABLE = Path(__file__).with_name("third_party.tsv")
RULE = "=" * 78

# Debian's short names of licences, by their SPDX identifiers; a name with a ~variant or a -Holder
# is the licence of that name with other holders. Any other name is the text of its own
# (LicenseRef-), as the copyright file gives it.
SPDX_NAMES = {
    "apache-2.0": "Apache-2.0", "bsd-2-clause": "BSD-2-Clause", "bsd-3-clause": "BSD-3-Clause",
    "expat": "MIT", "fsfullr": "FSFULLR", "isc": "ISC", "ncsa": "NCSA", "sil-ofl-1.1": "OFL-1.1",
    "zlib": "Zlib", "zpl-2.1": "ZPL-2.1",
}
SPDX_EXCEPTIONS = {"llvm": "LLVM-exception"}


@dataclass
class Paragraph:
    fields: dict

    def get(self, name):
        return self.fields.get(name.lower(), "")

    @property
    def patterns(self):
        return self.get("Files").split()

    @property
    def licence(self):
        return self.get("License").split("\n")[0].strip()

    def text(self):
        return "\n".join(f"{name}:{value if value.startswith(chr(10)) else ' ' + value}"
                         for name, value in self.fields["_order"])


def paragraphs(path):
    """The paragraphs of a copyright file in Debian's machine-readable format."""
    found = []
    for block in re.split(r"\n[ \t]*\n", Path(path).read_text(encoding="utf-8")):
        fields = {"_order": []}
        for line in block.split("\n"):
            if not line.strip() and not fields["_order"]:
                continue
            if line[:1] in (" ", "\t") and fields["_order"]:
                name, value = fields["_order"][-1]
                fields["_order"][-1] = (name, value + "\n" + line)
            elif ":" in line:
                name, value = line.split(":", 1)
                fields["_order"].append((name, value.strip()))
        for name, value in fields["_order"]:
            fields[name.lower()] = value
        if fields["_order"]:
            found.append(Paragraph(fields))
    return found


def chosen(paragraphs_, selectors):
    """The Files paragraphs the selectors pick: "*", folder/ and !folder/."""
    takes = [s for s in selectors if not s.startswith("!")]
    leaves = [s[1:] for s in selectors if s.startswith("!")]

    def picked(pattern):
        return any(pattern == "*" if s == "*" else pattern.startswith(s) for s in takes)

    return [p for p in paragraphs_ if p.get("Files")
            and any(picked(pattern) for pattern in p.patterns)
            and not all(any(pattern.startswith(left) for left in leaves) for pattern in p.patterns)]


def licence_names(expression):
    """The licences a License field's first line names, without their exceptions."""
    names = re.split(r"\s+(?:or|and)\s+|,\s*", expression)
    return [re.sub(r"\s+with\s+.*\s+exception$", "", name).strip() for name in names if name.strip()]


def spdx_id(name):
    key = name.lower().split("~")[0]
    if key in SPDX_NAMES:
        return SPDX_NAMES[key]
    for known, identifier in SPDX_NAMES.items():
        if key.startswith(known + "-"):
            return identifier
    return "LicenseRef-" + re.sub(r"[^A-Za-z0-9.]+", "-", name).strip("-")


def spdx_expression(expression):
    """Debian's License expression in SPDX's terms."""
    def one(term):
        match = re.fullmatch(r"(.+?)\s+with\s+(.+?)\s+exception", term.strip())
        if match and match.group(2).lower() in SPDX_EXCEPTIONS:
            return f"{spdx_id(match.group(1))} WITH {SPDX_EXCEPTIONS[match.group(2).lower()]}"
        return spdx_id(re.sub(r"\s+with\s+", "-with-", term.strip()))
    alternatives = [" AND ".join(one(term) for term in re.split(r"\s+and\s+|,\s*", part))
                    for part in re.split(r"\s+or\s+", expression)]
    if len(alternatives) == 1:
        return alternatives[0]
    return " OR ".join(f"({a})" if " AND " in a else a for a in alternatives)


def package_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], check=True,
                          capture_output=True, text=True).stdout


def upstream(version):
    """1.2.3 of Debian's 1:1.2.3~dfsg-4."""
    return re.split(r"[-~+]", version.split(":")[-1])[0]


def package_file(package, ending):
    files = subprocess.run(["dpkg-query", "-L", package], check=True, capture_output=True, text=True).stdout
    for line in files.splitlines():
        if line.endswith(ending):
            return Path(line)
    raise SystemExit(f"{package} has no file {ending}")


def shipped_version(package, what):
    if what == "package":
        return upstream(package_version(package))
    if what == "musl":
        return package_file(package, "/system/lib/libc/musl/VERSION").read_text().strip()
    if what == "libc++":
        config = package_file(package, "/system/lib/libcxx/include/__config").read_text()
        number = int(re.search(r"#\s*define\s+_LIBCPP_VERSION\s+(\d+)", config).group(1))
        # 13000 is 13.0.0; from LLVM 16 on, 190100 is 19.1.0.
        if number >= 100000:
            return f"{number // 10000}.{number // 100 % 100}.{number % 100}"
        return f"{number // 1000}.{number // 100 % 10}.{number % 100}"
    raise SystemExit(f"no way to find the version of {what}")


@dataclass
class Component:
    program: str
    name: str
    package: str
    package_version: str
    version: str
    copyright_file: Path
    paragraphs: list = field(default_factory=list)
    licences: list = field(default_factory=list)  # the standalone License paragraphs they name
    licence: str = ""

    def notice(self):
        out = [RULE, f"{self.name} {self.version}",
               f"from Debian's {self.package} {self.package_version}, {self.copyright_file}", RULE, ""]
        for paragraph in self.paragraphs + self.licences:
            out += [paragraph.text(), ""]
            for common in sorted(set(re.findall(r"/usr/share/common-licenses/([A-Za-z0-9.+-]+[A-Za-z0-9+])",
                                                paragraph.text()))):
                out += [f"{common} (/usr/share/common-licenses/{common}):", "",
                        Path("/usr/share/common-licenses", common).read_text(encoding="utf-8").strip("\n").rstrip(), ""]
        return "\n".join(out)

    def extracted_licences(self):
        """The LicenseRef- licences of the SPDX licence, each with its text."""
        texts = {}
        for paragraph in self.paragraphs + self.licences:
            for name in licence_names(paragraph.licence):
                identifier = spdx_id(name)
                body = paragraph.get("License").partition("\n")[2]
                if identifier.startswith("LicenseRef-") and body.strip() and identifier not in texts:
                    texts[identifier] = "\n".join(line[1:] if line.startswith(" ") else line
                                                  for line in body.split("\n")).replace("\n.\n", "\n\n").strip()
        for identifier in re.findall(r"LicenseRef-[A-Za-z0-9.-]+", self.licence):
            texts.setdefault(identifier, f"As the Debian package {self.package} states it in {self.copyright_file}.")
        return texts


def components(program=None):
    found = []
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        owner, name, package, version, notice, licence = line.split("\t")
        if program and owner != program:
            continue
        component = Component(owner, name, package, package_version(package), shipped_version(package, version),
                              Path("/usr/share/doc", package, "copyright"))
        if notice != "-":
            all_paragraphs = paragraphs(component.copyright_file)
            component.paragraphs = chosen(all_paragraphs, notice.split())
            named = []
            for paragraph in component.paragraphs:
                named += [n for n in licence_names(paragraph.licence) if n not in named]
            named = {n.lower() for n in named}
            component.licences = [p for p in all_paragraphs if not p.get("Files") and p.licence.lower() in named]
        if licence != "-":
            component.licence = licence
        else:
            terms = set()
            for paragraph in component.paragraphs:
                expression = spdx_expression(paragraph.licence)
                terms |= {f"({expression})"} if " OR " in expression else set(expression.split(" AND "))
            component.licence = " AND ".join(sorted(terms))
        found.append(component)
    return found


def main():
    program, output = sys.argv[1], Path(sys.argv[2])
    noticed = [c for c in components(program) if c.paragraphs]
    text = "\n".join(
        [f"The {program} of Lotto 2.0 holds the software of others named below. The notice of each",
         "is the part of the copyright file of the Debian package it was built from that covers it,",
         "with the licences named there.", ""] + [c.notice() for c in noticed])
    newline = "\r\n" if "--crlf" in sys.argv[3:] else "\n"
    output.write_bytes(text.rstrip("\n").replace("\n", newline).encode("utf-8") + newline.encode())


if __name__ == "__main__":
    main()
