// The page's side of the browser front end: the canvas, the keys, the sound and the
// session's storage for hand-overs. The C++ side declares these in browser_page.h.
//
// window.consolePage, which the page begins, tells the page and its tests how the program stands:
//   state: "loading", "running", "waiting" (for a key), "chaining" or "ended";
//   waits: how many times the program has waited for a key with none typed ahead;
//   firstWaitMilliseconds: from the start of the page's loading to the first such wait;
//   keys: every key the programs of the session have taken, by its key script name;
//   times: for each of them, how many milliseconds the screen before it stood;
//   start: the page the session began at, with its address's settings but not its keys;
//   frames: the session's animation, each frame's change of the screen and its milliseconds.
// The page offers files to download through its window.saveFile, and draws the screen and
// keeps the keys typed before the program runs through its window.pageScreen. In the
// package's one file, window.packedSite carries the files a site serves beside the page.

mergeInto(LibraryManager.library, {
  $browserPage: {
    keys: [],
    wakeUp: null,
    buffer: 0,
    bufferSize: 0,
    picture: null,
    presented: false,
    audio: null,
    beepsEndAt: 0,
    // The tones started or waiting to start, which the next key cuts short.
    tones: [],

    encoder: null,

    // The next key cuts the beeps short: a beep sounds while its screen stands, and none waits.
    cutBeeps: function () {
      if (browserPage.tones.length === 0) return;
      browserPage.tones.slice().forEach(function (tone) {
        try {
          tone.stop();
        } catch (error) {
          // Already stopped.
        }
      });
      browserPage.tones.length = 0;
      browserPage.beepsEndAt = 0;
    },

    loadScript: function (source) {
      if (window.packedSite) return window.packedSite.runScript(source);
      return new Promise(function (resolve, reject) {
        var script = document.createElement('script');
        script.src = source;
        script.onload = resolve;
        script.onerror = function () { reject(new Error(source + ' did not load')); };
        document.head.appendChild(script);
      });
    },

    // The PNG encoder is a module of its own, loaded the first time a picture is saved.
    pictureEncoder: function () {
      if (!browserPage.encoder) {
        browserPage.encoder = browserPage.loadScript('picture-encoder.js').then(function () {
          return createPictureEncoder(window.packedSite ? window.packedSite.moduleSettings('picture-encoder.wasm') : {});
        });
      }
      return browserPage.encoder;
    },

    // The picture encoder, which makes an animation's images too, and the GIF writer (omggif,
    // from npm) are loaded the first time an animation is saved.
    animationTools: null,
    loadAnimationTools: function () {
      if (!browserPage.animationTools) {
        browserPage.animationTools = Promise.all([browserPage.pictureEncoder(), browserPage.loadScript('omggif.js')])
          .then(function (loaded) { return loaded[0]; });
      }
      return browserPage.animationTools;
    },

    // The animation of the session so far, through every page of it, named by the session's
    // first program as its recording is; also once the program has ended.
    saveAnimation: function () {
      var status = browserPage.status(), frames = status.frames.slice(), moment = new Date();
      if (frames.length === 0) return;
      browserPage.loadAnimationTools().then(function (maker) {
        window.saveFile(maker.gifOf(frames), 'image/gif', status.start.replace(/\.html.*$/, ''), 'gif',
                        moment);
      }).catch(function (error) {
        browserPage.addLine('The animation could not be saved: ' + error.message);
      });
    },

    pageProgram: function () {
      return Module['thisProgram'];
    },

    // Saves the screen's pixels (three bytes each) as a PNG file named at the moment the key
    // was pressed.
    savePicture: function (rgb) {
      var moment = new Date();
      browserPage.pictureEncoder().then(function (encoder) {
        var pixels = encoder._malloc(rgb.length);
        var sizeCell = encoder._malloc(4);
        encoder.HEAPU8.set(rgb, pixels);
        var png = encoder._encodePicture(pixels, sizeCell);
        encoder._free(pixels);
        if (!png) {
          encoder._free(sizeCell);
          throw new Error('no memory for the picture');
        }
        var bytes = encoder.HEAPU8.slice(png, png + encoder.HEAP32[sizeCell >> 2]);
        encoder._free(png);
        encoder._free(sizeCell);
        window.saveFile([bytes], 'image/png', browserPage.pageProgram(), 'png', moment);
      }).catch(function (error) {
        // Said where the person reads the screen, as F12 says it on standard error elsewhere.
        browserPage.addLine('The picture could not be saved: ' + error.message);
      });
    },

    status: function () {
      if (!window.consolePage) {
        window.consolePage = { state: 'loading', waits: 0, firstWaitMilliseconds: null, keys: [], times: [],
                               frames: [] };
      }
      return window.consolePage;
    },

    // Until the program first waits for a key, the page keeps what is typed: the program's
    // start forgets what came before it, not what was typed with its first screen shown.
    listening: false,
    listen: function () {
      if (browserPage.listening) return;
      browserPage.listening = true;
      browserPage.keys.unshift.apply(browserPage.keys, window.pageScreen.takeTypedAhead());
      window.addEventListener('keydown', browserPage.onKeyDown, true);
    },
    stopListening: function () {
      window.pageScreen.takeTypedAhead();
      window.removeEventListener('keydown', browserPage.onKeyDown, true);
    },

    onKeyDown: function (event) {
      var status = browserPage.status();
      if (status.state === 'ended' || status.state === 'chaining') return;
      if (!window.pageScreen.ownsKey(event)) return;
      // Keeps Backspace, F1, F5, the space bar and the cursor keys from doing what the
      // browser would do with them.
      event.preventDefault();
      browserPage.keys.push(event.key);
      // The program goes on after the handler has returned, not inside it.
      if (browserPage.wakeUp) setTimeout(browserPage.deliver, 0);
    },

    deliver: function () {
      if (!browserPage.wakeUp || browserPage.keys.length === 0) return;
      var wakeUp = browserPage.wakeUp;
      browserPage.wakeUp = null;
      browserPage.status().state = 'running';
      wakeUp(browserPage.writeKey(browserPage.keys.shift()));
    },

    writeKey: function (key) {
      stringToUTF8(key, browserPage.buffer, browserPage.bufferSize);
      return Math.min(lengthBytesUTF8(key), browserPage.bufferSize - 1);
    },

    copyOut: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      if (pointer) stringToUTF8(text, pointer, size);
      return pointer;
    },

    storageKey: function (program) {
      return 'handover:' + program;
    },

    // The session as a reload of this address finds it again: the page it began at, its keys
    // and their times, from which playing the keys again makes the rest.
    keptKey: function () {
      return 'kept:' + window.location.pathname + window.location.search;
    },
    keepSession: function () {
      var status = browserPage.status();
      if (status.state === 'chaining' || status.keys.length === 0) return;
      try {
        window.sessionStorage.setItem(browserPage.keptKey(), JSON.stringify(
            { start: status.start, keys: status.keys, times: status.times }));
      } catch (error) {
        // Too long for the session's storage: a reload starts afresh, as it would without it.
      }
    },
    // A navigation that would lose the session (another page, a link of the end screen) is
    // asked about first; a reload, which the browser asks about the same way, keeps it.
    warnBeforeLeaving: function (event) {
      var status = browserPage.status();
      if (status.state === 'chaining' || status.keys.length === 0) return;
      event.preventDefault();
      event.returnValue = '';
    },

    // Says how far a long script has played, or nothing.
    showProgress: function (text) {
      var progress = document.getElementById('progress');
      if (progress && progress.textContent !== text) progress.textContent = text;
    },

    // A key tapped on the page's row of keys, typed as the keyboard would type it.
    typeKey: function (domKey) {
      var status = browserPage.status();
      if (status.state === 'ended' || status.state === 'chaining') return;
      browserPage.keys.push(domKey);
      if (browserPage.wakeUp) setTimeout(browserPage.deliver, 0);
    },

    // Key script names ("1", "<Enter>") as the DOM names them, and as a button shows them.
    domKeyOf: function (name) {
      if (name.length === 1) return name;
      var inner = name.slice(1, -1);
      var special = { Esc: 'Escape', Space: ' ', lt: '<', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
                      Right: 'ArrowRight', PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete' };
      return special[inner] || inner;
    },
    labelOf: function (name) {
      if (name.length === 1) return name;
      var inner = name.slice(1, -1);
      return inner === 'lt' ? '<' : inner;
    },

    // What a person reads, line by line: the live region says the newest, the transcript
    // panel keeps all of the session's, also across the pages it chains through.
    transcript: [],
    readerLines: 12,
    addLine: function (line) {
      browserPage.transcript.push(line);
      var reader = document.getElementById('reader');
      if (reader) {
        var said = document.createElement('div');
        said.textContent = line;
        reader.appendChild(said);
        while (reader.childNodes.length > browserPage.readerLines) reader.removeChild(reader.firstChild);
      }
      browserPage.showLine(line);
    },
    // The panel takes its new lines once a frame, and whenever the program waits for a key
    // or ends, each time as a block of their own, so that a long script lays out only what it
    // adds (the line break between two blocks ends the one before). It follows its newest line
    // while the reader is at its bottom, and stays where they scrolled otherwise.
    newLines: [],
    lastLines: null,
    showLine: function (line) {
      if (browserPage.newLines.push(line) === 1) requestAnimationFrame(browserPage.flushLines);
    },
    flushLines: function () {
      var panel = document.getElementById('transcript-lines');
      if (!panel || browserPage.newLines.length === 0) return;
      var atBottom = panel.scrollHeight - panel.scrollTop - panel.clientHeight < 4;
      if (browserPage.lastLines) browserPage.lastLines.appendData('\n');
      var block = document.createElement('span');
      block.className = 'lines';
      browserPage.lastLines = block.appendChild(document.createTextNode(browserPage.newLines.join('\n')));
      panel.appendChild(block);
      browserPage.newLines.length = 0;
      if (atBottom) panel.scrollTop = panel.scrollHeight;
    },
    chained: false,

    // Once main has slept it returns to no one, so the page listens for its return here;
    // a main that returns before its first sleep exits the usual way, through onExit.
    watchingMain: false,
    watchMain: function () {
      if (browserPage.watchingMain) return;
      browserPage.watchingMain = true;
      Asyncify.whenDone().then(
        function (status) {
          if (Module['onExit']) Module['onExit'](status);
        },
        function (error) {
          err('the program stopped: ' + error);
          if (Module['onExit']) Module['onExit'](1);
        });
    },
  },

  browser_page_start__deps: ['$browserPage'],
  browser_page_start: function () {
    var status = browserPage.status();
    status.state = 'running';
    var save = document.getElementById('save-picture');
    // The button is the picture key, F12, as the keyboard gives it.
    if (save) save.addEventListener('click', function () { browserPage.typeKey('F12'); });
    // The animation is the page's, kept as the program shows its frames.
    var saveAnimation = document.getElementById('save-animation');
    if (saveAnimation) saveAnimation.addEventListener('click', browserPage.saveAnimation);
    window.addEventListener('pagehide', browserPage.keepSession);
    window.addEventListener('beforeunload', browserPage.warnBeforeLeaving);
    // The transcript and the keys of the pages before this one, when this one was chained to.
    try {
      var before = browserPage.chained && JSON.parse(window.sessionStorage.getItem('session'));
      window.sessionStorage.removeItem('session');
      if (before) {
        status.start = before.start;
        status.keys = before.keys;
        status.times = before.times || [];
        status.frames = before.frames;
        before.transcript.forEach(function (line) {
          browserPage.transcript.push(line);
          browserPage.showLine(line);
        });
      }
    } catch (error) {
      // Without the session's storage the transcript and the keys start with this page.
    }
  },

  browser_page_animation_frame__deps: ['$browserPage'],
  browser_page_animation_frame: function (change) {
    browserPage.status().frames.push({ change: UTF8ToString(change), milliseconds: 0 });
  },

  browser_page_animation_time__deps: ['$browserPage'],
  browser_page_animation_time: function (milliseconds) {
    var frames = browserPage.status().frames;
    if (frames.length > 0) frames[frames.length - 1].milliseconds = milliseconds;
  },

  browser_page_key_taken__deps: ['$browserPage'],
  browser_page_key_taken: function (name, milliseconds) {
    browserPage.cutBeeps();
    var status = browserPage.status(), at = status.keys.length;
    status.keys.push(UTF8ToString(name));
    // Played again after a reload, a key keeps the time it had.
    if (at < status.times.length) return status.times[at];
    status.times.push(milliseconds);
    return milliseconds;
  },

  browser_page_breathe__deps: ['$browserPage'],
  browser_page_breathe: function (done, total) {
    return Asyncify.handleSleep(function (wakeUp) {
      browserPage.watchMain();
      browserPage.showProgress('Playing the keys: ' + done.toLocaleString('en') + ' of ' +
                               total.toLocaleString('en'));
      setTimeout(wakeUp, 0);
    });
  },

  browser_page_offer_keys__deps: ['$browserPage'],
  browser_page_offer_keys: function (names) {
    var row = document.getElementById('keys');
    if (!row) return;
    var text = UTF8ToString(names);
    row.textContent = '';
    if (text === '') return;
    text.split(' ').forEach(function (name) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = browserPage.labelOf(name);
      button.dataset.key = name;
      var domKey = browserPage.domKeyOf(name);
      button.addEventListener('click', function () { browserPage.typeKey(domKey); });
      row.appendChild(button);
    });
  },

  browser_page_reader_line__deps: ['$browserPage'],
  browser_page_reader_line: function (line) {
    browserPage.addLine(UTF8ToString(line));
  },

  browser_page_save_picture__deps: ['$browserPage'],
  browser_page_save_picture: function (rgb, size) {
    browserPage.savePicture(HEAPU8.slice(rgb, rgb + size));
  },

  browser_page_present__deps: ['$browserPage'],
  browser_page_present: function (rgb, borderRgb, left, top, width, height) {
    var canvas = document.getElementById('screen');
    if (!canvas) return;
    var frame = document.getElementById('frame');
    if (frame) frame.style.backgroundColor = '#' + (0x1000000 + borderRgb).toString(16).slice(1);
    // The page has shown this first screen before the program ran.
    if (!browserPage.presented && window.pageScreen.firstShown) {
      browserPage.presented = true;
      performance.mark('first-present');
      if (Module['onFirstPresent']) Module['onFirstPresent']();
      return;
    }
    var context = canvas.getContext('2d');
    if (!browserPage.picture) browserPage.picture = context.createImageData(canvas.width, canvas.height);
    var picture = browserPage.picture;
    // Spread out to four bytes a pixel here, where the loop is compiled as it runs, which the
    // module's code of a first call is not; only the area that changed.
    var data = picture.data;
    for (var y = top; y < top + height; y++) {
      for (var from = rgb + (y * canvas.width + left) * 3, to = (y * canvas.width + left) * 4,
          end = to + width * 4; to < end; from += 3, to += 4) {
        data[to] = HEAPU8[from];
        data[to + 1] = HEAPU8[from + 1];
        data[to + 2] = HEAPU8[from + 2];
        data[to + 3] = 255;
      }
    }
    if (width > 0 && height > 0) context.putImageData(picture, 0, 0, left, top, width, height);
    window.pageScreen.draw();
    if (!browserPage.presented) {
      browserPage.presented = true;
      performance.mark('first-present');
      if (Module['onFirstPresent']) Module['onFirstPresent']();
    }
  },

  browser_page_let_paint__deps: ['$browserPage'],
  browser_page_let_paint: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      browserPage.watchMain();
      // Shown long before, while the module was made ready.
      if (window.pageScreen.firstShown) return wakeUp();
      // The browser paints at its next animation frame and the program goes on in the task
      // after it; a page in the background, which paints nothing, goes on all the same.
      var woken = false;
      var wake = function () {
        if (woken) return;
        woken = true;
        wakeUp();
      };
      requestAnimationFrame(function () { setTimeout(wake, 0); });
      setTimeout(wake, 100);
    });
  },

  browser_page_next_key__deps: ['$browserPage'],
  browser_page_next_key: function (buffer, size) {
    return Asyncify.handleSleep(function (wakeUp) {
      browserPage.watchMain();
      browserPage.listen();
      browserPage.buffer = buffer;
      browserPage.bufferSize = size;
      if (browserPage.keys.length > 0) {
        wakeUp(browserPage.writeKey(browserPage.keys.shift()));
        return;
      }
      var status = browserPage.status();
      browserPage.showProgress('');
      browserPage.flushLines();
      status.waits += 1;
      if (status.firstWaitMilliseconds === null) status.firstWaitMilliseconds = performance.now();
      status.state = 'waiting';
      browserPage.wakeUp = wakeUp;
    });
  },

  browser_page_discard_keys__deps: ['$browserPage'],
  browser_page_discard_keys: function () {
    browserPage.keys.length = 0;
  },

  browser_page_beep__deps: ['$browserPage'],
  browser_page_beep: function (hertz, milliseconds) {
    var Context = window.AudioContext || window.webkitAudioContext;
    // The page's Sound control turns the beeps off.
    if (!Context || document.body.classList.contains('silent')) return;
    try {
      if (!browserPage.audio) browserPage.audio = new Context();
      var audio = browserPage.audio;
      if (audio.state === 'suspended') audio.resume();
      // One beep after another, as a loudspeaker would give them, until the next key.
      var start = Math.max(audio.currentTime, browserPage.beepsEndAt);
      var seconds = milliseconds / 1000;
      var tone = audio.createOscillator();
      tone.type = 'square';
      tone.frequency.value = hertz;
      var volume = audio.createGain();
      volume.gain.value = 0.1;
      tone.connect(volume);
      volume.connect(audio.destination);
      tone.start(start);
      tone.stop(start + seconds);
      browserPage.beepsEndAt = start + seconds;
      browserPage.tones.push(tone);
      tone.onended = function () {
        var at = browserPage.tones.indexOf(tone);
        if (at >= 0) browserPage.tones.splice(at, 1);
      };
    } catch (error) {
      // A page without sound still runs; the beep is only lost.
    }
  },

  browser_page_finish__deps: ['$browserPage'],
  browser_page_finish: function (reason) {
    var status = browserPage.status();
    if (status.state === 'chaining') return;
    status.state = 'ended';
    status.endReason = reason;
    browserPage.showProgress('');
    browserPage.flushLines();
    browserPage.stopListening();
    if (typeof window.showProgramEnd === 'function') window.showProgramEnd(reason);
  },

  // A recording opened on the page waits in the session's storage for the page it begins at;
  // a reload or a move through the history finds the session kept for its address, played
  // again here when it began here, else from the page it began at; else the address's keys.
  browser_page_start_keys__deps: ['$browserPage', 'malloc'],
  browser_page_start_keys: function (source) {
    var status = browserPage.status(), script = null, kind = 0;
    try {
      var storage = window.sessionStorage;
      var kept = JSON.parse(storage.getItem(browserPage.keptKey()));
      storage.removeItem(browserPage.keptKey());
      var played = JSON.parse(storage.getItem('play'));
      var navigation = performance.getEntriesByType('navigation')[0];
      var returned = navigation && (navigation.type === 'reload' || navigation.type === 'back_forward');
      if (played && played.page === status.start) {
        storage.removeItem('play');
        script = played.keys;
        status.times = played.times || [];
        kind = played.source;
      } else if (kept && returned && kept.start === status.start) {
        script = kept.keys.join('');
        status.times = kept.times || [];
        kind = 2;
      } else if (kept && returned) {
        storage.setItem('play', JSON.stringify({ page: kept.start, keys: kept.keys.join(''), times: kept.times,
                                                 source: 2 }));
        status.state = 'chaining';
        window.location.replace(new URL(kept.start, window.location.href).href);
        return 0;
      }
    } catch (error) {
      // Without the session's storage a page starts with its address's keys.
    }
    if (script === null) script = new URLSearchParams(window.location.search).get('keys');
    HEAP32[source >> 2] = kind;
    return script === null ? 0 : browserPage.copyOut(script);
  },

  browser_page_take_handover__deps: ['$browserPage', 'malloc'],
  browser_page_take_handover: function (program) {
    var key = browserPage.storageKey(UTF8ToString(program));
    try {
      var text = window.sessionStorage.getItem(key);
      if (text === null) return 0;
      // Taken at once, so that loading the page again starts the program on its own.
      window.sessionStorage.removeItem(key);
      browserPage.chained = true;
      return browserPage.copyOut(text);
    } catch (error) {
      return 0;
    }
  },

  browser_page_chain__deps: ['$browserPage'],
  browser_page_chain: function (program, page, handover) {
    var key = browserPage.storageKey(UTF8ToString(program));
    var packed = window.packedSite;
    // In the package's one file every program is there, at an address of the same file.
    var address = packed ? packed.addressOf(UTF8ToString(page)) : UTF8ToString(page);
    var text = UTF8ToString(handover);
    return Asyncify.handleSleep(function (wakeUp) {
      browserPage.watchMain();
      var there = packed ? Promise.resolve(address !== null)
                         : fetch(address, { method: 'HEAD', cache: 'no-store' }).then(function (response) { return response.ok; });
      there
        .then(function (found) {
          if (!found) return wakeUp(1);
          try {
            var status = browserPage.status();
            window.sessionStorage.setItem(key, text);
            window.sessionStorage.setItem('session', JSON.stringify(
                { start: status.start, keys: status.keys, times: status.times, frames: status.frames,
                  transcript: browserPage.transcript }));
          } catch (error) {
            return wakeUp(2);
          }
          browserPage.status().state = 'chaining';
          browserPage.stopListening();
          // This program sleeps on until the next page replaces it.
          window.location.assign(address);
        })
        .catch(function () {
          wakeUp(1);
        });
    });
  },
});
