// Reads the crossword interchange files and grid pictures the program writes with consumers
// that are not ours: puzjs reads every Across Lite .puz (grid, numbers, clues), and its four
// checksums are recomputed here from the format's description; every .ipuz must pass a JSON
// Schema of an ipuz crossword (validated with ajv) and is read back as plain JSON; rsvg-convert
// renders every SVG, and its squares, numbers and greys must lie where the PNG and the printed
// grid's layout put them.
//
// Environment: VANTREL_INTERCHANGE_WRITER, the test program that writes the table of puzzles
// (see InterchangeWriter.cpp); VANTREL_CLI, the command-line maker, which writes the sample;
// VANTREL_SAMPLE, the sample word list.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

const require = createRequire(import.meta.url);
let Puz;
let Ajv;
try {
  Puz = require('puzjs');
  Ajv = require('ajv');
} catch (error) {
  throw new Error(`puzjs or ajv is missing: run "npm ci" in tests/web (${error.message})`);
}

const folder = mkdtempSync(join(tmpdir(), 'vantrel-interchange-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// ---- The Across Lite format, from its description ----

// Rotates the sum right by one bit within 16 bits, then adds the byte.
function checksum(bytes, sum = 0) {
  for (const byte of bytes) {
    sum = ((sum >> 1) | ((sum & 1) << 15)) & 0xffff;
    sum = (sum + byte) & 0xffff;
  }
  return sum;
}

function readPuzStrings(bytes, start, count) {
  const strings = [];
  let position = start;
  for (let i = 0; i < count; i += 1) {
    const end = bytes.indexOf(0, position);
    assert.ok(end >= 0, 'a string of the .puz file has no end');
    strings.push(bytes.subarray(position, end));
    position = end + 1;
  }
  return strings;
}

function checkPuzChecksums(bytes) {
  const word = (offset) => bytes[offset] | (bytes[offset + 1] << 8);
  const width = bytes[0x2c];
  const height = bytes[0x2d];
  const clueCount = word(0x2e);
  const area = width * height;
  const solution = bytes.subarray(0x34, 0x34 + area);
  const grid = bytes.subarray(0x34 + area, 0x34 + 2 * area);
  const [title, author, copyright, ...rest] = readPuzStrings(bytes, 0x34 + 2 * area, 3 + clueCount + 1);
  const clues = rest.slice(0, clueCount);
  const notes = rest[clueCount];
  const withNul = (text) => (text.length > 0 ? [...text, 0] : []);
  const stringsSum = (sum) => {
    for (const text of [title, author, copyright]) sum = checksum(withNul(text), sum);
    for (const clue of clues) sum = checksum(clue, sum);
    return checksum(withNul(notes), sum);
  };

  const cib = checksum(bytes.subarray(0x2c, 0x34));
  assert.equal(word(0x0e), cib, 'CIB checksum');
  assert.equal(word(0x00), stringsSum(checksum(grid, checksum(solution, cib))), 'file checksum');
  const parts = [cib, checksum(solution), checksum(grid), stringsSum(0)];
  const low = 'ICHE';
  const high = 'ATED';
  for (let i = 0; i < 4; i += 1) {
    assert.equal(bytes[0x10 + i], low.charCodeAt(i) ^ (parts[i] & 0xff), `masked low checksum ${i}`);
    assert.equal(bytes[0x14 + i], high.charCodeAt(i) ^ (parts[i] >> 8), `masked high checksum ${i}`);
  }
  assert.equal(String.fromCharCode(...bytes.subarray(0x18, 0x1b)), '1.3');
}

// ---- The ipuz format, from its description of a crossword ----

const cellNumber = { anyOf: [{ type: 'integer', minimum: 0 }, { type: 'string' }, { type: 'null' }] };
const cellSolution = { anyOf: [{ type: 'string' }, { type: 'null' }] };
const ipuzSchema = {
  type: 'object',
  required: ['version', 'kind', 'dimensions', 'puzzle', 'solution', 'clues'],
  properties: {
    version: { const: 'http://ipuz.org/v2' },
    kind: { type: 'array', contains: { const: 'http://ipuz.org/crossword#1' } },
    dimensions: {
      type: 'object',
      required: ['width', 'height'],
      properties: { width: { type: 'integer', minimum: 1 }, height: { type: 'integer', minimum: 1 } },
    },
    puzzle: { type: 'array', items: { type: 'array', items: cellNumber } },
    solution: { type: 'array', items: { type: 'array', items: cellSolution } },
    clues: {
      type: 'object',
      properties: {
        Across: { type: 'array', items: { type: 'array', prefixItems: [{ type: 'integer' }, { type: 'string' }], minItems: 2 } },
        Down: { type: 'array', items: { type: 'array', prefixItems: [{ type: 'integer' }, { type: 'string' }], minItems: 2 } },
      },
    },
    title: { type: 'string' },
    author: { type: 'string' },
    copyright: { type: 'string' },
    origin: { type: 'string' },
    notes: { type: 'string' },
  },
};
const validateIpuz = new Ajv({ strict: false, allErrors: true }).compile(ipuzSchema);

function checkGridShape(ipuz) {
  const { width, height } = ipuz.dimensions;
  for (const part of ['puzzle', 'solution']) {
    assert.equal(ipuz[part].length, height, `${part} rows`);
    for (const row of ipuz[part]) assert.equal(row.length, width, `${part} row width`);
  }
}

// ---- Pictures ----

function decodePng(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10], 'PNG signature');
  let position = 8;
  let header;
  let pixelsPerMetre;
  const data = [];
  while (position < bytes.length) {
    const length = bytes.readUInt32BE(position);
    const type = bytes.toString('latin1', position + 4, position + 8);
    const body = bytes.subarray(position + 8, position + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], color: body[9], interlace: body[12] };
    } else if (type === 'pHYs' && body[8] === 1) {
      pixelsPerMetre = body.readUInt32BE(0);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    position += 12 + length;
  }
  assert.equal(header.depth, 8);
  assert.equal(header.interlace, 0);
  const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[header.color];
  const raw = inflateSync(Buffer.concat(data));
  const stride = header.width * channels;
  const pixels = Buffer.alloc(stride * header.height);
  for (let y = 0; y < header.height; y += 1) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i += 1) {
      const value = raw[y * (stride + 1) + 1 + i];
      const left = i >= channels ? pixels[y * stride + i - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + i] = (value + predicted) & 0xff;
    }
  }
  // Brightness from 0 (black) to 255 (white), over a white background where transparent.
  const brightness = (x, y) => {
    const at = (y * header.width + x) * channels;
    if (channels <= 2) return pixels[at];
    const grey = (pixels[at] + pixels[at + 1] + pixels[at + 2]) / 3;
    const alpha = channels === 4 ? pixels[at + 3] / 255 : 1;
    return grey * alpha + 255 * (1 - alpha);
  };
  return { width: header.width, height: header.height, pixelsPerMetre, brightness };
}

