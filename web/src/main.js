// The main window: loads the engine, fills the unit lists, restores the stored selections and
// wires the controls to their handlers. Every answer, message and rule comes from the engine.

import { loadPageEngine } from "./page_engine.js";
import { isModalOpen, showAbout, showError, showHelp, showInformation } from "./boxes.js";
import { isAcceptedCharacter, wireAccessKeys, wireKeyPressFilter, wireTabCycle } from "./keys.js";
import { restoreSelections, saveSelections, StoreError } from "./store.js";

const windowElement = document.getElementById("frmOrvantaMain");
const byId = (id) => document.getElementById(id);

// The separators the browser's locale formats numbers with, through the window's rules.
function readSeparators(engine) {
  let decimal = ".";
  let group = "";
  for (const part of new Intl.NumberFormat().formatToParts(1234567.5)) {
    if (part.type === "decimal") decimal = part.value;
    if (part.type === "group") group = part.value;
  }
  return engine.separators(decimal, group);
}

// The default error handling: an error that escapes a handler is shown in the error box and the
// page goes on.
function runGuarded(handler) {
  try {
    handler();
  } catch (error) {
    showError(document, error instanceof Error ? error.message : String(error));
  }
}

// A pane's button or the temperature button: the answer box, or the error box for the engine's
// errors; nothing for a request the engine ends silently (no target unit).
function showAnswer(answer) {
  if (!answer) return;
  if (answer.kind === "information") showInformation(document, answer.text);
  else if (answer.kind === "error") showError(document, answer.text);
}

// The bell for a refused keystroke: the window beeps, the page flashes its frame.
function bell() {
  windowElement.classList.remove("bell");
  void windowElement.offsetWidth;  // restarts the animation
  windowElement.classList.add("bell");
  // Counted, so that each bell can be told from the last one.
  windowElement.dataset.bells = String(Number(windowElement.dataset.bells || 0) + 1);
}

// edtWeightsKeyPress, the one handler of the seven value fields.
function edtWeightsKeyPress(field, key) {
  if (isAcceptedCharacter(key)) return key;
  bell();
  return null;
}

function wireWindow(engine) {
  let separators = readSeparators(engine);
  window.addEventListener("languagechange", () => runGuarded(() => {
    separators = readSeparators(engine);
  }));

  engine.categories.forEach((category, index) => {
    const stem = category.title.replace(/ /g, "");
    const source = byId(`cbx${stem}From`);
    const target = byId(`cbx${stem}To`);
    for (const list of [source, target]) {
      list.replaceChildren(...category.units.map((unit) => new Option(unit)));
      list.selectedIndex = -1;  // as laid out, until the stored selections are restored
    }
    const field = byId(`edt${stem}`);
    wireKeyPressFilter(field, edtWeightsKeyPress);
    byId(`btn${stem}`).addEventListener("click", () => runGuarded(() => showAnswer(
      engine.convert(index, source.selectedIndex, target.selectedIndex, field.value,
                     separators))));
  });

  const radF2C = byId("radF2C");
  const radC2F = byId("radC2F");
  // The pair already excludes itself; these keep it opposite whichever is set.
  radF2C.addEventListener("click", () => { radC2F.checked = !radF2C.checked; });
  radC2F.addEventListener("click", () => { radF2C.checked = !radC2F.checked; });
  const edtTempConv = byId("edtTempConv");
  wireKeyPressFilter(edtTempConv, edtWeightsKeyPress);
  byId("btnTempConv").addEventListener("click", () => runGuarded(() => showAnswer(
    engine.temperature(radF2C.checked ? "FtoC" : "CtoF", edtTempConv.value, separators))));

  byId("btnHelp").addEventListener("click", () => showHelp(document));
  byId("btnAbout").addEventListener("click", () => showAbout(document));
  // Close writes the selections, as closing the window does; a page the browser does not let
  // close stays open. A value that cannot be written is shown and the page stays.
  byId("btnClose").addEventListener("click", () => runGuarded(() => {
    saveSelections(engine, document);
    window.close();
  }));
  // Leaving the page (closing the tab, reloading, navigating away) is the window's close. A
  // page the browser discards without this event keeps the selections of the last close.
  window.addEventListener("pagehide", () => {
    try {
      saveSelections(engine, document);
    } catch (error) {
      if (!(error instanceof StoreError)) throw error;  // nothing can be shown any more
    }
  });
  wireAccessKeys(windowElement, isModalOpen);
  wireTabCycle(byId("cbxWeightsFrom"), byId("btnClose"), isModalOpen);
}

async function start() {
  let engine;
  try {
    engine = await loadPageEngine();
  } catch (error) {
    showError(document, `The conversion engine did not load: ${error.message}`);
    return;
  }
  wireWindow(engine);
  runGuarded(() => restoreSelections(engine, document));
  byId("cbxWeightsFrom").focus();
  performance.mark("usable");
  // And the first frame that shows it so: a frame is drawn after its animation callbacks.
  requestAnimationFrame(() => setTimeout(() => performance.mark("shown")));
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});  // offline use needs it only
  }
}

start();
