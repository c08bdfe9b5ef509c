// The game's side of its page: what the C++ asks of the browser that Emscripten's GLUT
// doesn't give (shell/web/PageCalls.h says what each call does).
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

  tattlewickFitTheCanvas__deps: ['$callUserCallback'],
  tattlewickFitTheCanvas: function(resized) {
    var canvas = Module['canvas'];
    var fit = function() {
      var box = canvas.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      var width = Math.max(1, Math.round(box.width * ratio));
      var height = Math.max(1, Math.round(box.height * ratio));
      if (canvas.width == width && canvas.height == height) return false;
      canvas.width = width;
      canvas.height = height;
      return true;
    };
    fit();
    var refit = function() {
      if (!fit()) return;
      callUserCallback(function() {
        {{{ makeDynCall('vii', 'resized') }}}(canvas.width, canvas.height);
      });
    };
    window.addEventListener('resize', refit);
    document.addEventListener('fullscreenchange', refit);
  },

  tattlewickCanvasWidth: function() {
    var ratio = window.devicePixelRatio || 1;
    return Math.max(1, Math.round(Module['canvas'].getBoundingClientRect().width * ratio));
  },

  tattlewickCanvasHeight: function() {
    var ratio = window.devicePixelRatio || 1;
    return Math.max(1, Math.round(Module['canvas'].getBoundingClientRect().height * ratio));
  },

  tattlewickAtTheFirstGesture__deps: ['$callUserCallback'],
  tattlewickAtTheFirstGesture: function(then) {
    // The events that count as the player's activation of the page, in every browser.
    var kinds = ['mousedown', 'pointerdown', 'touchend', 'keydown'];
    var once = function(event) {
      // Esc is no activation: a browser won't start sound for it.
      if (event.type == 'keydown' && event.keyCode == 27) return;
      kinds.forEach(function(kind) { window.removeEventListener(kind, once, true); });
      callUserCallback(function() { {{{ makeDynCall('v', 'then') }}}(); });
    };
    kinds.forEach(function(kind) { window.addEventListener(kind, once, true); });
  },

  tattlewickAtPageHide__deps: ['$callUserCallback'],
  tattlewickAtPageHide: function(leaving) {
    window.addEventListener('pagehide', function() {
      callUserCallback(function() { {{{ makeDynCall('v', 'leaving') }}}(); });
    });
  },

  tattlewickMarkTheFirstFrame: function() {
    if (typeof performance != 'undefined' && performance.mark) {
      performance.mark('tattlewick-first-frame');
    }
  },

  tattlewickToggleFullscreen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function() {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function() {});
    }
  },
});
