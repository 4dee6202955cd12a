// The game's side of the page, inside the module: the store's folder kept in the browser's
// storage, and the console through which the page reaches the running game.

// The store lives in memory (its folder in emscripten's file system) while the game runs; a copy
// of the folder is kept in IndexedDB. The folder is the store's alone (--prefs names the file in
// it), so that nothing else the game writes (screenshots) fills the browser's storage. It is read back before the game starts, and written after
// the store has saved a frame's writes: at most every kSyncGap milliseconds, and at once when
// the page is hidden or closed. A copy is whole: each one is written in one transaction.
Module.furrowStore = (function () {
  const kSyncGap = 250;
  const folder = '/progress';
  let dirty = false;
  let busy = false;
  let last = -Infinity;
  let timer = null;
  // False where the browser has no storage for the page: the store then lives for the page alone.
  let kept = true;

  function cannotKeep(what, error) {
    console.warn('Furrow: ' + what + ': ' + error);
    if (Module.furrowStorageProblem) Module.furrowStorageProblem();
  }

  function sync() {
    timer = null;
    if (!kept || !dirty || busy) return;
    dirty = false;
    busy = true;
    last = performance.now();
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) {
        cannotKeep('progress could not be copied to the browser\'s storage', error);
        dirty = true;
      }
      if (dirty) later();
    });
  }

  function later() {
    if (timer === null && !busy) timer = setTimeout(sync, Math.max(0, last + kSyncGap - performance.now()));
  }

  function now() {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    sync();
  }

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') now();
  });
  window.addEventListener('pagehide', now);

  return {
    folder: folder,
    // The store saved: the copy follows.
    saved: function () {
      dirty = true;
      later();
    },
    // Before the game starts: the folder as the last copy left it.
    restore: function () {
      FS.mkdirTree(folder);
      if (!window.indexedDB) {
        kept = false;
        cannotKeep('the browser offers no storage (IndexedDB)', 'progress lasts until the page is closed');
        return;
      }
      FS.mount(IDBFS, {}, folder);
      addRunDependency('furrow-store');
      FS.syncfs(true, function (error) {
        if (error) cannotKeep('saved progress could not be read from the browser\'s storage', error);
        removeRunDependency('furrow-store');
      });
    },
  };
})();

Module.preRun = (Module.preRun || []).concat([Module.furrowStore.restore]);
Module.arguments = (Module.arguments || []).concat(['--prefs', Module.furrowStore.folder + '/prefs.sqlite']);

// The phone's tilt: the pull of gravity along the screen's rightward axis, in g, as the screen is
// turned (a right side held down reads more than 0); NaN until the device has said. A browser
// reports the push that holds the device up, gravity's opposite, along the device's own axes.
Module.furrowTilt = (function () {
  let push = null;
  window.addEventListener('devicemotion', function (e) {
    if (e.accelerationIncludingGravity && e.accelerationIncludingGravity.x !== null) push = e.accelerationIncludingGravity;
  });
  return function () {
    if (!push) return NaN;
    const angle = screen.orientation ? screen.orientation.angle : (window.orientation || 0);
    const rightward = { 0: push.x, 90: -push.y, 180: -push.x, 270: push.y }[(angle + 360) % 360];
    return rightward === undefined ? NaN : -rightward / 9.80665;
  };
})();

// One line of the automation script's language, run between frames: {status, out, error}.
Module.furrowCommand = function (line) {
  const answer = Module.ccall('furrow_command', 'string', ['string'], [line]);
  return answer === null ? null : JSON.parse(answer);
};

// The game's own work a frame over the last frames: {frames, median_ms, p95_ms}.
Module.furrowFrameWork = function () {
  return JSON.parse(Module.ccall('furrow_frame_work', 'string', [], []));
};

// Where the active control bound to `target` (HANDLER[@OBJECT]) is, in the page's pixels:
// {x, y, width, height}, or null.
Module.furrowControl = function (target) {
  const answer = Module.ccall('furrow_control', 'string', ['string'], [target]);
  const r = answer === null ? null : JSON.parse(answer);
  if (!r) return null;
  const canvas = Module.canvas;
  const sx = canvas.clientWidth / canvas.width, sy = canvas.clientHeight / canvas.height;
  const box = canvas.getBoundingClientRect();
  return { x: box.left + r[0] * sx, y: box.top + r[1] * sy, width: r[2] * sx, height: r[3] * sy };
};
