// Runs inside hearthlight.js before the game starts: the store's folder kept in the page's
// IndexedDB, sound unlocked by the first tap, and the calls the game makes to the page.

// What the page and the browser test see of the game.
Module.hlStatus = { frames: 0, scene: "", firstFrameMs: 0, lastFrameMs: 0, syncing: false, syncs: 0, syncErrors: 0 };

// /save is read back from IndexedDB before main() runs, so the store opens on the last save.
Module.preRun = [].concat(Module.preRun || [], function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("hl-storage");
  FS.syncfs(true, function (error) {
    if (error) console.warn("hearthlight: cannot read the saved game: " + error);
    removeRunDependency("hl-storage");
  });
});

// Copies /save to IndexedDB; a save made while a copy is under way gets one more copy.
var hlSyncAgain = false;
Module.hlSyncStorage = function () {
  var status = Module.hlStatus;
  if (status.syncing) {
    hlSyncAgain = true;
    return;
  }
  status.syncing = true;
  FS.syncfs(false, function (error) {
    status.syncing = false;
    if (error) {
      status.syncErrors++;
      console.warn("hearthlight: cannot keep the saved game: " + error);
    } else {
      status.syncs++;
    }
    if (hlSyncAgain) {
      hlSyncAgain = false;
      Module.hlSyncStorage();
    }
  });
};

Module.hlFrameDrawn = function (scene) {
  var status = Module.hlStatus;
  if (status.frames++ === 0) {
    status.firstFrameMs = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
  }
  status.lastFrameMs = performance.now();
  status.scene = scene;
};

Module.hlFailed = function (message) {
  if (Module.onFailure) Module.onFailure(message);
};

// Browsers start sound only from a gesture. SDL resumes its audio context on a key, a mouse
// press or a touch start; some phones only count the end of a touch, so resume there too.
function hlResumeAudio() {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === "suspended") context.resume();
}
["touchend", "pointerup"].forEach(function (type) {
  window.addEventListener(type, hlResumeAudio, true);
});

// A phone may end a hidden page without telling it: save when hidden or left.
function hlFlush() {
  if (Module.calledRun && Module._HlFlushStore) Module._HlFlushStore();
}
document.addEventListener("visibilitychange", function () {
  if (document.hidden) hlFlush();
});
window.addEventListener("pagehide", hlFlush);
