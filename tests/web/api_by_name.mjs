// An eslint rule for what eslint-plugin-compat cannot see, from MDN's compatibility data as the
// lock file pins it, which knows more of the newer APIs than the plugin's own.
// - A global that the file does not declare, as `CloseWatcher`: reported when MDN's interface or
//   built-in of that name lacks it in some browser of the baseline.
// - A member used on an object of a type that is not written in the code, as in
//   `form.checkVisibility()`. The plugin knows members of globals only (`navigator.serviceWorker`);
//   without types it cannot tell what `form` is. This rule goes by the member's name alone. It
//   reports a name when every web API interface and JavaScript built-in of MDN's data that has a
//   member of that name lacks it in some browser of the baseline, so a name that some interface has
//   everywhere (`focus`, `remove`) never reports. A member that MDN does not list (the page's own,
//   lottoControls) never reports either, nor one that the file itself gives an object or a class
//   (sw.js keeps each file as {bytes, headers}).
// A use behind a test of whether the browser has it is reported all the same: such a use carries
// an eslint-disable comment that says so.

// browserslist's names of the browsers: MDN's, and the one a person knows it by.
const browsers = {
  and_chr: ['chrome_android', 'Chrome for Android'],
  and_ff: ['firefox_android', 'Firefox for Android'],
  android: ['webview_android', 'Android WebView'],
  chrome: ['chrome', 'Chrome'],
  edge: ['edge', 'Edge'],
  firefox: ['firefox', 'Firefox'],
  ios_saf: ['safari_ios', 'iOS Safari'],
  op_mob: ['opera_android', 'Opera for Android'],
  opera: ['opera', 'Opera'],
  safari: ['safari', 'Safari'],
  samsung: ['samsunginternet_android', 'Samsung Internet'],
};

function versionNumbers(version) {
  return version.replace(/^≤/, '').split('.').map(Number);
}

function atLeast(version, since) {
  const [a, b] = [versionNumbers(version), versionNumbers(since)];
  for (let i = 0; i < Math.max(a.length, b.length); ++i) {
    if ((a[i] ?? 0) !== (b[i] ?? 0)) return (a[i] ?? 0) > (b[i] ?? 0);
  }
  return true;
}

// Whether one browser version has the member by its own name, going by MDN's statements of
// support: not behind a flag, not under a prefix or another name. A partial implementation counts
// as having it, and so does a browser where MDN does not know (null, or no data for it).
function supports(statements, version) {
  if (!statements) return true;
  return [statements].flat().some(statement => {
    const added = statement.version_added;
    if (statement.flags || statement.prefix || statement.alternative_name) return false;
    if (added === null || added === true) return true;
    if (added === false || added === 'preview') return false;
    const removed = statement.version_removed;
    return atLeast(version, added) && !(typeof removed === 'string' && atLeast(version, removed));
  });
}

// Every member name of the data's interfaces and built-ins: name -> [{owner, support}].
function membersByName(bcd) {
  const members = new Map();
  for (const interfaces of [bcd.api, bcd.javascript.builtins]) {
    for (const [owner, entries] of Object.entries(interfaces)) {
      for (const [name, entry] of Object.entries(entries)) {
        if (name === owner || !/^[A-Za-z_$][\w$]*$/.test(name) || name.endsWith('_event') || !entry.__compat) continue;
        if (!members.has(name)) members.set(name, []);
        members.get(name).push({owner, support: entry.__compat.support});
      }
    }
  }
  return members;
}

// The browsers (as "Safari 16.4") of the targets, oldest first, that lack the member.
function lackingIn(support, targets) {
  const lacking = new Map();
  for (const {browser, version} of targets) {
    const [mdn, name] = browsers[browser];
    if (!lacking.has(browser) && !supports(support[mdn], version)) lacking.set(browser, `${name} ${version}`);
  }
  return [...lacking.values()];
}

// The plugin, from MDN's data and browserslist as the config loads them.
export default function apiByName(bcd, browserslist) {
  const members = membersByName(bcd);
  return {
    rules: {
      'api-by-name': {
        meta: {
          type: 'problem',
          docs: {description: 'Globals and members, by name, that some browser of the baseline lacks'},
          schema: [],
        },
        create(context) {
          const targets = browserslist(context.settings.browsers)
            .map(target => target.split(' '))
            .filter(([browser]) => browsers[browser])
            .map(([browser, version]) => ({browser, version: version.split('-')[0]}))
            .sort((a, b) => (atLeast(a.version, b.version) ? 1 : -1));
          const verdicts = new Map();
          const verdict = name => {
            if (!verdicts.has(name)) {
              const owners = (members.get(name) ?? [])
                .map(({owner, support}) => ({owner, lacking: lackingIn(support, targets)}));
              verdicts.set(name, owners.length && owners.every(({lacking}) => lacking.length) ? owners : null);
            }
            return verdicts.get(name);
          };
          const own = new Set();
          const used = [];
          const define = node => {
            if (!node.computed && node.key.type === 'Identifier') own.add(node.key.name);
          };
          return {
            'ObjectExpression > Property': define,
            MethodDefinition: define,
            PropertyDefinition: define,
            MemberExpression(node) {
              if (!node.computed && node.property.type === 'Identifier') used.push(node.property);
            },
            'Program:exit'(program) {
              for (const {identifier} of context.sourceCode.getScope(program).through) {
                const entry = bcd.api[identifier.name] ?? bcd.javascript.builtins[identifier.name];
                const lacking = entry?.__compat ? lackingIn(entry.__compat.support, targets) : [];
                if (lacking.length) context.report({node: identifier, message: `${identifier.name} is not supported in ${lacking.join(', ')}`});
              }
              for (const property of used) {
                const owners = !own.has(property.name) && verdict(property.name);
                if (!owners) continue;
                const said = owners.map(({owner, lacking}) => `${owner}.${property.name} is not supported in ${lacking.join(', ')}`);
                context.report({node: property, message: said.join('; ')});
              }
            },
          };
        },
      },
    },
  };
}
