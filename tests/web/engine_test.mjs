// The page's engine (web/src/engine.js over the WebAssembly module) against the native
// orvanta-convert and the window's own answers: its lists, the boxes a button shows, the batch
// lines, the separator rule and the store's rules for the twelve selections.
// Usage: node --test tests/web/engine_test.mjs
//   ORVANTA_WEB_BUILD       the folder with engine.js and the module (default build/wasm/web)
//   ORVANTA_NATIVE_CONVERT  the native orvanta-convert (default build/ci/tools/orvanta-convert)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const webBuild = process.env.ORVANTA_WEB_BUILD ?? resolve(root, 'build/wasm/web');
const nativeConvert =
  process.env.ORVANTA_NATIVE_CONVERT ?? resolve(root, 'build/ci/tools/orvanta-convert');

const { loadEngine } = await import(pathToFileURL(resolve(webBuild, 'engine.js')).href);
const engine = await loadEngine();

const point = { decimal: '.', group: ',' };
const comma = { decimal: ',', group: '.' };
const entryMessage = 'You must first enter a value to convert\r\nbefore selecting the button.';

// The native program's answer lines to request lines, with the given separators. It exits with
// 2 when a line was not understood, having answered every line.
function nativeAnswers(requests, separators) {
  let output;
  try {
    output = execFileSync(
      nativeConvert,
      ['--batch', `--decimal-separator=${separators.decimal}`,
        `--group-separator=${separators.group}`],
      { input: requests.map((r) => r + '\n').join(''), encoding: 'utf8' },
    );
  } catch (error) {
    if (error.status !== 2) throw error;
    output = error.stdout;
  }
  const answers = output.split('\n');
  assert.equal(answers.length, requests.length + 1);
  return answers.slice(0, requests.length);
}

// What the window shows for the native answer line of a button's request.
function shownFor(answer) {
  if (answer === '!entry') return { kind: 'information', text: entryMessage };
  if (answer === '!none') return { kind: 'none', text: '' };
  if (answer.startsWith('!error ')) return { kind: 'error', text: answer.slice('!error '.length) };
  return { kind: 'information', text: answer };
}

test('the categories and their units are the native program\'s, in its order', () => {
  const listed = [];
  for (const line of execFileSync(nativeConvert, ['--list'], { encoding: 'utf8' }).split('\n')) {
    if (line === '') continue;
    if (!line.startsWith(' ')) {
      listed.push({ title: line, units: [] });
    } else {
      listed.at(-1).units.push(line.trim().replace(/^-?\d+ {2}/, ''));
    }
  }
  // The temperature directions come last in the list and are no category of the page.
  assert.equal(listed.at(-1).title, 'Temperature');
  assert.deepEqual(engine.categories, listed.slice(0, -1));
  assert.equal(engine.categories.length, 6);
});

test('the twelve selection names are the store\'s, each with the window\'s list', () => {
  const expected = [];
  for (const title of ['Weights', 'Linear Measure', 'Liquid Volume', 'Area Measure',
    'Dry Volume', 'Cubic Measure']) {
    const control = 'cbx' + title.replaceAll(' ', '');
    expected.push({ name: `${title} From`, control: `${control}From` });
    expected.push({ name: `${title} To`, control: `${control}To` });
  }
  assert.deepEqual(engine.selectionNames, expected);
});

test('a button shows the window\'s lines as typed into the window', () => {
  // tests/app/typed_answers.tsv: the lines the window showed, in the C locale (no grouping).
  const table = readFileSync(resolve(root, 'tests/app/typed_answers.tsv'), 'utf8');
  const c = { decimal: '.', group: '' };
  let rows = 0;
  for (const line of table.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const [, pane, source, target, value, answer] = line.split('\t');
    const shown = pane === 'Temperature'
      ? engine.temperature(source === 'F2C' ? 'FtoC' : 'CtoF', value, c)
      : engine.convert(engine.categories.findIndex((cat) => cat.title === pane),
        Number(source), Number(target), value, c);
    assert.deepEqual(shown, { kind: 'information', text: answer }, line);
    rows++;
  }
  assert.ok(rows >= 8);
});

// Requests by list position, as the page makes them: answers, the entry message, errors, no
// target, no source, and values the batch's generator finds awkward.
const buttonCases = [
  [0, 9, 4, '1'],
  [0, 0, 14, '1234567.891'],
  [1, 2, 5, '0.000000000005'],
  [2, 4, 8, '-2.5'],
  [3, 0, 1, '123456789012345678901234567890'],
  [4, 0, 4, '1e-4951'],
  [5, 2, 4, '99999999.999999995'],
  [0, 0, 1, ''],
  [0, 0, 1, 'abc'],
  [0, 0, 1, '1,5'],
  [0, 0, 1, '.'],
  [0, 0, 1, '1e5000'],
  [0, 0, 5, '1e4932'],
  [0, 14, 0, '1.18973149535723176502e4932'],
  [5, 0, 5, '1e4932'],
  [1, 0, -1, '5'],
  [1, -1, 0, '5'],
  [2, 10, 3, '7'],
];

