// The game's side of a lost WebGL context (platform/web/ContextCalls.h says what the call
// does). Emscripten keeps WebGL objects of its own for the GL 1 emulation the game draws
// through: the index buffer of every quad, the vertex buffers it streams the client
// arrays through, and a shader program for each combination of state it has seen. All of
// them went with the lost context, and are made again here before the game makes its own.
mergeInto(LibraryManager.library, {
  tattlewickFollowTheContext__deps: ['$GL', '$GLImmediate', '$callUserCallback',
                                     '$runtimeKeepalivePush', '$runtimeKeepalivePop'],
  tattlewickFollowTheContext: function(lost, restored, failed, waitMillis) {
    var canvas = Module['canvas'];
    var giveUp = null;

    // Emscripten ends the program once its main loop stops and nothing else keeps it
    // alive: this keeps it alive while the game stands still with its loop paused, and
    // for good where the game can't go on, so that the page keeps its notice.
    var held = false;
    var hold = function(on) {
      if (on == held) return;
      held = on;
      if (on) runtimeKeepalivePush();
      else runtimeKeepalivePop();
    };

    // Its extensions are switched on again, its buffers made again (the vertex buffers
    // on demand), and every shader program it built forgotten, as are the notes of which
    // program, buffer and matrices the last draw left in use: the next draw builds and
    // binds what it needs.
    var remakeEmulation = function() {
      var context = GL.currentContext;
      context.initExtensionsDone = false;
      GL.initExtensions(context);
      GL.generateTempBuffers(true, context);
      GLImmediate.rendererCache = GLImmediate.MapTreeLib.create();
      GLImmediate.currentRenderer = null;
      GLImmediate.lastRenderer = null;
      GLImmediate.lastArrayBuffer = null;
      GLImmediate.lastProgram = null;
      GLImmediate.fixedFunctionProgram = 0;
      GLImmediate.matricesModified = true;
    };

    var stopFollowing = function() {
      clearTimeout(giveUp);
      canvas.removeEventListener('webglcontextlost', onLost);
      canvas.removeEventListener('webglcontextrestored', onRestored);
    };

    var fail = function() {
      stopFollowing();
      callUserCallback(function() { {{{ makeDynCall('v', 'failed') }}}(); });
    };

    // A hidden page may not get its context back until it shows again: the wait runs out
    // only at a moment the page shows.
    var waitForTheContext = function() {
      giveUp = setTimeout(function() {
        if (document.hidden) waitForTheContext();
        else fail();
      }, waitMillis);
    };

    var onLost = function(event) {
      // Without this the browser never gives the context back.
      event.preventDefault();
      clearTimeout(giveUp);
      waitForTheContext();
      hold(true);
      callUserCallback(function() { {{{ makeDynCall('v', 'lost') }}}(); });
    };

    var onRestored = function() {
      clearTimeout(giveUp);
      remakeEmulation();
      var remade = false;
      callUserCallback(function() { remade = {{{ makeDynCall('i', 'restored') }}}() != 0; });
      // Lost again while the game made its objects: the new loss's own events follow.
      if (GL.currentContext.GLctx.isContextLost()) return;
      if (!remade) {
        fail();
        return;
      }
      hold(false);
      if (Module['onContextRestored']) Module['onContextRestored']();
    };

    canvas.addEventListener('webglcontextlost', onLost);
    canvas.addEventListener('webglcontextrestored', onRestored);
  },
});