// What a square shows at the printed grid's positions: its paper or grey, and whether ink lies
// where its number goes and where its letter goes.
function squareLook(image, picture, gridLeft, x, y) {
  const left = gridLeft + x * picture.cell;
  const top = gridLeft + y * picture.cell;
  const at = (u, v) => image.brightness(Math.floor(left + u * picture.cell), Math.floor(top + v * picture.cell));
  const inked = (u0, u1, v0, v1) => {
    for (let v = v0; v <= v1; v += 0.015) {
      for (let u = u0; u <= u1; u += 0.015) if (at(u, v) < 100) return true;
    }
    return false;
  };
  const paper = at(0.88, 0.55);
  return {
    shade: paper > 235 ? 'white' : paper < 60 ? 'black' : 'grey',
    number: inked(0.09, 0.92, 0.1, 0.3),
    letter: inked(0.3, 0.7, 0.45, 0.85),
  };
}

function squareLooks(image, item, gridLeft, answerKey) {
  const looks = [];
  const numbered = new Set(item.words.map((w) => `${w.x},${w.y}`));
  item.rows.forEach((row, y) => row.forEach((square, x) => {
    const shownX = item.rightToLeft ? row.length - 1 - x : x;
    looks.push({ square: `${x},${y}`, expected: { used: square !== '', numbered: numbered.has(`${x},${y}`) },
      look: squareLook(image, item.picture, gridLeft, shownX, y) });
  }));
  return looks.map(({ square, expected, look }) => ({ square, expected, look, answerKey }));
}

function checkPicture(png, svgRendered, item, answerKey) {
  const fromPng = squareLooks(png, item, item.picture.pngGridLeft, answerKey);
  const fromSvg = squareLooks(svgRendered, item, item.picture.svgGridLeft, answerKey);
  for (let i = 0; i < fromPng.length; i += 1) {
    const { square, expected, look } = fromPng[i];
    const message = `${item.name}${answerKey ? ' (key)' : ''} square ${square}`;
    assert.deepEqual(fromSvg[i].look, look, `${message}: the SVG and the PNG differ`);
    if (item.picture.skeleton) continue;
    assert.equal(look.shade, expected.used ? 'white' : 'grey', `${message}: shade`);
    if (expected.used) {
      assert.equal(look.number, expected.numbered, `${message}: number`);
      assert.equal(look.letter, answerKey, `${message}: letter`);
    }
  }
}

