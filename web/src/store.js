// The twelve list selections in the browser's localStorage, under the store's twelve names: read
// once when the page opens, written when it closes, by the engine's rules for the texts.

// Storage can be switched off or refused for the page; a store that cannot be read restores as
// a missing one does.
function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

// Each list gets the index the store's restore rule gives for its stored text (-1: none).
export function restoreSelections(engine, document) {
  const store = storage();
  for (const { name, control } of engine.selectionNames) {
    const list = document.getElementById(control);
    let stored = null;
    try {
      stored = store ? store.getItem(name) : null;
    } catch {
      stored = null;
    }
    list.selectedIndex = engine.restoreIndex(stored, list.options.length);
  }
}

// A value that cannot be set ends the pass at that value with the store's message; the values
// before it are written.
export class StoreError extends Error {}

export function saveSelections(engine, document) {
  const store = storage();
  for (const { name, control } of engine.selectionNames) {
    const list = document.getElementById(control);
    try {
      if (!store) throw new Error("no storage");
      store.setItem(name, engine.storedText(list.selectedIndex));
    } catch {
      throw new StoreError(`Failed to set data for '${name}'`);
    }
  }
}
