// The page around a game built for the browser. The game runs in a worker
// that never yields (its loop never sleeps), so this page's main thread does
// for it what a desktop does: it copies each frame the game publishes to the
// canvas at the largest whole scale, hands the player's keys, mouse and
// touches to the game, shows the game's message boxes and says when the
// game has ended. What the two share is allegro/web/web_bridge.h's struct,
// 32-bit ints at these offsets from web_bridge_address().
"use strict";

const BRIDGE = {
  frameNewest: 0, frameSerial: 1, frameWidth: 2, frameHeight: 3, frameRgba: 4,
  inputHead: 5, inputTail: 6, boxState: 7, boxText: 8,
  audioRate: 9, audioRing: 10, audioWrite: 11, audioRead: 12, input: 13,
};
const INPUT_QUEUE_LENGTH = 256;
const AUDIO_RING_FRAMES = 8 * 1024;
const AUDIO_CALLBACK_FRAMES = 1024;
const EVENT = { keyDown: 1, keyUp: 2, mouseMove: 3, mouseButtons: 4 };
const BOX = { shown: 1, answered: 2 };
const FRAME = { width: 640, height: 480 };
// The three frame buffers' handover (web_bridge.h): the page starts with 2.
const FRAME_FRESH = 4;
const FIRST_BUFFER_READ = 2;

// KeyboardEvent.code to Allegro's scancode and the key's ASCII code.
const KEYS = (() => {
  const keys = {
    Escape: [59, 27], Backquote: [60, 96], Minus: [61, 45], Equal: [62, 61], Backspace: [63, 8],
    Tab: [64, 9], BracketLeft: [65, 91], BracketRight: [66, 93], Enter: [67, 13], Semicolon: [68, 59],
    Quote: [69, 39], Backslash: [70, 92], Comma: [72, 44], Period: [73, 46], Slash: [74, 47],
    Space: [75, 32], Insert: [76, 0], Delete: [77, 127], Home: [78, 0], End: [79, 0], PageUp: [80, 0],
    PageDown: [81, 0], ArrowLeft: [82, 0], ArrowRight: [83, 0], ArrowUp: [84, 0], ArrowDown: [85, 0],
    ShiftLeft: [115, 0], ShiftRight: [116, 0], ControlLeft: [117, 0], ControlRight: [118, 0],
    AltLeft: [119, 0], AltRight: [120, 0],
  };
  for (let i = 0; i < 26; ++i) keys["Key" + String.fromCharCode(65 + i)] = [1 + i, 97 + i];
  for (let i = 0; i < 10; ++i) keys["Digit" + i] = [27 + i, 48 + i];
  for (let i = 1; i <= 12; ++i) keys["F" + i] = [46 + i, 0];
  return keys;
})();

const main = document.getElementById("game");
const canvas = document.getElementById("screen");
const status = document.getElementById("status");
const box = document.getElementById("box");
const game = main.dataset.game;
const fixedScale = Number.parseInt(new URLSearchParams(location.search).get("scale"), 10);

let bridge = 0;            // web_bridge's index in HEAP32, once the game runs
let shownSerial = -1;
let reading = FIRST_BUFFER_READ;
let buffers = 0;           // the game's frame buffers' address, as last seen
let framesShown = 0;       // the frames copied to the canvas, for a look at the rate
let ended = false;
const held = new Set();    // the scancodes the game holds down
let buttons = 0;

function say(text, action) {
  status.textContent = text;
  if (action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = action.label;
    button.addEventListener("click", action.run);
    status.append(button);
  }
}

// The browser's own limits, said in words rather than a blank canvas.
function whatIsMissing() {
  if (typeof WebAssembly !== "object") return "This browser cannot run WebAssembly.";
  try {
    new WebAssembly.Memory({ initial: 1, maximum: 1, shared: true });
  } catch {
    return "This browser cannot run WebAssembly threads.";
  }
  if (!self.crossOriginIsolated || typeof SharedArrayBuffer !== "function") {
    return `${game} needs cross-origin isolation to run its threads, and this page does not have it. ` +
      "Serve the site over HTTP with the headers Cross-Origin-Opener-Policy: same-origin and " +
      "Cross-Origin-Embedder-Policy: require-corp (scripts/serve-web does), not from a file:// address.";
  }
  return null;
}

// The largest whole scale of the frame that fits the room, in device pixels.
function fit() {
  const ratio = window.devicePixelRatio || 1;
  const inFullscreen = document.fullscreenElement === main;
  const roomWidth = (inFullscreen ? screen.width : window.innerWidth) * ratio;
  const roomHeight = (inFullscreen ? screen.height : window.innerHeight - 80) * ratio;
  const fitting = Math.max(1, Math.floor(Math.min(roomWidth / FRAME.width, roomHeight / FRAME.height)));
  const scale = fixedScale >= 1 && !inFullscreen ? fixedScale : fitting;
  canvas.width = FRAME.width * scale;
  canvas.height = FRAME.height * scale;
  canvas.style.width = `${canvas.width / ratio}px`;
  canvas.style.height = `${canvas.height / ratio}px`;
  // On a whole pixel: the browser draws a canvas laid out between two at the
  // next whole one, a row off where the page finds it.
  canvas.style.left = canvas.style.top = "0px";
  const placed = canvas.getBoundingClientRect();
  canvas.style.left = `${Math.round(placed.left) - placed.left}px`;
  canvas.style.top = `${Math.round(placed.top) - placed.top}px`;
  shownSerial = -1;
}