function renderSvg(path, dpi) {
  const out = `${path}.rendered.png`;
  execFileSync('rsvg-convert', ['--dpi-x', String(dpi), '--dpi-y', String(dpi), '-b', 'white', '-o', out, path]);
  return decodePng(readFileSync(out));
}

// ---- The table ----

function expectedNumbers(item) {
  // A square is numbered when a run of two or more squares starts there, in reading order.
  const open = (x, y) => y >= 0 && y < item.rows.length && x >= 0 && x < item.rows[y].length && item.rows[y][x] !== '';
  const numbers = new Map();
  let n = 0;
  item.rows.forEach((row, y) => row.forEach((_, x) => {
    if (!open(x, y)) return;
    const across = !open(x - 1, y) && open(x + 1, y);
    const down = !open(x, y - 1) && open(x, y + 1);
    if (across || down) numbers.set(`${x},${y}`, (n += 1));
  }));
  return numbers;
}

function expectedClues(item, across) {
  const numbers = expectedNumbers(item);
  return item.words
    .filter((w) => w.across === across)
    .map((w) => [numbers.get(`${w.x},${w.y}`), w.clue])
    .sort((a, b) => a[0] - b[0]);
}

let manifest = [];

before(() => {
  const writer = process.env.VANTREL_INTERCHANGE_WRITER;
  assert.ok(writer, 'VANTREL_INTERCHANGE_WRITER must name the interchange writer');
  execFileSync(writer, [folder], { stdio: ['ignore', 'inherit', 'inherit'] });
  manifest = JSON.parse(readFileSync(join(folder, 'manifest.json'), 'utf8'));
});

describe('the table of puzzles', () => {
  test('holds every kind of puzzle', () => {
    assert.deepEqual(manifest.map((item) => item.name), ['accented', 'letter-pairs', 'largest', 'right-to-left', 'greek']);
  });

  test('each ipuz file passes the schema and gives back its grid and clues as plain JSON', () => {
    for (const item of manifest) {
      const ipuz = JSON.parse(readFileSync(join(folder, `${item.name}.ipuz`), 'utf8'));
      assert.ok(validateIpuz(ipuz), `${item.name}: ${JSON.stringify(validateIpuz.errors)}`);
      checkGridShape(ipuz);
      assert.deepEqual(ipuz.solution, item.rows.map((row) => row.map((s) => (s === '' ? null : s))), item.name);
      const numbers = expectedNumbers(item);
      assert.deepEqual(ipuz.puzzle, item.rows.map((row, y) => row.map((s, x) => (s === '' ? null : numbers.get(`${x},${y}`) ?? 0))), item.name);
      assert.deepEqual(ipuz.clues.Across, expectedClues(item, true), item.name);
      assert.deepEqual(ipuz.clues.Down, expectedClues(item, false), item.name);
      assert.deepEqual([ipuz.title, ipuz.author, ipuz.copyright], [item.title, item.author, item.copyright]);
      assert.match(ipuz.origin, /^VantrelCrossword /);
      assert.equal('notes' in ipuz, item.rightToLeft, item.name);
      for (const word of item.words) {
        let text = '';
        for (let i = 0; text.length < word.answer.length; i += 1) {
          text += ipuz.solution[word.y + (word.across ? 0 : i)][word.x + (word.across ? i : 0)];
        }
        assert.equal(text, word.answer, `${item.name}: ${word.answer} reads in order`);
      }
    }
  });

  test('puzjs reads each .puz file, and the program numbers its squares as the format does', () => {
    for (const item of manifest.filter((i) => !i.puzRefusal)) {
      const bytes = readFileSync(join(folder, `${item.name}.puz`));
      checkPuzChecksums(bytes);
      const puz = Puz.decode(bytes);
      const solution = (cell) => (typeof cell === 'string' ? cell : cell.solution);
      assert.deepEqual(puz.grid.map((row) => row.map(solution)), item.rows.map((row) => row.map((s) => (s === '' ? '.' : s))), item.name);
      assert.deepEqual([puz.meta.title, puz.meta.author, puz.meta.copyright], [item.title, item.author, item.copyright]);
      const numbers = expectedNumbers(item);
      for (const word of item.words) {
        assert.equal(numbers.get(`${word.x},${word.y}`), word.programNumber, `${item.name}: ${word.answer}`);
      }
      for (const across of [true, false]) {
        const read = (across ? puz.clues.across : puz.clues.down).map((clue, n) => [n, clue]).filter((c) => c[1] !== undefined);
        assert.deepEqual(read, expectedClues(item, across), item.name);
      }
    }
  });

  test('each .puz refusal names the ipuz format as the way out', () => {
    const refused = Object.fromEntries(manifest.filter((i) => i.puzRefusal).map((i) => [i.name, i.puzRefusal]));
    const wayOut = '  Save it as an ipuz puzzle (.ipuz) instead: crossword apps open that format too.';
    assert.deepEqual(refused, {
      'right-to-left': `Across Lite puzzles read from left to right only, and this puzzle reads from right to left.${wayOut}`,
      greek: `Across Lite puzzles hold Western European letters only, and this puzzle uses others, such as "\u0395".${wayOut}`,
    });
  });

  test('the SVG pictures, rendered by rsvg-convert, match the PNG pictures and the printed grid', () => {
    for (const item of manifest) {
      for (const key of [false, true]) {
        const base = join(folder, `${item.name}${key ? ' (key)' : ''}`);
        const png = decodePng(readFileSync(`${base}.png`));
        assert.equal(Math.round((png.pixelsPerMetre * 0.0254)), item.picture.dpi, `${item.name}: resolution`);
        const svg = renderSvg(`${base}.svg`, item.picture.dpi);
        const width = item.rows[0].length * item.picture.cell;
        assert.ok(Math.abs(png.width - width - 2 * item.picture.pngGridLeft) <= 1, `${item.name}: PNG size`);
        assert.ok(Math.abs(svg.width - width - 2 * item.picture.svgGridLeft) <= 1, `${item.name}: SVG size`);
        checkPicture(png, svg, item, key);
        const text = readFileSync(`${base}.svg`, 'utf8');
        assert.match(text, /<text[^>]*>\s*1\s*<\/text>/, `${item.name}: numbers are text`);
      }
    }
  });
});

