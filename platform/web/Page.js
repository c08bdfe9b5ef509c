// The game's side of its page: what the C++ asks of the browser that Emscripten's GLUT
// doesn't give (platform/web/PageCalls.h says what each call does).
mergeInto(LibraryManager.library, {
  tattlewickKeepTheBrowsersKeys__deps: ['$GLUT', '$Browser'],
  tattlewickKeepTheBrowsersKeys: function() {
    // On the window, in the capture phase, and before GLUT's own listeners (which call
    // preventDefault on every key they know): stopping a key here keeps it from GLUT and
    // leaves the browser's default for it alone.
    var browsers = function(event) {
      // F1 to F12 but F11 (the game's fullscreen key), and Ctrl or Meta shortcuts.
      var k = event.keyCode;
      if (k >= 0x70 && k <= 0x7b && k != 0x7a && !event.altKey) return true;
      return (event.ctrlKey || event.metaKey) && k != 17 && k != 91 && k != 93;
    };
    // GLUT drops every key held with Ctrl or Alt; the desktop's GLUT gives Ctrl+Q as
    // its control code and Alt+Enter as Enter with Alt held, and the game takes both.
    var gamesChord = function(event) {
      if (event.metaKey || event.shiftKey) return null;
      if (event.ctrlKey && !event.altKey && event.keyCode == 0x51) return 17;
      if (event.altKey && !event.ctrlKey && event.keyCode == 13) return 13;
      return null;
    };
    window.addEventListener('keydown', function(event) {
      var chord = gamesChord(event);
      if (event.repeat || chord !== null || browsers(event)) event.stopImmediatePropagation();
      // A held game key's repeats do nothing at all: a held Tab would otherwise take the
      // focus off the canvas, and with it a screen reader's passing of keys to the game.
      if (event.repeat && !browsers(event)) event.preventDefault();
      if (event.repeat || chord === null || !GLUT.keyboardFunc) return;
      event.preventDefault();
      GLUT.saveModifiers(event);
      {{{ makeDynCall('viii', 'GLUT.keyboardFunc') }}}(chord, Browser.mouseX, Browser.mouseY);
    }, true);
    window.addEventListener('keyup', function(event) {
      if (gamesChord(event) !== null || browsers(event)) event.stopImmediatePropagation();
    }, true);
  },

  tattlewickFollowThePointer__deps: ['$GLUT', '$Browser'],
  tattlewickFollowThePointer: function() {
    // GLUT hands its motion callbacks the position of the event before this one; this
    // hands them the position of this one, so that hovering answers the very move.
    var follow = function(event) {
      var lastX = Browser.mouseX;
      var lastY = Browser.mouseY;
      Browser.calculateMouseEvent(event);
      var x = Browser.mouseX;
      var y = Browser.mouseY;
      if (x == lastX && y == lastY) return;
      if (GLUT.buttons == 0 && event.target == Module['canvas'] && GLUT.passiveMotionFunc) {
        event.preventDefault();
        GLUT.saveModifiers(event);
        {{{ makeDynCall('vii', 'GLUT.passiveMotionFunc') }}}(x, y);
      } else if (GLUT.buttons != 0 && GLUT.motionFunc) {
        event.preventDefault();
        GLUT.saveModifiers(event);
        {{{ makeDynCall('vii', 'GLUT.motionFunc') }}}(x, y);
      }
    };
    window.removeEventListener('mousemove', GLUT.onMousemove, true);
    GLUT.onMousemove = follow;
    window.addEventListener('mousemove', follow, true);
  },

  tattlewickFollowTheFinger__deps: ['$GLUT', '$Browser'],
  tattlewickFollowTheFinger: function() {
    // GLUT turns every touch anywhere into mouse events of the first changed finger, and
    // cancels events the browser doesn't let it cancel (console errors). Here, on the
    // canvas alone:
    //  - touchstart: the finger's point shows its hover look (the game's motion);
    //  - touchmove: the hover look follows the finger;
    //  - touchend: a tap, a press and a release where the finger lifts; then the pointer
    //    is gone, and the game's hover looks with it, so a picked row shows as picked;
    //  - touchcancel: the hover look goes, and nothing is pressed;
    //  - a second finger while one is down is ignored.
    // Cancelling touchstart keeps the browser from making mouse events of the touch, and
    // from zooming at a double tap or showing a menu at a long press; the page's CSS
    // (touch-action, overscroll-behavior) keeps pinches, swipes and pulls from scrolling
    // or zooming it.
    ['touchstart', 'touchmove', 'touchend'].forEach(function(kind) {
      window.removeEventListener(kind, GLUT.touchHandler, true);
    });
    var canvas = Module['canvas'];
    var finger = null;
    var fingerOf = function(event) {
      for (var i = 0; i < event.changedTouches.length; ++i) {
        if (event.changedTouches[i].identifier === finger) return event.changedTouches[i];
      }
      return null;
    };
    // The touch's point in the canvas's pixels, as GLUT gives a mouse's.
    var place = function(touch) {
      var box = canvas.getBoundingClientRect();
      Browser.mouseX = Math.round((touch.clientX - box.left) * canvas.width / box.width);
      Browser.mouseY = Math.round((touch.clientY - box.top) * canvas.height / box.height);
    };
    var hover = function() {
      if (GLUT.motionFunc) {
        {{{ makeDynCall('vii', 'GLUT.motionFunc') }}}(Browser.mouseX, Browser.mouseY);
      }
    };
    // Off the canvas: nothing of the game's is under it.
    var away = function() {
      finger = null;
      Browser.mouseX = Browser.mouseY = -1;
      if (GLUT.passiveMotionFunc) {
        {{{ makeDynCall('vii', 'GLUT.passiveMotionFunc') }}}(-1, -1);
      }
    };
    var listen = function(kind, handle) {
      canvas.addEventListener(kind, function(event) {
        if (event.cancelable) event.preventDefault();
        GLUT.modifiers = 0;
        handle(event);
      }, { passive: false });
    };
    listen('touchstart', function(event) {
      if (finger !== null) return;
      finger = event.changedTouches[0].identifier;
      place(event.changedTouches[0]);
      hover();
    });
    listen('touchmove', function(event) {
      var touch = fingerOf(event);
      if (!touch) return;
      place(touch);
      hover();
    });
    listen('touchend', function(event) {
      var touch = fingerOf(event);
      if (!touch) return;
      place(touch);
      if (GLUT.mouseFunc) {
        {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(0, 0, Browser.mouseX, Browser.mouseY);
        {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(0, 1, Browser.mouseX, Browser.mouseY);
      }
      away();
    });
    listen('touchcancel', function(event) {
      if (fingerOf(event)) away();
    });
  },

  // The canvas's backing store for a CSS box of `box`: the box in the display's pixels
  // (times devicePixelRatio), shrunk, its shape kept, to what every browser draws a canvas
  // at: at most 4096 pixels a side and 16.7 million in all (phones' browsers refuse a
  // larger one, or draw nothing on it). The canvas is sized, the game's first window
  // chosen and the pointer's and fingers' places mapped (canvas.width over the box's
  // width) by these numbers alone.
  $tattlewickBackingStore: function(box) {
    var ratio = window.devicePixelRatio || 1;
    var width = box.width * ratio;
    var height = box.height * ratio;
    var shrink = Math.min(1, 4096 / width, 4096 / height, Math.sqrt(16.7e6 / (width * height)));
    // Rounded down when shrunk, so that the bounds hold.
    var whole = shrink < 1 ? Math.floor : Math.round;
    return {
      width: Math.max(1, whole(width * shrink)),
      height: Math.max(1, whole(height * shrink)),
    };
  },

  tattlewickFitTheCanvas__deps: ['$callUserCallback', '$tattlewickBackingStore'],
  tattlewickFitTheCanvas: function(resized) {
    var canvas = Module['canvas'];
    var fit = function() {
      var size = tattlewickBackingStore(canvas.getBoundingClientRect());
      if (canvas.width == size.width && canvas.height == size.height) return false;
      canvas.width = size.width;
      canvas.height = size.height;
      return true;
    };
    fit();
    var refit = function() {
      if (!fit()) return;
      callUserCallback(function() {
        {{{ makeDynCall('vii', 'resized') }}}(canvas.width, canvas.height);
      });
    };
    // The canvas's box changes with the window, with a phone's turn, with its browser's
    // toolbar coming and going (the page's dynamic viewport) and with the page's own
    // layout; the pixel ratio with the browser's zoom or another monitor.
    new ResizeObserver(refit).observe(canvas);
    window.addEventListener('resize', refit);
    document.addEventListener('fullscreenchange', refit);
  },

  tattlewickCanvasWidth__deps: ['$tattlewickBackingStore'],
  tattlewickCanvasWidth: function() {
    return tattlewickBackingStore(Module['canvas'].getBoundingClientRect()).width;
  },

  tattlewickCanvasHeight__deps: ['$tattlewickBackingStore'],
  tattlewickCanvasHeight: function() {
    return tattlewickBackingStore(Module['canvas'].getBoundingClientRect()).height;
  },

  // The events a browser counts as the player's activation of the page, which alone may
  // start sound: a key (Esc aside), a finger lifted, a mouse's click. A finger's
  // pointerdown and touchstart don't count, so nothing sound-related happens in them: a
  // context made then would start suspended. A mouse's pointerup and click come after
  // its mousedown, which counted.
  $tattlewickActivation: {
    kinds: ['pointerup', 'touchend', 'click', 'keydown'],
    counts: function(event) { return event.type != 'keydown' || event.keyCode != 27; },
    // Calls `handler` in every activating event on the window until the answer is called.
    listen: function(handler) {
      var listener = function(event) {
        if (tattlewickActivation.counts(event)) handler(event);
      };
      tattlewickActivation.kinds.forEach(function(kind) {
        window.addEventListener(kind, listener, true);
      });
      return function() {
        tattlewickActivation.kinds.forEach(function(kind) {
          window.removeEventListener(kind, listener, true);
        });
      };
    },
    // Keeps the sound's AudioContext running: whenever it is not (it started suspended, the
    // page was hidden, a phone call interrupted it), the next activating event resumes it.
    keepRunning: function(context) {
      var stop = null;
      var follow = function() {
        if (context.state == 'running' || context.state == 'closed') {
          if (stop) stop();
          stop = null;
        } else if (!stop) {
          stop = tattlewickActivation.listen(function() {
            context.resume().catch(function() {});
          });
        }
      };
      context.addEventListener('statechange', follow);
      follow();
    },
  },

  tattlewickAtTheFirstGesture__deps: ['$callUserCallback', '$tattlewickActivation'],
  tattlewickAtTheFirstGesture: function(then) {
    var stop = tattlewickActivation.listen(function() {
      stop();
      callUserCallback(function() { {{{ makeDynCall('v', 'then') }}}(); });
      // SDL's audio made its context just now, if the device opened.
      var sdl = Module['SDL2'];
      if (sdl && sdl.audioContext) tattlewickActivation.keepRunning(sdl.audioContext);
    });
  },

  tattlewickAtPageHide__deps: ['$callUserCallback'],
  tattlewickAtPageHide: function(leaving) {
    // A page kept in the browser's back/forward cache (persisted) is only frozen, and
    // plays on when the player comes back to it; only one being unloaded is left for good.
    window.addEventListener('pagehide', function(event) {
      if (event.persisted) return;
      callUserCallback(function() { {{{ makeDynCall('v', 'leaving') }}}(); });
    });
  },

  tattlewickFollowTheSight__deps: ['$callUserCallback'],
  tattlewickFollowTheSight: function(changed) {
    // A hidden page (another tab in front, the browser minimised, a phone's screen locked)
    // stops its animation frames, but not its sound; a frozen one runs nothing at all
    // until it resumes, and is told so first.
    var frozen = false;
    var seen = true;
    var follow = function() {
      var now = !document.hidden && !frozen;
      if (now == seen) return;
      seen = now;
      callUserCallback(function() { {{{ makeDynCall('vi', 'changed') }}}(seen ? 1 : 0); });
    };
    document.addEventListener('visibilitychange', follow);
    document.addEventListener('freeze', function() {
      frozen = true;
      follow();
    });
    document.addEventListener('resume', function() {
      frozen = false;
      follow();
    });
    follow();
  },

  // The larger pictures are files of the site beside the game, under the build's name as
  // every file of the game is (Module.locateFile); each is fetched once, after the frame
  // that asked for it, and written where the game's data lies.
  tattlewickFetchPicture__deps: ['$callUserCallback', '$FS', '$PATH'],
  tattlewickFetchPicture: function(file, ended) {
    var path = UTF8ToString(file);
    var fetches = Module['tattlewickPictureFetches'] || (Module['tattlewickPictureFetches'] = {});
    if (path in fetches) return fetches[path] == 'fetching' ? 1 : 0;
    fetches[path] = 'fetching';
    var name = PATH.normalize(path);
    var url = Module['locateFile'] ? Module['locateFile'](name, '') : name;
    setTimeout(function() {
      fetch(url).then(function(response) {
        if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function(bytes) {
        var at = PATH.join2(FS.cwd(), name);
        FS.mkdirTree(PATH.dirname(at));
        FS.writeFile(at, new Uint8Array(bytes));
        fetches[path] = 'arrived';
      }).catch(function() {
        fetches[path] = 'failed';
      }).then(function() {
        callUserCallback(function() { {{{ makeDynCall('v', 'ended') }}}(); });
      });
    }, 0);
    return 1;
  },

  tattlewickMarkTheFirstFrame: function() {
    if (typeof performance != 'undefined' && performance.mark) {
      performance.mark('tattlewick-first-frame');
    }
  },

  // Each line is an element of its own, so that a screen reader says a line again when it
  // comes again, and a log's additions alone are said: dropping the oldest says nothing.
  // Lines come a few a second at most; the region keeps enough of them for one to be read
  // after the next has come.
  tattlewickGiveSpokenLine: function(line) {
    var region = document.getElementById('spoken');
    if (!region) return;
    var said = document.createElement('p');
    said.textContent = UTF8ToString(line);
    region.appendChild(said);
    while (region.childElementCount > 8) region.removeChild(region.firstElementChild);
  },

  tattlewickToggleFullscreen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function() {});
    }
  },
});
