// Answers a file of batch requests through the page's engine (engine.js, batchLine, a call per
// line) and holds the answers to the native program's, byte for byte.
// Usage: node tests/web/compare_batch.mjs WEB_BUILD REQUESTS DECIMAL GROUP NATIVE_ANSWERS
//   WEB_BUILD        the folder with engine.js and the module (build/wasm/web)
//   NATIVE_ANSWERS   orvanta-convert --batch's answers to REQUESTS with those separators
import { readFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [webBuild, requestsFile, decimal, group, nativeFile] = process.argv.slice(2);
if (nativeFile === undefined) {
  console.error('usage: compare_batch.mjs WEB_BUILD REQUESTS DECIMAL GROUP NATIVE_ANSWERS');
  process.exit(2);
}
const { loadEngine } = await import(pathToFileURL(resolve(webBuild, 'engine.js')).href);
const engine = await loadEngine();
const separators = { decimal, group };

const requests = readFileSync(requestsFile, 'utf8').split('\n');
if (requests.at(-1) === '') requests.pop();
const started = process.hrtime.bigint();
const answers = requests.map((request) => engine.batchLine(request, separators) + '\n');
const seconds = Number(process.hrtime.bigint() - started) / 1e9;

const wasm = Buffer.from(answers.join(''));
const native = readFileSync(nativeFile);
const name = `'${decimal}' and '${group || 'no group'}'`;
const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');
console.log(`${name}: ${requests.length} requests answered in ${seconds.toFixed(2)} s ` +
  `(${(seconds / requests.length * 1e9).toFixed(0)} ns a line), sha256 ${digest(wasm)}`);
if (wasm.equals(native)) {
  console.log(`${name}: the WebAssembly and the native answers are the same bytes`);
  process.exit(0);
}
console.log(`sha256 of the native answers: ${digest(native)}`);
const nativeLines = native.toString('utf8').split('\n');
let differing = 0;
for (let i = 0; i < requests.length; i++) {
  if (answers[i] === nativeLines[i] + '\n') continue;
  if (++differing <= 10) {
    console.log(`line ${i + 1}\n  request ${requests[i]}\n  native  ${nativeLines[i]}\n` +
      `  wasm    ${answers[i].slice(0, -1)}`);
  }
}
console.log(`compare_batch: FAIL: ${name}: ${differing} of ${requests.length} lines differ` +
  (nativeLines.length - 1 !== requests.length
    ? `; the native program gave ${nativeLines.length - 1} answers` : ''));
process.exit(1);