for (const [name, separators] of [['point', point], ['comma', comma]]) {
  test(`a button shows what the native program answers (${name} separators)`, () => {
    const requests = buttonCases.map(([category, source, target, value]) =>
      [engine.categories[category].title, source, target, value].join('\t'));
    const answers = nativeAnswers(requests, separators);
    const kinds = new Set();
    buttonCases.forEach(([category, source, target, value], i) => {
      const shown = engine.convert(category, source, target, value, separators);
      assert.deepEqual(shown, shownFor(answers[i]), requests[i]);
      kinds.add(shown.kind);
    });
    // The cases reach every box.
    assert.deepEqual([...kinds].sort(), ['error', 'information', 'none']);
  });

  test(`the temperature strip shows what the native program answers (${name} separators)`, () => {
    const cases = [['FtoC', '98.6'], ['CtoF', '-40'], ['FtoC', '-459.67'], ['CtoF', '1e4932'],
      ['FtoC', ''], ['CtoF', '1 5'], ['FtoC', '1e-4951']];
    const requests = cases.map(([direction, value]) =>
      ['Temperature', direction === 'FtoC' ? 'F2C' : 'C2F', value].join('\t'));
    const answers = nativeAnswers(requests, separators);
    cases.forEach(([direction, value], i) => {
      assert.deepEqual(engine.temperature(direction, value, separators), shownFor(answers[i]),
        requests[i]);
    });
  });
}

test('an overflow shows the error box with its full stop, and nothing else is lost', () => {
  assert.deepEqual(engine.convert(0, 0, 5, '1e4932', point),
    { kind: 'error', text: 'Floating point overflow.' });
  assert.deepEqual(engine.temperature('CtoF', '1e4932', point),
    { kind: 'error', text: 'Floating point overflow.' });
  // The next request is answered as if the overflow had not been.
  assert.equal(engine.convert(0, 9, 4, '1', point).text,
    '1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms');
});

test('a request the page cannot make is refused', () => {
  assert.throws(() => engine.convert(6, 0, 0, '1', point), RangeError);
  assert.throws(() => engine.convert(-1, 0, 0, '1', point), RangeError);
  assert.throws(() => engine.temperature('KtoC', '1', point), RangeError);
});

test('batch lines are the native program\'s, the markers included', () => {
  const requests = [
    'Weights\tGrams\tKilograms\t1234',
    'weights\tgrams\tKILOGRAMS\t-0.5',
    'Liquid Volume\t0\t-1\t3',
    'Cubic Measure\tCubic Miles\tCubic Inches\t1e4932',
    'Temperature\tF2C\t212',
    'temperature\tc2f\tabc',
    'Temperature\tK2C\t1',
    'Nothing\tA\tB\t1',
    'Weights\tStones\tGrams\t1',
    'Weights\tGrams',
    '',
    'Weights\tGrams\tKilograms\t 1 ',
    'Weights\tGrams\tKilograms\t1\t2',
    'Area Measure\t99\t0\t1',
  ];
  for (const separators of [point, comma, { decimal: '\u066B', group: '\u202F' }]) {
    const answers = nativeAnswers(requests, separators);
    requests.forEach((request, i) => {
      assert.equal(engine.batchLine(request, separators), answers[i], request);
    });
  }
});

test('the separators follow the window\'s rule for the locale\'s settings', () => {
  const cases = [
    ['.', ',', '.', ','],
    [',', '.', ',', '.'],
    [',', '\u202F', ',', '\u202F'],
    ['\u066B', '\u066C', '\u066B', '\u066C'],
    ['.', '', '.', ''],
    ['', ',', '.', ','],
    ['ab', 'xy', '.', ','],
    ['\u{1D7D8}', '\u{1D7D9}', '\u{1D7D8}', '\u{1D7D9}'],  // one character, two UTF-16 units
  ];
  for (const [decimal, group, expectedDecimal, expectedGroup] of cases) {
    assert.deepEqual(engine.separators(decimal, group),
      { decimal: expectedDecimal, group: expectedGroup }, `${decimal} ${group}`);
  }
});

test('a stored text restores the index the window\'s store restores', () => {
  const cases = [
    // stored text, list size, index
    [null, 15, 0],        // nothing stored: the first unit
    [null, 0, -1],
    ['3', 15, 3],
    ['14', 15, 14],
    ['15', 15, -1],       // out of range: no entry
    ['-1', 15, -1],
    ['-7', 15, -1],
    ['abc', 15, 0],       // not a number: the first unit
    ['', 15, 0],
    ['3 ', 15, 0],
    ['3.0', 15, 0],
    ['  3', 15, 3],       // leading blanks are read past
    ['+3', 15, 3],
    ['$A', 15, 10],       // hexadecimal, as the store reads it
    ['0x0B', 15, 11],
    ['2147483647', 15, -1],
    ['2147483648', 15, 0], // beyond 32 bits: not a number
    ['-2147483648', 15, -1],
    ['3\u00004', 15, 3],  // a string's data ends at its zero byte
  ];
  for (const [text, size, index] of cases) {
    assert.equal(engine.restoreIndex(text, size), index, `${JSON.stringify(text)} in ${size}`);
  }
});

test('an index is stored as the store writes it, and restores to itself', () => {
  assert.deepEqual([-1, 0, 7, 14].map((i) => engine.storedText(i)), ['-1', '0', '7', '14']);
  for (const { units } of engine.categories) {
    for (let i = -1; i < units.length; i++) {
      assert.equal(engine.restoreIndex(engine.storedText(i), units.length), i);
    }
  }
});

test('long texts and many calls keep the answers apart', () => {
  const value = '1' + '0'.repeat(5000);
  assert.deepEqual(engine.convert(0, 0, 1, value, point),
    shownFor(nativeAnswers([`Weights\t0\t1\t${value}`], point)[0]));
  const line = 'Weights\tGrams\tKilograms\t2';
  for (let i = 0; i < 1000; i++) engine.batchLine(line, point);
  assert.equal(engine.batchLine(line, point), '2.00000000000 Grams = 0.00200000000 Kilograms');
  // A text larger than the module's first memory makes it grow under the views already made.
  assert.equal(engine.batchLines(`${line}\n`.repeat(400000), point), 400000);
  assert.equal(engine.batchLine(line, comma), '2,00000000000 Grams = 0,00200000000 Kilograms');
  assert.deepEqual(engine.separators(',', '\u202F'), { decimal: ',', group: '\u202F' });
});
