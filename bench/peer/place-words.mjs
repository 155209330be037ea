// Lays out the first COUNT entries of a word list with the npm package crossword-layout-generator
// and prints how many words it placed, the seconds it took and the size of its grid, which it
// chooses itself: {"placed": N, "seconds": S, "rows": R, "cols": C}.
//
// Usage: node place-words.mjs LIST.vwl COUNT
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { generateLayout } = require('crossword-layout-generator');

const [path, count] = process.argv.slice(2);
const entries = readFileSync(path, 'utf8')
  .split('\r\n')
  .filter((line) => line.includes(':') && !line.startsWith(';'))
  .slice(0, Number(count))
  .map((line) => {
    const colon = line.indexOf(':');
    return { answer: line.slice(0, colon).toLowerCase(), clue: line.slice(colon + 1).trim() };
  });

// The package reports its progress on the console; only our line goes there.
const print = console.log;
console.log = () => {};
const start = process.hrtime.bigint();
const layout = generateLayout(entries);
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log = print;
const placed = layout.result.filter((word) => word.orientation !== 'none').length;
console.log(JSON.stringify({ placed, seconds, rows: layout.rows, cols: layout.cols }));
