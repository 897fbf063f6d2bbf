// The main window's keyboard: access keys that press their button from anywhere, and the value
// fields' keystroke filter, which lets digits, the point and backspace through and refuses the
// rest with a bell.

// The character a key press types, as the field's key-press handler sees it: a string of one
// character, or null for a key that types nothing (arrows, Delete, Tab, Alt chords, Ctrl+Insert).
// Ctrl+letter types the control codes 1 to 26, whatever the platform would do with the chord.
export function typedCharacter(event) {
  if (event.altKey || event.metaKey) return null;
  if (event.isComposing) return null;
  const key = event.key;
  if (key === "Tab") return null;
  if (event.ctrlKey) {
    const letter = /^Key([A-Z])$/.exec(event.code);
    if (letter) return String.fromCharCode(letter[1].charCodeAt(0) - 64);
    switch (key) {
      case "Enter": return "\n";
      case "[": return "\x1b";
      case "\\": return "\x1c";
      case "]": return "\x1d";
      case "^": return "\x1e";
      case "_": return "\x1f";
      case "Backspace": return "\x7f";
      default: return null;
    }
  }
  switch (key) {
    case "Backspace": return "\b";
    case "Enter": return "\r";
    case "Escape": return "\x1b";
    default: break;
  }
  // A printable key's value is the character itself; named keys (ArrowLeft, Delete, Home,
  // Unidentified) are longer.
  return [...key].length === 1 ? key : null;
}

export function isAcceptedCharacter(character) {
  return character === "\b" || character === "." || (character >= "0" && character <= "9");
}

// The letter an Alt chord names: the key's own letter where it types a Latin one, else the key's
// place on a US keyboard (layouts of other scripts, and those whose Alt chords type symbols).
function chordLetter(event) {
  if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
  const position = /^Key([A-Z])$/.exec(event.code);
  return position ? position[1] : null;
}

// Wires the window's access keys: Alt+letter from any control, and the letter alone while the
// focus is on a button or a radio button, which take no typed characters. The button is pressed
// without taking the focus. While a box or window runs modally, the main window takes no keys.
export function wireAccessKeys(windowElement, isModalOpen) {
  const buttons = new Map();
  for (const button of windowElement.querySelectorAll("button[data-key]")) {
    buttons.set(button.dataset.key, button);  // the letter its caption underlines
  }
  windowElement.ownerDocument.addEventListener("keydown", (event) => {
    if (isModalOpen() || event.ctrlKey || event.metaKey) return;
    let letter = null;
    if (event.altKey) {
      letter = chordLetter(event);
    } else {
      const focused = event.target;
      const takesNoText = focused instanceof HTMLButtonElement ||
        (focused instanceof HTMLInputElement && focused.type === "radio");
      if (takesNoText && windowElement.contains(focused) && [...event.key].length === 1) {
        letter = event.key.toUpperCase();
      }
    }
    const button = letter && buttons.get(letter);
    if (!button) {
      // Alt with a key that is no access key types nothing in the window.
      if (event.altKey && windowElement.contains(event.target)) event.preventDefault();
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    button.click();
  }, true);
}

// Wires the keystroke filter to a value field. keyPress is the window's handler: it gets the
// typed character and returns the character the field is to act on, or null to drop it.
export function wireKeyPressFilter(field, keyPress) {
  field.addEventListener("keydown", (event) => {
    const typed = typedCharacter(event);
    if (typed === null) return;
    if (keyPress(field, typed) === null) event.preventDefault();
  });
  // Keyboards that report no key (a phone's, an input method's) deliver their text here only;
  // pasted and dropped text is no keystroke and is not filtered.
  field.addEventListener("beforeinput", (event) => {
    if (event.inputType !== "insertText" || event.data === null) return;
    for (const character of event.data) {
      if (keyPress(field, character) === null) {
        event.preventDefault();
        return;
      }
    }
  });
  // A paste keeps the clipboard's first line, cut to the field's room.
  field.addEventListener("paste", (event) => {
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    event.preventDefault();
    const line = text.split(/[\r\n]/, 1)[0];
    const start = field.selectionStart ?? field.value.length;
    const end = field.selectionEnd ?? start;
    const room = field.maxLength - (field.value.length - (end - start));
    const inserted = [...line].slice(0, Math.max(room, 0)).join("");
    if (inserted === "" && start === end) return;
    field.setRangeText(inserted, start, end, "end");
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
  // Typed keys are filtered and pasting is the one way around it: nothing is dropped in.
  field.addEventListener("drop", (event) => event.preventDefault());
}

// Tab goes round the window's controls, from the last in tab order back to the first, and
// Shift+Tab the other way, as in the window; the browser's own controls stay a key away (F6).
export function wireTabCycle(first, last, isModalOpen) {
  first.ownerDocument.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || isModalOpen()) {
      return;
    }
    const to = event.shiftKey ? (event.target === first ? last : null)
                              : (event.target === last ? first : null);
    if (!to) return;
    event.preventDefault();
    to.focus();
  });
}
