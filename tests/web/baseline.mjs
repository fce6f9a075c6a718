// node baseline.mjs SITE: the page's scripts and style against the browsers of package.json's
// "browserslist", with the packages in LOTTO_NPM. eslint reads the scripts (eslint.config.mjs):
// page.js, start.js and offline.js as written, and the site's sw.js and lotto.js as the build made
// them. lotto.js holds the other three too, so a finding in those shows twice: at its line in the
// source, and within lotto.js. doiuse reads the style in the site's index.html. Both first read a
// few lines of known verdicts: a check that no longer sees anything (a rule that no file matches,
// data gone from a package) fails rather than passes.
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.join(here, '../../frontends/web');
const site = path.resolve(process.argv[2]);
const npm = createRequire(path.join(process.env.LOTTO_NPM, 'package.json'));
const {ESLint} = npm('eslint');
const postcss = npm('postcss');
const doiuse = npm('doiuse');
const browsers = npm('browserslist').loadConfig({path: here});

// Each line a script alone, and the rule that must report it, or none.
const scriptCases = [
  ['form.checkVisibility();', 'lotto/api-by-name'],
  ['new Set([1]).union(other);', 'lotto/api-by-name'],
  ['Promise.withResolvers();', 'lotto/api-by-name'],
  ['new CloseWatcher();', 'lotto/api-by-name'],
  ['requestIdleCallback(start);', 'compat/compat'],
  ['navigator.userActivation.isActive;', 'compat/compat'],
  ['/[\\p{L}--a]/v.test(text);', 'parsing'],
  ['form.querySelector("button").focus({preventScroll: true});', null],
  ['const kept = {bytes: []}; kept.bytes.length;', null],
  ['self.registration.scope.at(-1);', null],
];

// What doiuse reports that does not apply to what the page writes, each for its reason.
const harmless = [
  // The partial support is of clip-path: url() and of shapes in an SVG of another file; the page
  // clips with inset() only. doiuse counts clip-path among CSS masks too.
  {features: ['css-clip-path', 'css-masks'], applies: rule => rule.prop === 'clip-path' && /^inset\(/.test(rule.value)},
  // iOS Safari never lets a person resize a text area, which is all that resize: none asks.
  {features: ['css-resize'], applies: rule => rule.value === 'none'},
];

// Each a style alone, and whether doiuse must report it.
const styleCases = [
  ['body { container-type: inline-size; } .a { width: 100cqi; }', false],
  ['.a { clip-path: inset(50%); }', false],
  ['textarea { resize: none; }', false],
  ['@media (width >= 600px) { .a { width: min(1px, 2vw); } }', false],
  ['.a { clip-path: url(clip.svg#a); }', true],
  ['.a:has(> b) { color: red; }', true],
  ['.a { & b { color: red; } }', true],
];

async function lintScripts() {
  // Each folder its own: eslint reads no file outside the folder it works in.
  const eslint = folder => new ESLint({cwd: folder, overrideConfigFile: path.join(here, 'eslint.config.mjs')});
  const sources = eslint(web);
  const results = [
    ...await sources.lintFiles(['page.js', 'start.js', 'offline.js']),
    ...await eslint(site).lintFiles(['sw.js', 'lotto.js']),
  ];
  const wrong = [];
  for (const [script, rule] of scriptCases) {
    const [{messages}] = await sources.lintText(script, {filePath: path.join(web, 'case.js')});
    const rules = messages.map(message => message.ruleId ?? (message.fatal ? 'parsing' : message.message));
    if (rule ? !rules.includes(rule) : rules.length) wrong.push(`${script}: reported ${rules.join(', ') || 'nothing'}, not ${rule ?? 'nothing'}`);
  }
  const found = results.reduce((count, result) => count + result.messages.length, 0);
  if (found) console.log((await sources.loadFormatter('stylish')).format(results));
  return {found, wrong};
}

async function styleFindings(css, from) {
  const findings = [];
  const report = usage => {
    const rule = usage.usage;
    const excused = harmless.some(({features, applies}) => features.includes(usage.feature) && rule.type === 'decl' && applies(rule));
    if (!excused) findings.push(usage.message);
  };
  await postcss([doiuse({browsers, onFeatureUsage: report})]).process(css, {from});
  return findings;
}

async function lintStyle() {
  const file = path.join(site, 'index.html');
  const [, style] = fs.readFileSync(file, 'utf8').match(/<style>([^]*?)<\/style>/);
  const findings = await styleFindings(style, file);
  const wrong = [];
  for (const [css, reported] of styleCases) {
    const caseFindings = await styleFindings(css, 'case.css');
    if (reported !== (caseFindings.length > 0)) wrong.push(`${css}: reported ${caseFindings.join('; ') || 'nothing'}`);
  }
  for (const finding of findings) console.log(finding);
  return {found: findings.length, wrong};
}

const scripts = await lintScripts();
const style = await lintStyle();
const wrong = [...scripts.wrong, ...style.wrong];
for (const line of wrong) console.log(`The check itself is wrong here: ${line}`);
console.log(`${scripts.found + style.found} uses outside ${browsers.join(', ')}`);
process.exitCode = scripts.found + style.found + wrong.length ? 1 : 0;
