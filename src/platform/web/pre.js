// Runs before the module: fetches the font beside it, loads the save directory from IndexedDB,
// and gives the C++ side its sound, save and test helpers.

// ?bench&seed=N: a seeded autopilot round from a fresh save that is never kept. -1: no bench.
Module.skrumbleBenchSeed = function () {
  var q = new URLSearchParams(location.search);
  if (!q.has('bench')) return -1;
  var n = Number(q.get('seed') || 1);
  return Number.isInteger(n) && n >= 0 && n < 4294967296 ? n : 1;
};
var skrumbleBench = Module.skrumbleBenchSeed() >= 0;
var skrumbleFont = fetch('PatrickHand-Regular.ttf').then(function (r) {
  if (!r.ok) throw new Error('HTTP ' + r.status);
  return r.arrayBuffer();
});

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('font');
  skrumbleFont.then(function (b) {
    FS.writeFile('/PatrickHand-Regular.ttf', new Uint8Array(b));
  }).catch(function (e) {
    console.error('skrumble: the font did not load: ' + e);
  }).then(function () { removeRunDependency('font'); });
  FS.mkdir('/save');
  if (skrumbleBench) return;
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save');
  FS.syncfs(true, function (err) {
    if (err) console.error('skrumble: the saved game could not be read: ' + err);
    removeRunDependency('save');
  });
});

// Writes /save back to IndexedDB; a change during a write is written once that one is done.
Module.skrumblePersist = (function () {
  var busy = false, again = false;
  function run() {
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('skrumble: the game could not be saved: ' + err);
      busy = false;
      if (again) { again = false; run(); } else { Module.skrumbleSaves = (Module.skrumbleSaves || 0) + 1; }
    });
  }
  return function () {
    if (skrumbleBench) return;
    if (busy) again = true; else run();
  };
})();

Module.skrumbleAudio = (function () {
  var ctx = null, master = null, buffers = [null], nodes = {}, nextNode = 1, muted = false, gain = 1, hidden = false;
  var unlocked = false, started = 0;
  function context() {
    if (ctx) return ctx;
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return null;
    // A tap on the first title's picture may already have woken one.
    try { ctx = Module.skrumbleAudioContext || new AC(); } catch (e) { return null; }
    if (Module.skrumbleAudioContext) unlocked = true;
    master = ctx.createGain();
    master.gain.value = muted ? 0 : gain;
    master.connect(ctx.destination);
    return ctx;
  }
  // Browsers let a page make sound only after a tap or a key. The tap's own click is started in
  // the next frame, while the context may still be waking: it is queued and heard once it is awake.
  ['touchend', 'mousedown', 'keydown'].forEach(function (t) {
    window.addEventListener(t, function () {
      var c = context();
      if (!c) return;
      unlocked = true;
      if (c.state === 'suspended' && !hidden) c.resume();
    }, true);
  });
  return {
    buffer: function (pcm) {
      var c = context();
      if (!c || pcm.length === 0) return 0;
      var b = c.createBuffer(1, pcm.length, 22050), d = b.getChannelData(0);
      for (var i = 0; i < pcm.length; ++i) d[i] = pcm[i] / 32768;
      buffers.push(b);
      return buffers.length - 1;
    },
    start: function (id, pitch) {
      if (!ctx || !buffers[id] || hidden) return 0;
      if (ctx.state !== 'running' && !(ctx.state === 'suspended' && unlocked)) return 0;
      var s = ctx.createBufferSource(), n = nextNode++;
      s.buffer = buffers[id];
      s.playbackRate.value = pitch;
      s.connect(master);
      s.onended = function () { delete nodes[n]; };
      s.start();
      nodes[n] = s;
      started += 1;
      return n;
    },
    stop: function (n) {
      var s = nodes[n];
      if (!s) return;
      try { s.stop(); } catch (e) {}
      delete nodes[n];
    },
    mute: function (m) {
      muted = m;
      if (master) master.gain.value = m ? 0 : gain;
    },
    volume: function (v) {
      gain = Math.min(Math.max(v, 0), 1);
      if (master) master.gain.value = muted ? 0 : gain;
    },
    suspend: function (s) {
      hidden = s;
      if (!ctx) return;
      if (s) ctx.suspend(); else if (unlocked) ctx.resume();
    },
    // For the test hook: sounds started, and whether the context is playing.
    started: function () { return started; },
    state: function () { return ctx ? ctx.state : 'none'; }
  };
})();

// The browser's back button as the game's back: one history entry of our own stands in front of the
// page, put back after every back the game keeps; from the title the game lets the page go.
Module.skrumbleBack = (function () {
  // A reload keeps the page on our entry, still in front.
  var armed = !!(history.state && history.state.skrumble), pending = false, leaving = false;
  // Chrome's back button skips entries made without a tap, so the entry goes in on a tap.
  function arm() {
    if (armed) return;
    history.pushState({ skrumble: 1 }, '');
    armed = true;
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (t) { window.addEventListener(t, arm, true); });
  window.addEventListener('popstate', function () {
    if (!armed) return;
    armed = false;
    pending = true;
    if (Module._skrumble_back) Module._skrumble_back();
  });
  return {
    // The game asked to quit while handling the browser's back.
    quit: function () { if (pending) leaving = true; },
    // Called after the game has handled its input.
    settle: function () {
      if (!pending) return;
      pending = false;
      if (leaving) {
        leaving = false;
        history.back();
      } else {
        history.pushState({ skrumble: 1 }, '');
        armed = true;
      }
    }
  };
})();

