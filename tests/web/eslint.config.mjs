// The page's scripts against the browsers of package.json's "browserslist": eslint-plugin-compat
// for globals and their members, api_by_name.mjs for the globals that the plugin's data lacks and
// for members of any object, and the parser for syntax, held to ECMAScript 2023, which every one of
// those browsers runs. The packages come from LOTTO_NPM, the folder that scripts/install-packages
// installs them into (build/npm).
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import apiByName from './api_by_name.mjs';

const npm = createRequire(path.join(process.env.LOTTO_NPM, 'package.json'));
const browserslist = npm('browserslist');
const compat = npm('eslint-plugin-compat');
const lotto = apiByName(npm('@mdn/browser-compat-data'), browserslist);

export default [
  {
    files: ['**/*.js'],
    languageOptions: {ecmaVersion: 2023, sourceType: 'script'},
    linterOptions: {reportUnusedDisableDirectives: 'error'},
    plugins: {compat, lotto},
    settings: {browsers: browserslist.loadConfig({path: fileURLToPath(new URL('.', import.meta.url))})},
    rules: {'compat/compat': 'error', 'lotto/api-by-name': 'error'},
  },
  // The built lotto.js is an ES module; the scripts it is made of are parts of its factory.
  {files: ['**/lotto.js'], languageOptions: {sourceType: 'module'}},
];