describe('the sample made by the command-line maker', () => {
  const sample = {};

  before(() => {
    const cli = process.env.VANTREL_CLI;
    assert.ok(cli, 'VANTREL_CLI must name the command-line maker');
    const base = join(folder, 'sample');
    const output = execFileSync(cli, [process.env.VANTREL_SAMPLE, '--title', 'Solar system', '--seed', '5', '--seconds', '1',
      '--ipuz', `${base}.ipuz`, '--puz', `${base}.puz`, '--svg', `${base}.svg`, '--png', `${base}.png`, '--png-dpi', '96'],
    { encoding: 'utf8' });
    const lines = output.split('\n');
    const blank = lines.indexOf('', 2);
    sample.rows = lines.slice(2, blank).map((line) => line.split(' '));
    const clues = { Across: [], Down: [] };
    let heading = null;
    for (const line of lines.slice(blank + 1)) {
      const clue = /^\s*(\d+)\. (.*)$/.exec(line);
      if (line === 'Across' || line === 'Down') heading = line;
      else if (clue && heading) clues[heading].push([Number(clue[1]), clue[2]]);
      else if (line === '' && heading === 'Down') break;
    }
    sample.clues = clues;
  });

  test('its files hold the grid and the clues the maker printed', () => {
    const ipuz = JSON.parse(readFileSync(join(folder, 'sample.ipuz'), 'utf8'));
    assert.ok(validateIpuz(ipuz), JSON.stringify(validateIpuz.errors));
    assert.deepEqual(ipuz.solution.map((row) => row.map((s) => s ?? '.')), sample.rows);
    assert.deepEqual(ipuz.clues, sample.clues);
    const bytes = readFileSync(join(folder, 'sample.puz'));
    checkPuzChecksums(bytes);
    const puz = Puz.decode(bytes);
    assert.deepEqual(puz.grid, sample.rows);
    assert.deepEqual(puz.clues.across.map((c, n) => [n, c]).filter((c) => c[1] !== undefined), sample.clues.Across);
    assert.deepEqual(puz.clues.down.map((c, n) => [n, c]).filter((c) => c[1] !== undefined), sample.clues.Down);
    assert.deepEqual(readdirSync(folder).filter((f) => f.startsWith('sample')).sort(),
      ['sample (key).png', 'sample (key).svg', 'sample.ipuz', 'sample.png', 'sample.puz', 'sample.svg']);
  });
});
