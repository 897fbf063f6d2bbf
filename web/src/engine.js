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
    setSeparators: module._orvanta_web_set_separators,
    convert: module._orvanta_web_convert,
    temperature: module._orvanta_web_temperature,
    batchLine: module._orvanta_web_batch_line,
    batchLines: module._orvanta_web_batch_lines,
    separators: module._orvanta_web_separators,
    restoreIndex: module._orvanta_web_restore_index,
    storedText: module._orvanta_web_stored_text,
  };

  // The module's memory grows as it needs, which detaches the buffer the views were made on
  // (they then have no bytes): they are made afresh from the module's new one. The input
  // buffer's view is kept between calls.
  let heap = module.HEAPU8;
  let inputView = null;
  let inputAt = 0;
  let room = 0;
  function bytes() {
    if (heap.length === 0) {
      heap = module.HEAPU8;
      inputView = null;
    }
    return heap;
  }

  // The input buffer with room for at least `most` bytes; what it held is kept when it grows.
  function inputBytes(most) {
    if (most > room) {
      room = Math.max(most, 2 * room, 256);
      inputAt = c.input(room);
      inputView = null;
    }
    bytes();
    if (inputView === null) inputView = heap.subarray(inputAt, inputAt + room);
    return inputView;
  }

  // Writes the text into the input buffer after the offset's bytes; returns its UTF-8 length.
  // A text takes at most three bytes for each of its UTF-16 units. A short ASCII text (a
  // request, a value) is written a character a byte, which in a browser takes a fifth of the
  // time TextEncoder does.
  function putText(text, offset = 0) {
    const view = inputBytes(offset + text.length * 3);
    if (text.length <= 256) {
      let i = 0;
      for (; i < text.length; i++) {
        const code = text.charCodeAt(i);
        if (code > 0x7f) break;
        view[offset + i] = code;
      }
      if (i === text.length) return i;
    }
    return encoder.encodeInto(text, offset === 0 ? view : view.subarray(offset)).written;
  }

  // Two texts one after the other; their lengths.
  function putTexts(first, second) {
    const firstSize = putText(first);
    return [firstSize, putText(second, firstSize)];
  }

  // A text of the module's memory. (TextDecoder reads a short answer line faster than
  // String.fromCharCode does, even an ASCII one.)
  function textAt(at, size) {
    return decoder.decode(bytes().subarray(at, at + size));
  }

  function outputText(size = c.outputSize()) {
    return textAt(c.output(), size);
  }

  // The separators the module answers with, sent again only when they change.
  let decimalSet = null;
  let groupSet = null;
  function useSeparators(separators) {
    const decimal = String(separators.decimal);
    const group = String(separators.group);
    if (decimal === decimalSet && group === groupSet) return;
    c.setSeparators(...putTexts(decimal, group));
    decimalSet = decimal;
    groupSet = group;
  }

  function lines(text) {
    return text.split('\n').filter((line) => line !== '');
  }

  function shown(code, what) {
    if (code === badRequest) throw new RangeError(what);
    return { kind: kinds[code], text: outputText() };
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
      useSeparators(separators);
      const size = putText(String(valueText));
      const code = c.convert(categoryIndex, sourceIndex, targetIndex, size);
      return shown(code, `no category ${categoryIndex}`);
    },

    temperature(direction, valueText, separators) {
      if (!Object.hasOwn(directions, direction)) {
        throw new RangeError(`the direction is FtoC or CtoF, not ${direction}`);
      }
      useSeparators(separators);
      return shown(c.temperature(directions[direction], putText(String(valueText))));
    },

    batchLine(requestText, separators) {
      useSeparators(separators);
      return outputText(c.batchLine(putText(String(requestText))));
    },

    // Every LF-ended request line of the text answered in the module, the answers dropped
    // whenever flushAt bytes of them have gathered; the number of lines. For the speed
    // benchmark, which times the engine without a call from JavaScript per line.
    batchLines(requestsText, separators, flushAt = 1 << 16) {
      useSeparators(separators);
      return c.batchLines(putText(String(requestsText)), flushAt);
    },

    separators(decimal, group) {
      const decimalSize = c.separators(...putTexts(String(decimal), String(group)));
      const at = c.output();
      return {
        decimal: textAt(at, decimalSize),
        group: textAt(at + decimalSize, c.outputSize() - decimalSize),
      };
    },

    restoreIndex(storedText, listSize) {
      const present = storedText !== null && storedText !== undefined;
      const size = putText(present ? String(storedText) : '');
      return c.restoreIndex(present ? 1 : 0, size, listSize);
    },

    storedText(index) {
      c.storedText(index);
      return outputText();
    },
  };
}
