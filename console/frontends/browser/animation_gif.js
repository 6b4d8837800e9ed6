// The part of the pages' animation maker that writes the GIF file, run inside the picture
// encoder's module (emcc --post-js): the module replays the frames a page kept into images, and the GIF writer
// of omggif (from npm, loaded beside the module) encodes each as it is made.
Module['gifOf'] = function (frames) {
  var parts = [], writer = null;
  var encodeMade = function () {
    for (var made; (made = _nextAnimationImage());) {
      var word = function (field) { return HEAP32[(made >> 2) + field]; };
      var width = word(2), height = word(3), colours = word(5), indices = word(6);
      if (!writer) {
        // The first image is the whole picture, whose size the file's head gives.
        var head = new Uint8Array(64);
        writer = new GifWriter(head, width, height, { loop: 0 });
        parts.push(head.slice(0, writer.getOutputBufferPosition()));
      }
      var palette = [];
      for (var colour = 0; colour < colours; ++colour) palette.push(word(7 + colour));
      while (palette.length < 2 || (palette.length & (palette.length - 1))) palette.push(0);
      // Room for any image: the writer's codes take at most 12 bits a pixel.
      var bytes = new Uint8Array(2 * width * height + 2048);
      writer.setOutputBuffer(bytes);
      writer.setOutputBufferPosition(0);
      var end = writer.addFrame(word(0), word(1), width, height, HEAPU8.subarray(indices, indices + width * height),
                                { palette: palette, delay: word(4), disposal: 1 });
      parts.push(bytes.slice(0, end));
    }
  };
  _beginAnimation();
  frames.forEach(function (frame) {
    var change = new TextEncoder().encode(frame.change);
    var text = _malloc(change.length + 1);
    HEAPU8.set(change, text);
    HEAPU8[text + change.length] = 0;
    var added = _addAnimationFrame(text, frame.milliseconds);
    _free(text);
    if (!added) throw new Error('a frame of the session is damaged');
    encodeMade();
  });
  _endAnimation();
  encodeMade();
  parts.push(new Uint8Array([0x3b]));
  return parts;
};
