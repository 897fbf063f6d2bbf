// The engine for the page: loads the WebAssembly module and wraps its C functions
// (web/engine/orvanta_web.cpp). Every rule is the module's; this file only carries texts in and
// out. It runs in a browser and under Node, with what Node 18 offers.
import createOrvantaEngine from './orvanta-engine.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// What the module's Shown codes mean to the page.
const kinds = ['information', 'error', 'none'];
const badRequest = 3;

const directions = { FtoC: 1, CtoF: 0 };

function isNode() {
  return typeof process === 'object' && process.versions != null && process.versions.node != null;
}

// The module's file beside this one, read from disk under Node, where there is no fetch of a
// file URL.
async function nodeWasmBytes() {
  const { readFile } = await import('node:fs/promises');
  return readFile(new URL('./orvanta-engine.wasm', import.meta.url));
}

// options.wasmBytes: the module's bytes; options.wasmUrl: where to fetch them from (by default
// orvanta-engine.wasm beside this file).
export async function loadEngine(options = {}) {
  const moduleOptions = {};
  if (options.wasmBytes != null) {
    moduleOptions.wasmBinary = options.wasmBytes;
  } else if (options.wasmUrl != null) {
    const url = String(options.wasmUrl);
    moduleOptions.locateFile = () => url;
  } else if (isNode()) {
    moduleOptions.wasmBinary = await nodeWasmBytes();
  }
  const module = await createOrvantaEngine(moduleOptions);
  return makeEngine(module);
}

function makeEngine(module) {
  const c = {
    input: module._orvanta_web_input,
    output: module._orvanta_web_output,
    outputSize: module._orvanta_web_output_size,
    categories: module._orvanta_web_categories,
    selectionNames: module._orvanta_web_selection_names,
    convert: module._orvanta_web_convert,
    temperature: module._orvanta_web_temperature,
    batchLine: module._orvanta_web_batch_line,
    batchLines: module._orvanta_web_batch_lines,
    separators: module._orvanta_web_separators,
    restoreIndex: module._orvanta_web_restore_index,
    storedText: module._orvanta_web_stored_text,
  };

  // The memory grows as the module needs; a view of it is made afresh when it has.
  let heap = new Uint8Array(module.HEAPU8.buffer);
  function bytes() {
    if (heap.buffer !== module.HEAPU8.buffer) heap = new Uint8Array(module.HEAPU8.buffer);
    return heap;
  }

  // Writes the texts one after another into the input buffer; returns their UTF-8 lengths.
  // A text encodes in at most three bytes per UTF-16 unit.
  let room = 0;
  let inputAt = 0;
  function putTexts(...texts) {
    let most = 0;
    for (const text of texts) most += text.length * 3;
    if (most > room) {
      room = Math.max(most, 2 * room, 256);
      inputAt = c.input(room);
    }
    const sizes = [];
    let at = inputAt;
    for (const text of texts) {
      const { written } = encoder.encodeInto(text, bytes().subarray(at, inputAt + room));
      sizes.push(written);
      at += written;
    }
    return sizes;
  }

  function outputText() {
    const at = c.output();
    return decoder.decode(bytes().subarray(at, at + c.outputSize()));
  }

  function lines(text) {
    return text.split('\n').filter((line) => line !== '');
  }

  function shown(code, what) {
    if (code === badRequest) throw new RangeError(what);
    return { kind: kinds[code], text: outputText() };
  }

  function separatorTexts(separators) {
    return [String(separators.decimal), String(separators.group)];
  }

  c.categories();
  const categories = lines(outputText()).map((line) => {
    const [title, ...units] = line.split('\t');
    return { title, units };
  });
  c.selectionNames();
  const selectionNames = lines(outputText()).map((line) => {
    const [name, control] = line.split('\t');
    return { name, control };
  });

  return {
    categories,
    selectionNames,

    convert(categoryIndex, sourceIndex, targetIndex, valueText, separators) {
      const sizes = putTexts(String(valueText), ...separatorTexts(separators));
      const code = c.convert(categoryIndex, sourceIndex, targetIndex, ...sizes);
      return shown(code, `no category ${categoryIndex}`);
    },

    temperature(direction, valueText, separators) {
      if (!Object.hasOwn(directions, direction)) {
        throw new RangeError(`the direction is FtoC or CtoF, not ${direction}`);
      }
      const sizes = putTexts(String(valueText), ...separatorTexts(separators));
      return shown(c.temperature(directions[direction], ...sizes));
    },

    batchLine(requestText, separators) {
      c.batchLine(...putTexts(String(requestText), ...separatorTexts(separators)));
      return outputText();
    },

    // Every LF-ended request line of the text answered in the module, the answers dropped
    // whenever flushAt bytes of them have gathered; the number of lines. For the speed
    // benchmark, which times the engine without a call from JavaScript per line.
    batchLines(requestsText, separators, flushAt = 1 << 16) {
      return c.batchLines(...putTexts(String(requestsText), ...separatorTexts(separators)), flushAt);
    },

    separators(decimal, group) {
      const decimalSize = c.separators(...putTexts(String(decimal), String(group)));
      const at = c.output();
      const all = bytes();
      return {
        decimal: decoder.decode(all.subarray(at, at + decimalSize)),
        group: decoder.decode(all.subarray(at + decimalSize, at + c.outputSize())),
      };
    },

    restoreIndex(storedText, listSize) {
      const present = storedText !== null && storedText !== undefined;
      const [size] = putTexts(present ? String(storedText) : '');
      return c.restoreIndex(present ? 1 : 0, size, listSize);
    },

    storedText(index) {
      c.storedText(index);
      return outputText();
    },
  };
}