const frame = new OffscreenCanvas(FRAME.width, FRAME.height);
const frameContext = frame.getContext("2d");
const frameImage = frameContext.createImageData(FRAME.width, FRAME.height);
const context = canvas.getContext("2d", { alpha: false });

// Copies the newest frame the game published, if the page has not shown it
// yet, taking its buffer in exchange for the one shown before.
function present() {
  const heap = Module.HEAP32;
  const rgba = Atomics.load(heap, bridge + BRIDGE.frameRgba);
  if (rgba !== buffers) {
    buffers = rgba;
    reading = FIRST_BUFFER_READ;
  }
  if (rgba === 0 || !(Atomics.load(heap, bridge + BRIDGE.frameNewest) & FRAME_FRESH)) return;
  reading = Atomics.exchange(heap, bridge + BRIDGE.frameNewest, reading) & ~FRAME_FRESH;
  shownSerial = Atomics.load(heap, bridge + BRIDGE.frameSerial);
  const size = FRAME.width * FRAME.height * 4;
  frameImage.data.set(Module.HEAPU8.subarray(rgba + reading * size, rgba + (reading + 1) * size));
  frameContext.putImageData(frameImage, 0, 0);
  context.imageSmoothingEnabled = false;
  context.drawImage(frame, 0, 0, canvas.width, canvas.height);
  ++framesShown;
}

function showBox() {
  if (Atomics.load(Module.HEAP32, bridge + BRIDGE.boxState) !== BOX.shown || box.open) return;
  releaseEverything();
  document.getElementById("box-text").textContent =
    Module.UTF8ToString(Atomics.load(Module.HEAP32, bridge + BRIDGE.boxText));
  if (document.fullscreenElement) document.exitFullscreen();
  box.showModal();
}

box.addEventListener("close", () => {
  Atomics.store(Module.HEAP32, bridge + BRIDGE.boxState, BOX.answered);
  canvas.focus();
});

function animate() {
  if (ended) return;
  present();
  showBox();
  requestAnimationFrame(animate);
}

function send(kind, a, b) {
  if (!bridge || ended) return;
  const heap = Module.HEAP32;
  const head = Atomics.load(heap, bridge + BRIDGE.inputHead);
  const next = (head + 1) % INPUT_QUEUE_LENGTH;
  if (next === Atomics.load(heap, bridge + BRIDGE.inputTail)) return;  // full: the game is not reading
  const slot = bridge + BRIDGE.input + head * 3;
  heap[slot] = kind;
  heap[slot + 1] = a;
  heap[slot + 2] = b;
  Atomics.store(heap, bridge + BRIDGE.inputHead, next);
}

function press(code) {
  const key = KEYS[code];
  if (!key || held.has(key[0])) return;
  held.add(key[0]);
  send(EVENT.keyDown, key[0], key[1]);
}

function release(code) {
  const key = KEYS[code];
  if (!key || !held.delete(key[0])) return;
  send(EVENT.keyUp, key[0], 0);
}

// No key or button stays down once the game loses the player's attention.
function releaseEverything() {
  for (const scancode of held) send(EVENT.keyUp, scancode, 0);
  held.clear();
  if (buttons !== 0) send(EVENT.mouseButtons, (buttons = 0), 0);
}

function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
    return;
  }
  main.requestFullscreen().then(() => {
    if (navigator.keyboard && navigator.keyboard.lock) {
      navigator.keyboard.lock(["Escape", "F11"]);
    } else {
      say("Escape leaves fullscreen first in this browser: press it again for the game.");
    }
  }).catch(() => {});
}

