// The engine as the page loads it: the module's bytes are fetched first and the module made from
// them in memory. For a module this small that is ready sooner than a module compiled as it
// streams in, whose compilation goes to other threads and back (about 5 ms against 30 in
// Chromium here).
import { loadEngine } from "./engine.js";

export async function loadPageEngine() {
  const response = await fetch(new URL("orvanta-engine.wasm", import.meta.url));
  if (!response.ok) throw new Error(`orvanta-engine.wasm: ${response.status} ${response.statusText}`);
  return loadEngine({ wasmBytes: await response.arrayBuffer() });
}
