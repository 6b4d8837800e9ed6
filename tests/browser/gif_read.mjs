// Reads animated GIF files with the GIF reader of omggif (npm, beside playwright-core): each
// frame's place, size, delay and disposal, and the whole picture once it lies over the frames
// before.
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const modules = process.env.BROWSER_TEST_MODULES ?? here;
const { GifReader } = createRequire(join(modules, 'package.json'))('omggif');

// { width, height, loopCount, frames: [{ x, y, width, height, delay, disposal }] } and
// pictures(): for each frame in turn the whole picture as four bytes a pixel, in one buffer
// that the next frame is laid over.
export function readGif(bytes) {
  const reader = new GifReader(new Uint8Array(bytes));
  const frames = [];
  for (let frame = 0; frame < reader.numFrames(); ++frame) {
    const { x, y, width, height, delay, disposal } = reader.frameInfo(frame);
    frames.push({ x, y, width, height, delay, disposal });
  }
  return {
    width: reader.width,
    height: reader.height,
    loopCount: reader.loopCount(),
    frames,
    * pictures() {
      const picture = new Uint8Array(reader.width * reader.height * 4);
      for (let frame = 0; frame < frames.length; ++frame) {
        reader.decodeAndBlitFrameRGBA(frame, picture);
        yield picture;
      }
    },
  };
}
