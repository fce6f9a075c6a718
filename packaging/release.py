#!/usr/bin/python3
"""release.py FOLDER VERSION EPOCH: beside the release's files in FOLDER (the .deb, the Windows zip
and installer, the site's folder), its bill of materials, lotto-VERSION.spdx.json (SPDX 2.3: each
file published with its checksum, and what each holds, with versions and licences), and
SHA256SUMS, the SHA-256 of every file published, for sha256sum -c. EPOCH is the build's time
(SOURCE_DATE_EPOCH), the document's date; the same files give the same document."""
import hashlib
import json
import platform
import re
import sys
import time
from pathlib import Path

import notices

LICENSE = Path(__file__).resolve().parent.parent / "LICENSE"


def digest(path, algorithm="sha256"):
    return hashlib.new(algorithm, path.read_bytes()).hexdigest()


def spdx_ref(*parts):
    return "SPDXRef-" + "-".join(re.sub(r"[^A-Za-z0-9.]+", "-", part).strip("-") for part in parts)


def published(folder, version):
    """The release's files, each with the program it ships: lotto, lotto.exe or the site."""
    found = []
    for path, program in ((f"lotto_{version}_amd64.deb", "lotto"), (f"lotto-{version}-windows-x86_64.zip", "lotto.exe"),
                          (f"lotto-{version}-windows-x86_64.msi", "lotto.exe"), (f"lotto-{version}-web", "site")):
        if (folder / path).exists():
            found.append((folder / path, program))
    if not found:
        sys.exit(f"no file of release {version} in {folder}")
    return found


def main():
    folder, version, epoch = Path(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    copyright_line = next(line for line in LICENSE.read_text().splitlines() if line.startswith("Copyright"))
    maker = re.sub(r"^Copyright \(c\) [0-9, -]+", "", copyright_line).strip()
    ours = {"SPDXID": "SPDXRef-lotto", "name": "Lotto 2.0", "versionInfo": version,
            "supplier": f"Organization: {maker}", "downloadLocation": "NOASSERTION", "filesAnalyzed": False,
            "licenseConcluded": "MIT", "licenseDeclared": "MIT", "copyrightText": copyright_line}
    packages, files, relationships, extracted = [ours], [], [], {}
    others = {}
    for component in notices.components():
        others.setdefault(component.program, []).append(component)
        extracted.update(component.extracted_licences())
        packages.append({
            "SPDXID": spdx_ref(component.program, component.name), "name": component.name,
            "versionInfo": component.version, "downloadLocation": "NOASSERTION", "filesAnalyzed": False,
            "licenseConcluded": component.licence, "licenseDeclared": component.licence,
            "copyrightText": "NOASSERTION",
            "comment": f"Built from Debian's {component.package} {component.package_version}; its notice from {component.copyright_file}."})
    for path, program in published(folder, version):
        reference = spdx_ref("release", path.name)
        package = {"SPDXID": reference, "name": path.name, "versionInfo": version, "packageFileName": path.name,
                   "supplier": f"Organization: {maker}", "downloadLocation": "NOASSERTION", "filesAnalyzed": False,
                   "licenseConcluded": "NOASSERTION", "copyrightText": copyright_line}
        if path.is_file():
            package["checksums"] = [{"algorithm": "SHA256", "checksumValue": digest(path)}]
        else:
            for file in sorted(p for p in path.rglob("*") if p.is_file()):
                name = file.relative_to(folder).as_posix()
                files.append({"SPDXID": spdx_ref("file", name), "fileName": f"./{name}",
                              "checksums": [{"algorithm": "SHA1", "checksumValue": digest(file, "sha1")},
                                            {"algorithm": "SHA256", "checksumValue": digest(file)}],
                              "licenseConcluded": "NOASSERTION", "copyrightText": "NOASSERTION"})
                relationships.append({"spdxElementId": reference, "relationshipType": "CONTAINS",
                                      "relatedSpdxElement": spdx_ref("file", name)})
        held = others.get(program, [])
        package["licenseDeclared"] = " AND ".join(["MIT"] + [f"({c.licence})" if " " in c.licence else c.licence
                                                             for c in held])
        packages.append(package)
        relationships.append({"spdxElementId": "SPDXRef-DOCUMENT", "relationshipType": "DESCRIBES",
                              "relatedSpdxElement": reference})
        for element in ["SPDXRef-lotto"] + [spdx_ref(c.program, c.name) for c in held]:
            relationships.append({"spdxElementId": reference, "relationshipType": "CONTAINS",
                                  "relatedSpdxElement": element})
    contents = "".join(p["name"] + p.get("checksums", [{}])[0].get("checksumValue", "") for p in packages)
    contents += "".join(f["fileName"] + f["checksums"][1]["checksumValue"] for f in files)
    document = {
        "spdxVersion": "SPDX-2.3", "dataLicense": "CC0-1.0", "SPDXID": "SPDXRef-DOCUMENT",
        "name": f"Lotto 2.0 {version}",
        "documentNamespace": f"https://lotto.invalid/spdx/lotto-{version}-{hashlib.sha256(contents.encode()).hexdigest()}",
        "creationInfo": {"created": time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(epoch)),
                         "creators": [f"Organization: {maker}", "Tool: lotto-packaging-release.py"],
                         "comment": f"Built on {platform.freedesktop_os_release()['PRETTY_NAME']}."},
        "packages": packages, "files": files, "relationships": relationships,
        "hasExtractedLicensingInfos": [{"licenseId": identifier, "name": identifier[len("LicenseRef-"):],
                                        "extractedText": text} for identifier, text in sorted(extracted.items())],
    }
    bill = folder / f"lotto-{version}.spdx.json"
    bill.write_text(json.dumps(document, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")
    sums = sorted(p for p in folder.rglob("*") if p.is_file() and p.name != "SHA256SUMS")
    (folder / "SHA256SUMS").write_text("".join(f"{digest(p)}  {p.relative_to(folder).as_posix()}\n" for p in sums))


if __name__ == "__main__":
    main()