canvas.addEventListener("keydown", (event) => {
  event.preventDefault();
  if (event.code === "F11") {
    if (!event.repeat) toggleFullscreen();
    return;
  }
  if (!event.repeat) press(event.code);
});
canvas.addEventListener("keyup", (event) => {
  event.preventDefault();
  release(event.code);
});
window.addEventListener("blur", releaseEverything);
canvas.addEventListener("blur", releaseEverything);
document.addEventListener("visibilitychange", () => { if (document.hidden) releaseEverything(); });
document.addEventListener("fullscreenchange", () => {
  if (!document.fullscreenElement) {
    if (navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
    if (!ended && status.textContent.startsWith("Escape")) say("");
  }
  fit();
  canvas.focus();
});
window.addEventListener("resize", fit);
document.getElementById("fullscreen").addEventListener("click", toggleFullscreen);

// The pointer in frame pixels, through the scale.
function framePoint(event) {
  const rect = canvas.getBoundingClientRect();
  const x = Math.floor(((event.clientX - rect.left) * FRAME.width) / rect.width);
  const y = Math.floor(((event.clientY - rect.top) * FRAME.height) / rect.height);
  return [Math.min(Math.max(x, 0), FRAME.width - 1), Math.min(Math.max(y, 0), FRAME.height - 1)];
}

// Touch as the game's description asks: "pointer" (a tap is a click),
// "keys:CODE,..." (a tap on the game holds those keys) or
// "buttons:CODE=LABEL,..." (buttons on the screen hold them), the buttons
// shown only on a touch device.
const [touchKind, touchList = ""] = main.dataset.touch.split(":");
const touchKeys = touchList ? touchList.split(",").map((entry) => entry.split("=")) : [];

canvas.addEventListener("pointermove", (event) => send(EVENT.mouseMove, ...framePoint(event)));
canvas.addEventListener("pointerdown", (event) => {
  canvas.focus();
  event.preventDefault();
  if (event.pointerType === "touch" && touchKind === "keys") {
    for (const [code] of touchKeys) press(code);
    return;
  }
  send(EVENT.mouseMove, ...framePoint(event));
  if (event.button === 0) send(EVENT.mouseButtons, (buttons |= 1), 0);
  else if (event.button === 2) send(EVENT.mouseButtons, (buttons |= 2), 0);
});
const lift = (event) => {
  if (event.pointerType === "touch" && touchKind === "keys") {
    for (const [code] of touchKeys) release(code);
    return;
  }
  if (event.button === 0) send(EVENT.mouseButtons, (buttons &= ~1), 0);
  else if (event.button === 2) send(EVENT.mouseButtons, (buttons &= ~2), 0);
};
canvas.addEventListener("pointerup", lift);
canvas.addEventListener("pointercancel", lift);
canvas.addEventListener("contextmenu", (event) => event.preventDefault());

if (touchKind === "buttons" && matchMedia("(pointer: coarse)").matches) {
  const pad = document.getElementById("touch");
  for (const [code, label] of touchKeys) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = label;
    button.addEventListener("pointerdown", (event) => { event.preventDefault(); press(code); });
    button.addEventListener("pointerup", () => release(code));
    button.addEventListener("pointercancel", () => release(code));
    button.addEventListener("pointerleave", () => release(code));
    pad.append(button);
  }
  pad.hidden = false;
}

// The game's mixed sound, played from its ring on the page's audio thread's
// callbacks; silence where the game has not mixed enough. Browsers start
// audio only after the player's first key or click.
let audio = null;
function startAudio() {
  if (typeof AudioContext !== "function") return;
  audio = new AudioContext();
  Atomics.store(Module.HEAP32, bridge + BRIDGE.audioRate, audio.sampleRate);
  const player = audio.createScriptProcessor(AUDIO_CALLBACK_FRAMES, 0, 2);
  player.onaudioprocess = (event) => {
    const left = event.outputBuffer.getChannelData(0), right = event.outputBuffer.getChannelData(1);
    const heap = Module.HEAP32, samples = Module.HEAP16;
    const ring = Atomics.load(heap, bridge + BRIDGE.audioRing);
    let read = Atomics.load(heap, bridge + BRIDGE.audioRead);
    const written = Atomics.load(heap, bridge + BRIDGE.audioWrite);
    for (let i = 0; i < left.length; ++i) {
      if (ring === 0 || read === written) {
        left[i] = right[i] = 0;
        continue;
      }
      left[i] = samples[(ring >> 1) + 2 * read] / 32768;
      right[i] = samples[(ring >> 1) + 2 * read + 1] / 32768;
      read = (read + 1) % AUDIO_RING_FRAMES;
    }
    Atomics.store(heap, bridge + BRIDGE.audioRead, read);
  };
  player.connect(audio.destination);
  const resume = () => audio.resume().catch(() => {});
  for (const kind of ["keydown", "pointerdown"]) window.addEventListener(kind, resume, { capture: true });
}

function end(text) {
  if (ended) return;
  ended = true;
  present();
  if (audio) audio.close().catch(() => {});
  if (document.fullscreenElement) document.exitFullscreen();
  say(text, { label: "Play again", run: () => location.reload() });
}

const missing = whatIsMissing();
if (missing) {
  say(missing);
} else {
  fit();
  canvas.focus();
  window.Module = {
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    // Before the game's main starts, which install_sound needs.
    onRuntimeInitialized: () => {
      bridge = Module._web_bridge_address() >> 2;
      startAudio();
      requestAnimationFrame(animate);
    },
    onExit: () => end(`${game} has ended`),
    onAbort: (what) => end(`${game} stopped: ${what}`),
  };
  const script = document.createElement("script");
  script.src = `${game}.js`;
  document.body.append(script);
}
