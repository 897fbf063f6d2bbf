// The modal boxes and windows: the information box, the error box, Help and About. Each runs
// modally over the main window and gives the focus back to where it was when it closes.

import { helpTextLines } from "./help_text.js";

const openDialogs = new Set();

export function isModalOpen() {
  return openDialogs.size > 0;
}

// Runs dialog modally with the focus on initialFocus; resolves when it closes. noEscape: the
// window has no cancel button, so Esc leaves it open.
function runModal(dialog, initialFocus, { noEscape = false } = {}) {
  const focused = dialog.ownerDocument.activeElement;
  return new Promise((resolve) => {
    const onKey = (event) => {
      if (event.key === "Escape" && noEscape) event.preventDefault();
    };
    const onCancel = (event) => {
      if (noEscape) event.preventDefault();
    };
    dialog.addEventListener("keydown", onKey);
    dialog.addEventListener("cancel", onCancel);
    dialog.addEventListener("close", () => {
      dialog.removeEventListener("keydown", onKey);
      dialog.removeEventListener("cancel", onCancel);
      openDialogs.delete(dialog);
      if (focused instanceof HTMLElement && focused.isConnected) focused.focus({ preventScroll: true });
      resolve();
    }, { once: true });
    openDialogs.add(dialog);
    dialog.showModal();
    initialFocus.focus();
  });
}

function wireOk(dialog, button) {
  if (button.dataset.wired) return;
  button.dataset.wired = "1";
  button.addEventListener("click", () => dialog.close());
}

// The box's text breaks its lines with CR LF.
function showBox(dialog, text) {
  dialog.querySelector(".text").textContent = text.replace(/\r\n/g, "\n");
  const ok = dialog.querySelector(".ok");
  wireOk(dialog, ok);
  return runModal(dialog, ok);
}

// ShowInformation: the box titled "Information" with one OK button; Esc closes it too.
export function showInformation(document, text) {
  return showBox(document.getElementById("dlgInformation"), text);
}

// The default error handling's box, titled "Orvanta".
export function showError(document, text) {
  return showBox(document.getElementById("dlgError"), text);
}

// Help: the text as laid out at every opening, whatever was typed into it the last time.
export function showHelp(document) {
  const dialog = document.getElementById("BtnBottomDlg");
  const memo = document.getElementById("Memo1");
  memo.value = helpTextLines.join("\n");
  memo.setSelectionRange(0, 0);
  const ok = document.getElementById("OKBtn");
  wireOk(dialog, ok);
  return runModal(dialog, ok, { noEscape: true });
}

// About's timer ticks every millisecond; the browser wakes it at most every few milliseconds, so
// each wake delivers the ticks that are due, at most a batch's worth.
const kDotInterval = 1;
const kWakePeriod = 25;
const kMostTicksPerBatch = 100;

function randomBelow(bound) {
  return Math.floor(Math.random() * bound);
}

// One tick: 25 draws in this order: blue, green, red, then y before x for the coloured point
// and each of ten black ones. Points under the panel or the OK button are hidden by them.
function drawDots(context, width, height) {
  const blue = randomBelow(255);
  const green = randomBelow(255);
  const red = randomBelow(255);
  let y = randomBelow(height);
  let x = randomBelow(width);
  context.fillStyle = `rgb(${red}, ${green}, ${blue})`;
  context.fillRect(x, y, 1, 1);
  context.fillStyle = "#000";
  for (let i = 0; i < 10; ++i) {
    y = randomBelow(height);
    x = randomBelow(width);
    context.fillRect(x, y, 1, 1);
  }
}

// About: the dots run while the window is open and stop when it closes. A page shown again
// after it was hidden starts from a plain black surface, as an uncovered window does.
export function showAbout(document) {
  const dialog = document.getElementById("frmAbout");
  const surface = document.getElementById("frmAboutSurface");
  const context = surface.getContext("2d", { alpha: false });
  const clear = () => {
    context.fillStyle = "#000";
    context.fillRect(0, 0, surface.width, surface.height);
  };
  clear();
  const started = performance.now();
  let delivered = 0;
  surface.dataset.ticks = "0";
  const wake = () => {
    const due = Math.floor((performance.now() - started) / kDotInterval) - delivered;
    if (due > kMostTicksPerBatch) delivered += due - kMostTicksPerBatch;
    const batch = Math.min(due, kMostTicksPerBatch);
    for (let i = 0; i < batch; ++i) drawDots(context, surface.width, surface.height);
    delivered += batch;
    surface.dataset.ticks = String(delivered);
  };
  const timer = setInterval(wake, kWakePeriod);
  const onVisibility = () => {
    if (document.visibilityState === "visible") clear();
  };
  document.addEventListener("visibilitychange", onVisibility);
  const ok = document.getElementById("OKButton");
  wireOk(dialog, ok);
  const closed = runModal(dialog, ok, { noEscape: true });
  return closed.then(() => {
    clearInterval(timer);
    document.removeEventListener("visibilitychange", onVisibility);
  });
}
