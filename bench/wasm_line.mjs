// The WebAssembly side of bench/wasm_line.sh, under Node: the request file's lines answered by
// the web engine, and the nanoseconds a line took, the median of the passes after one untimed
// pass (in which the engine's code is compiled again optimised, as it is called).
// Usage: node bench/wasm_line.mjs WEB_BUILD REQUESTS loop|calls [PASSES]
//   loop    every line answered inside the module (batchLines, one call for the whole file)
//   calls   one batchLine call from JavaScript a line, as the page calls the engine
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [webBuild, requestsFile, mode, passesText = '3'] = process.argv.slice(2);
if (mode !== 'loop' && mode !== 'calls') {
  console.error('usage: wasm_line.mjs WEB_BUILD REQUESTS loop|calls [PASSES]');
  process.exit(2);
}
const { loadEngine } = await import(pathToFileURL(resolve(webBuild, 'engine.js')).href);
const engine = await loadEngine();
const separators = { decimal: '.', group: ',' };
const text = readFileSync(requestsFile, 'utf8');
const lines = text.split('\n');
if (lines.at(-1) === '') lines.pop();

function pass() {
  if (mode === 'loop') {
    const answered = engine.batchLines(text, separators);
    if (answered !== lines.length) throw new Error(`${answered} of ${lines.length} lines`);
  } else {
    for (const line of lines) engine.batchLine(line, separators);
  }
}

pass();
const perLine = [];
for (let i = 0; i < Math.max(Number(passesText), 1); i++) {
  const start = process.hrtime.bigint();
  pass();
  perLine.push(Number(process.hrtime.bigint() - start) / lines.length);
}
perLine.sort((a, b) => a - b);
console.log(perLine[Math.floor(perLine.length / 2)].toFixed(1));
