// Runs before the module: fetches the font beside it, loads the save directory from IndexedDB,
// and gives the C++ side its sound, save and test helpers.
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
  return function () { if (busy) again = true; else run(); };
})();

Module.skrumbleAudio = (function () {
  var ctx = null, master = null, buffers = [null], nodes = {}, nextNode = 1, muted = false, hidden = false;
  function context() {
    if (ctx) return ctx;
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return null;
    try { ctx = new AC(); } catch (e) { return null; }
    master = ctx.createGain();
    master.gain.value = muted ? 0 : 1;
    master.connect(ctx.destination);
    return ctx;
  }
  // Browsers let a page make sound only after a tap or a key.
  ['touchend', 'mousedown', 'keydown'].forEach(function (t) {
    window.addEventListener(t, function () {
      var c = context();
      if (c && c.state === 'suspended' && !hidden) c.resume();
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
      if (!ctx || ctx.state !== 'running' || !buffers[id]) return 0;
      var s = ctx.createBufferSource(), n = nextNode++;
      s.buffer = buffers[id];
      s.playbackRate.value = pitch;
      s.connect(master);
      s.onended = function () { delete nodes[n]; };
      s.start();
      nodes[n] = s;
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
      if (master) master.gain.value = m ? 0 : 1;
    },
    suspend: function (s) {
      hidden = s;
      if (!ctx) return;
      if (s) ctx.suspend(); else ctx.resume();
    }
  };
})();

Module.skrumbleDevice = {
  // A new C string for the C++ side, which frees it.
  text: function (s) {
    var n = lengthBytesUTF8(s) + 1, out = _malloc(n);
    stringToUTF8(s, out, n);
    return out;
  },
  isPhone: function () {
    return (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) ? 1 : 0;
  },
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
  fullscreen: function () {
    try {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen();
    } catch (e) {}
  }
};

// Read-only hook for tests: what the game shows (its screen, tap targets, the toddler and Mum, the
// lifetime progress), where view units land on the page, and how often the save reached IndexedDB.
window.skrumble = Object.freeze({
  state: function () { return Module._skrumble_probe ? JSON.parse(UTF8ToString(Module._skrumble_probe())) : null; },
  screen: function () { var s = window.skrumble.state(); return s && s.game ? s.game.screen : ''; },
  saves: function () { return Module.skrumbleSaves || 0; }
});
