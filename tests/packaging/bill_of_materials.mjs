// node bill_of_materials.mjs FOLDER VERSION NPM_DIR: the release in FOLDER has one SPDX 2.3
// document, lotto-VERSION.spdx.json, that describes every file published with its checksum, lists
// what each holds with a version, and gives every licence as an SPDX expression of identifiers on
// SPDX's licence list (spdx-license-ids, of NPM_DIR) or of licences whose texts it carries.
import {createHash} from 'node:crypto';
import {readFileSync, readdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';

const [folder, version, npm] = process.argv.slice(2);
const require = createRequire(path.resolve(npm, 'node_modules', 'noop.js'));
const parse = require('spdx-expression-parse');
const listed = new Set(require('spdx-license-ids'));

// What each published file holds, by the names of its components.
const holds = {
  [`lotto_${version}_amd64.deb`]: ['Lotto 2.0'],
  [`lotto-${version}-windows-x86_64.zip`]: ['Lotto 2.0', 'mingw-w64 runtime', 'winpthreads'],
  [`lotto-${version}-windows-x86_64.msi`]: ['Lotto 2.0', 'mingw-w64 runtime', 'winpthreads'],
  [`lotto-${version}-web`]: ['Lotto 2.0', 'emscripten runtime', 'musl', 'libc++', 'Comic Neue', 'Liberation Sans'],
};

const faults = [];
const expect = (ok, what) => {
  if (!ok) faults.push(what);
  return Boolean(ok);
};
const walk = (dir) => readdirSync(dir, {withFileTypes: true})
  .flatMap((e) => (e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]));
const sha256 = (file) => createHash('sha256').update(readFileSync(file)).digest('hex');
const document = JSON.parse(readFileSync(path.join(folder, `lotto-${version}.spdx.json`), 'utf8'));

expect(document.spdxVersion === 'SPDX-2.3', `expected SPDX-2.3, not ${document.spdxVersion}`);
expect(document.dataLicense === 'CC0-1.0' && document.SPDXID === 'SPDXRef-DOCUMENT', 'expected the data licence CC0-1.0 and SPDXRef-DOCUMENT');
expect(/^https:\/\/\S+$/.test(document.documentNamespace ?? ''), 'expected a document namespace');
expect(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/.test(document.creationInfo?.created ?? ''), 'expected the time it was made, in UTC');
expect(document.creationInfo?.creators?.length > 0, 'expected its creators');

const elements = new Map();
for (const element of [...document.packages, ...document.files]) {
  expect(!elements.has(element.SPDXID), `expected ${element.SPDXID} once`);
  elements.set(element.SPDXID, element);
}
const texts = new Set(document.hasExtractedLicensingInfos.filter((info) => info.extractedText?.trim()).map((info) => info.licenseId));

// every licence of an expression, on SPDX's list or with its text here
function licences(node, found = []) {
  if (node.license) found.push(node.license);
  if (node.left) licences(node.left, found);
  if (node.right) licences(node.right, found);
  return found;
}
for (const element of elements.values()) {
  for (const field of ['licenseConcluded', 'licenseDeclared']) {
    const expression = element[field];
    if (expression === undefined || expression === 'NOASSERTION') continue;
    let tree;
    try {
      tree = parse(expression);
    } catch (error) {
      faults.push(`${element.SPDXID}: ${field} "${expression}" is no SPDX expression: ${error.message}`);
      continue;
    }
    for (const licence of licences(tree)) {
      expect(licence.startsWith('LicenseRef-') ? texts.has(licence) : listed.has(licence),
        `${element.SPDXID}: ${licence} is neither on SPDX's licence list nor given with its text`);
    }
  }
}

const contained = (id) => document.relationships
  .filter((r) => r.spdxElementId === id && r.relationshipType === 'CONTAINS')
  .map((r) => elements.get(r.relatedSpdxElement));
const described = document.relationships.filter((r) => r.spdxElementId === 'SPDXRef-DOCUMENT' && r.relationshipType === 'DESCRIBES')
  .map((r) => elements.get(r.relatedSpdxElement));
for (const [name, components] of Object.entries(holds)) {
  const artefact = described.find((p) => p?.name === name);
  if (!expect(artefact, `expected the document to describe ${name}`)) continue;
  const inside = contained(artefact.SPDXID);
  for (const component of components) {
    const found = inside.find((p) => p?.name === component);
    expect(found?.versionInfo, `expected ${name} to hold ${component}, with its version`);
    expect(found?.licenseDeclared && found.licenseDeclared !== 'NOASSERTION', `expected the licence of ${component} in ${name}`);
  }
  const file = path.join(folder, name);
  if (artefact.checksums) {
    expect(artefact.checksums.some((c) => c.algorithm === 'SHA256' && c.checksumValue === sha256(file)),
      `expected the SHA-256 of ${name} as published`);
  } else {
    const files = walk(file).map((f) => path.relative(folder, f));
    for (const name_ of files) {
      const entry = inside.find((f) => f?.fileName === `./${name_}`);
      expect(entry?.checksums?.some((c) => c.algorithm === 'SHA256' && c.checksumValue === sha256(path.join(folder, name_))),
        `expected ${name_} with its SHA-256 as published`);
      expect(entry?.checksums?.some((c) => c.algorithm === 'SHA1'), `expected ${name_} with its SHA-1, which SPDX 2.3 asks of a file`);
    }
  }
}
for (const r of document.relationships) {
  expect(r.spdxElementId === 'SPDXRef-DOCUMENT' || elements.has(r.spdxElementId), `a relationship from nothing: ${r.spdxElementId}`);
  expect(elements.has(r.relatedSpdxElement), `a relationship to nothing: ${r.relatedSpdxElement}`);
}

if (faults.length) {
  console.error(`FAIL: lotto-${version}.spdx.json:\n${faults.join('\n')}`);
  process.exit(1);
}
console.log(`lotto-${version}.spdx.json: ${described.length} files published, ${document.packages.length} packages, every licence an SPDX one`);