// Keeps the screen awake while a round is played; the browser drops the lock when the page is
// hidden, and it is taken again when the page shows while still wanted.
Module.skrumbleAwake = (function () {
  var want = false, lock = null, asking = false;
  function take() {
    if (!want || lock || asking || document.hidden || !navigator.wakeLock) return;
    asking = true;
    navigator.wakeLock.request('screen').then(function (l) {
      asking = false;
      if (!want) { l.release(); return; }
      lock = l;
      l.addEventListener('release', function () { if (lock === l) lock = null; });
    }, function () { asking = false; });
  }
  document.addEventListener('visibilitychange', take);
  return {
    set: function (on) {
      want = !!on;
      if (want) take();
      else if (lock) { var l = lock; lock = null; l.release(); }
    },
    state: function () { return lock ? 'held' : want ? 'wanted' : 'off'; }
  };
})();

// The safe area's insets in CSS pixels (top, right, bottom, left), read from a hidden element
// padded by them, so the page's own CSS says what the phone reports.
Module.skrumbleSafeArea = (function () {
  var probe = null;
  return function () {
    if (!probe) probe = document.getElementById('safe-area');
    if (!probe) return [0, 0, 0, 0];
    var s = getComputedStyle(probe);
    return [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].map(function (v) { return parseFloat(v) || 0; });
  };
})();

// While a round is played the page asks the screen to stay upright; browsers allow it only in an
// installed app or full screen, and a refusal changes nothing.
Module.skrumbleUpright = (function () {
  var state = 'off';
  return {
    set: function (on) {
      var o = screen.orientation;
      if (!o || !o.lock) { state = on ? 'refused' : 'off'; return; }
      if (!on) {
        if (state === 'locked' && o.unlock) { try { o.unlock(); } catch (e) {} }
        state = 'off';
        return;
      }
      state = 'asked';
      try {
        o.lock('portrait').then(function () { if (state === 'asked') state = 'locked'; },
          function () { if (state === 'asked') state = 'refused'; });
      } catch (e) { state = 'refused'; }
    },
    state: function () { return state; }
  };
})();

Module.skrumbleDevice = {
  // A new C string for the C++ side, which frees it.
  text: function (s) {
    var n = lengthBytesUTF8(s) + 1, out = _malloc(n);
    stringToUTF8(s, out, n);
    return out;
  },
  // Asked every frame: the query is parsed once, and its answer follows the pointer as it changes.
  isPhone: (function () {
    var coarse = null;
    return function () {
      if (!coarse && window.matchMedia) coarse = window.matchMedia('(pointer: coarse)');
      return coarse && coarse.matches ? 1 : 0;
    };
  })(),
  vibrate: function (ms) {
    try { if (navigator.vibrate) navigator.vibrate(ms); } catch (e) {}
  },
  origin: function () {
    return (location.protocol === 'http:' || location.protocol === 'https:') ? location.origin : '';
  },
  today: function () {
    var d = new Date(), p = function (n) { return (n < 10 ? '0' : '') + n; };
    return d.getFullYear() + '-' + p(d.getMonth() + 1) + '-' + p(d.getDate());
  },
  copy: function (s) {
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(s).catch(function () {});
    } catch (e) {}
  },
  open: function (u) {
    // Web addresses only: javascript: or data: addresses are not ours to open.
    if (!/^https?:\/\//i.test(u)) return;
    window.open(u, '_blank', 'noopener');
  },
  // The share card: the phone's share sheet with the share text, else a download.
  sharePicture: function (ptr, w, h, text) {
    var c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    c.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.subarray(ptr, ptr + w * h * 4)), w, h), 0, 0);
    var name = 'skrumble-receipt.png';
    function download(blob) {
      var a = document.createElement('a'), u = URL.createObjectURL(blob);
      a.href = u;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(u); }, 60000);
    }
    c.toBlob(function (blob) {
      if (!blob) return;
      var data = { files: [new File([blob], name, { type: 'image/png' })], text: text, title: 'Aisle Zindle Skrumble' };
      if (navigator.canShare && navigator.share && navigator.canShare(data)) {
        // A cancelled sheet is the player's answer; any other refusal still gets the picture saved.
        navigator.share(data).catch(function (e) { if (!e || e.name !== 'AbortError') download(blob); });
      } else {
        download(blob);
      }
    }, 'image/png');
  },
  fullscreen: function () {
    try {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen();
    } catch (e) {}
  }
};

// Read-only hook for tests: what the game shows (its screen, tap targets, the toddler and Mum, the
// lifetime progress), where view units land on the page, how often the save reached IndexedDB, the
// sounds started, whether the screen is kept awake and held upright.
window.skrumble = Object.freeze({
  // null until the module has started.
  state: function () { return runtimeInitialized ? JSON.parse(UTF8ToString(Module._skrumble_probe())) : null; },
  screen: function () { var s = window.skrumble.state(); return s && s.game ? s.game.screen : ''; },
  saves: function () { return Module.skrumbleSaves || 0; },
  sounds: function () { return Module.skrumbleAudio.started(); },
  audio: function () { return Module.skrumbleAudio.state(); },
  awake: function () { return Module.skrumbleAwake.state(); },
  upright: function () { return Module.skrumbleUpright.state(); },
  // A bench's result once its round is over, as --bench reports it.
  bench: function () { return Module.skrumbleBenchResult || null; }
});
