// Opens interactive pages written by the program in headless Chromium and solves them as a
// person would: clicking cells, typing words, pressing the page's buttons. The applet pages play
// the same puzzle where Java is missing, so every test that applies to them runs on them too.
//
// Environment: VANTREL_PAGE_WRITER, the test program that writes the pages (see PageWriter.cpp);
// VANTREL_CHROMIUM, the browser (default /usr/bin/chromium).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch (error) {
  throw new Error(`playwright-core is missing: run "npm ci" in tests/web (${error.message})`);
}

const pageWriter = process.env.VANTREL_PAGE_WRITER;
const browserPath = process.env.VANTREL_CHROMIUM || '/usr/bin/chromium';
const browserFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

const temporaryFolders = [];
let pagesFolder;
const browsers = [];

function temporaryFolder(prefix) {
  const folder = mkdtempSync(join(tmpdir(), prefix));
  temporaryFolders.push(folder);
  return folder;
}

// Each browser gets a profile of its own, so nothing a developer's browser holds takes part.
async function launchBrowser(options = {}) {
  const context = await chromium.launchPersistentContext(temporaryFolder('vantrel-profile-'), {
    executablePath: browserPath,
    headless: true,
    args: browserFlags,
    ...options,
  });
  // Everything on the page happens at once; a wait that lasts means the page is broken.
  context.setDefaultTimeout(5000);
  browsers.push(context);
  return context;
}

before(() => {
  assert.ok(pageWriter, 'VANTREL_PAGE_WRITER must name the page-writing test program');
  pagesFolder = temporaryFolder('vantrel-pages-');
  execFileSync(pageWriter, [pagesFolder], { stdio: 'inherit' });
});

after(async () => {
  for (const context of browsers) await context.close();
  for (const folder of temporaryFolders) rmSync(folder, { recursive: true, force: true });
});

function pad(number) {
  return String(number).padStart(3, '0');
}

function cell(page, x, y) {
  return page.locator(`#c${pad(x)}${pad(y)}`);
}

async function openPage(context, fileName) {
  const page = await context.newPage();
  const scriptErrors = [];
  page.on('pageerror', (error) => scriptErrors.push(error.message));
  await page.goto(pathToFileURL(join(pagesFolder, fileName)).href);
  page.scriptErrors = scriptErrors;
  return page;
}

async function typeWord(page, [x, y], text) {
  await cell(page, x, y).click();
  await page.locator('#wordentry').fill(text);
  await page.locator('#wordentry').press('Enter');
}

async function cellClasses(page, cells) {
  return Promise.all(cells.map(([x, y]) => cell(page, x, y).getAttribute('class')));
}

async function cellTexts(page, cells) {
  return Promise.all(cells.map(([x, y]) => cell(page, x, y).textContent()));
}

// FruitPuzzle (WebPuzzles.h) in page coordinates: a cell that belongs to one word only, and
// every cell of the word.
const fruit = {
  PLUM: { pick: [0, 0], cells: [[0, 0], [1, 0], [2, 0], [3, 0]] },
  LEMON: { pick: [1, 1], cells: [[1, 0], [1, 1], [1, 2], [1, 3], [1, 4]] },
  MELON: { pick: [2, 2], cells: [[1, 2], [2, 2], [3, 2], [4, 2], [5, 2]] },
  OAK: { pick: [4, 3], cells: [[4, 2], [4, 3], [4, 4]] },
};

async function solveFruit(page, words = ['PLUM', 'LEMON', 'MELON', 'OAK']) {
  for (const word of words) await typeWord(page, fruit[word].pick, word);
}

// The two pages that play a puzzle in the browser: what differs between them besides the file.
const pageKinds = [
  {
    name: 'interactive page',
    file: (puzzle) => `${puzzle}.html`,
    heading: 'h1',
    author: ['h3.vcw-author', 'Ann Author'],
    plumClue: 'A "purple" fruit \\ stone inside',
    hasCheckOnceOption: true,
  },
  {
    // The page's heading and author line, and apostrophes for the quotes in clues, as the
    // applet gets them.
    name: 'applet page without Java',
    file: (puzzle) => `${puzzle}-applet.html`,
    heading: 'h2',
    author: ['div.small', 'by Ann Author'],
    plumClue: "A 'purple' fruit \\ stone inside",
    hasCheckOnceOption: false,
  },
];

async function expectCongratulations(page) {
  assert.equal(await page.locator('#congratulations').isVisible(), true);
  assert.match(await page.locator('#congratulations').textContent(), /You have completed this crossword puzzle\./);
  assert.equal(await page.locator('#checkbutton').isVisible(), false);
  assert.equal(await page.locator('#welcomemessage').isVisible(), false);
}

// Not indented under the loop, so that the tests read as they always did.
for (const kind of pageKinds) {
describe(`${kind.name} on a desktop screen`, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser({ viewport: { width: 1280, height: 900 } });
  });

  test('loads without script errors, shows the welcome box and hides the wait box', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    assert.equal(await page.locator('#waitmessage').isVisible(), false);
    assert.equal(await page.locator('#crossword').isVisible(), true);
    assert.match(await page.locator('#welcomemessage').textContent(), /Click a word in the puzzle to get started\./);
    assert.equal(await page.locator('#checkbutton').isVisible(), true);
    assert.equal(await page.locator('#answerbox').isVisible(), false);
    assert.equal(await page.locator(kind.heading).textContent(), 'Fruit salad');
    assert.equal(await page.locator(kind.author[0]).textContent(), kind.author[1]);
    assert.equal(await page.locator('td.vcw-box').count(), 14);
    assert.deepEqual(page.scriptErrors, []);
  });

  test('a full solve by clicking cells and typing ends in congratulations', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    await solveFruit(page);
    assert.deepEqual(await cellTexts(page, fruit.MELON.cells), ['M', 'E', 'L', 'O', 'N']);
    await page.locator('#checkbutton').click();
    await expectCongratulations(page);

    // Finished: clicks no longer select words.
    await cell(page, 0, 0).click();
    assert.equal(await page.locator('#answerbox').isVisible(), false);
  });

  test('selecting a word shows its letters, direction, length and clue', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    await typeWord(page, fruit.PLUM.pick, 'plum');
    await cell(page, ...fruit.LEMON.pick).click();
    assert.equal(await page.locator('#wordlabel').textContent(), 'L\u2022\u2022\u2022\u2022');
    assert.equal(await page.locator('#wordinfo').textContent(), 'Down, 5 letters.');
    assert.equal(await page.locator('#wordclue').textContent(), 'Sour & yellow');
    assert.equal(await page.locator('#wordentry').inputValue(), '');
    assert.deepEqual(await cellClasses(page, fruit.LEMON.cells), Array(5).fill('vcw-box vcw-boxnormal_sel'));
    assert.equal(await cell(page, 0, 0).getAttribute('class'), 'vcw-box vcw-boxnormal_unsel');

    // A word already filled in comes back in the entry box, selected for retyping.
    await cell(page, ...fruit.PLUM.pick).click();
    assert.equal(await page.locator('#wordlabel').textContent(), 'PLUM');
    assert.equal(await page.locator('#wordinfo').textContent(), 'Across, 4 letters.');
    assert.equal(await page.locator('#wordentry').inputValue(), 'PLUM');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'wordentry');
    assert.deepEqual(
      await page.evaluate(() => {
        const entry = document.getElementById('wordentry');
        return [entry.selectionStart, entry.selectionEnd];
      }),
      [0, 4]);
  });

  test('the crossing cell alternates between the across and the down word', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    const infos = [];
    for (let click = 0; click < 4; click++) {
      await cell(page, 1, 0).click();
      infos.push(await page.locator('#wordinfo').textContent());
    }
    assert.deepEqual(infos, ['Across, 4 letters.', 'Down, 5 letters.', 'Across, 4 letters.', 'Down, 5 letters.']);
  });

  test('checking counts errors and incomplete words', async () => {
    const cases = [
      { entries: [], message: 'No errors were found, but 4 incomplete words were found.' },
      { entries: [['PLUM', 'PLUM'], ['LEMON', 'LEMON'], ['MELON', 'MELON']],
        message: 'No errors were found, but 1 incomplete word was found.' },
      { entries: [['PLUM', 'PLUS']], message: '1 error and 3 incomplete words were found.' },
      { entries: [['PLUM', 'PLUS'], ['OAK', 'OAR']], message: '2 errors and 2 incomplete words were found.' },
      { entries: [['PLUM', 'PLUS'], ['LEMON', 'LEMON'], ['MELON', 'MELON'], ['OAK', 'OAR']],
        message: '2 errors were found.' },
      { entries: [['PLUM', 'PLUM'], ['LEMON', 'LEMON'], ['MELON', 'MALON'], ['OAK', 'OAK']],
        message: '1 error was found.' },
    ];
    for (const { entries, message } of cases) {
      const page = await openPage(browser, kind.file('fruit'));
      for (const [word, text] of entries) await typeWord(page, fruit[word].pick, text);
      await page.locator('#checkbutton').click();
      assert.equal(await page.locator('#welcomemessage').textContent(), message, JSON.stringify(entries));
      assert.equal(await page.locator('#welcomemessage').isVisible(), true);
      assert.equal(await page.locator('#checkbutton').isVisible(), true);
      assert.equal(await page.locator('#congratulations').isVisible(), false);
      await page.close();
    }
  });

  test('a wrong word is shown in the error style until it is put right', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    await typeWord(page, fruit.PLUM.pick, 'PLUM');
    await typeWord(page, fruit.LEMON.pick, 'LEMON');
    await typeWord(page, fruit.OAK.pick, 'OAK');
    await typeWord(page, fruit.MELON.pick, 'MALON');
    await page.locator('#checkbutton').click();
    assert.equal(await page.locator('#welcomemessage').textContent(), '1 error was found.');
    assert.deepEqual(await cellClasses(page, fruit.MELON.cells), Array(5).fill('vcw-box vcw-boxerror_unsel'));
    assert.deepEqual(await cellClasses(page, fruit.PLUM.cells), Array(4).fill('vcw-box vcw-boxnormal_unsel'));

    // Selected, the word keeps its error colouring.
    await cell(page, ...fruit.MELON.pick).click();
    assert.deepEqual(await cellClasses(page, fruit.MELON.cells), Array(5).fill('vcw-box vcw-boxerror_sel'));
    assert.equal(await page.locator('#wordentry').inputValue(), 'MALON');
    await page.locator('#wordentry').fill('MELON');
    await page.locator('#okbutton').click();
    await page.locator('#checkbutton').click();
    await expectCongratulations(page);
    assert.deepEqual(await cellClasses(page, fruit.MELON.cells), Array(5).fill('vcw-box vcw-boxnormal_unsel'));
  });

  test('entries of the wrong length or with forbidden characters are refused', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    const forbidden = ['`', '~', '!', '@', '^', '*', '(', ')', '_', '=', '{', '[', '}', ']', '|',
      ':', ';', '"', "'", ',', '<', '.', '>', '/', '?'];
    assert.equal(forbidden.length, 25);
    const cases = [
      { text: 'PLU', error: 'You did not type enough letters.  This word has 4 letters.' },
      { text: 'PLUMS', error: 'You typed too many letters.  This word has 4 letters.' },
      { text: 'PL!', error: 'The word that you typed contains invalid characters.  Please type only letters in the box above.' },
      ...forbidden.map((character) => ({
        text: `PL${character}M`,
        error: 'The word that you typed contains invalid characters.  Please type only letters in the box above.',
      })),
    ];
    await cell(page, ...fruit.PLUM.pick).click();
    for (const { text, error } of cases) {
      await page.locator('#wordentry').fill(text);
      await page.locator('#okbutton').click();
      assert.equal(await page.locator('#worderror').textContent(), error, text);
      assert.equal(await page.locator('#worderror').isVisible(), true, text);
      assert.equal(await page.locator('#answerbox').isVisible(), true, text);
    }
    assert.deepEqual(await cellTexts(page, fruit.PLUM.cells), Array(4).fill('\u00a0'));

    // Cancel leaves the cells as they were; a new selection clears the error line.
    await page.locator('#cancelbutton').click();
    assert.equal(await page.locator('#answerbox').isVisible(), false);
    await cell(page, ...fruit.PLUM.pick).click();
    assert.equal(await page.locator('#worderror').isVisible(), false);

    // The backslash is not forbidden.
    await page.locator('#wordentry').fill('PL\\M');
    await page.locator('#okbutton').click();
    assert.equal(await page.locator('#answerbox').isVisible(), false);
    await cell(page, ...fruit.PLUM.pick).click();
    assert.equal(await page.locator('#wordlabel').textContent(), 'PL\\M');
  });

  test('solving a word fills it in the cheated style and counts as right', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    await cell(page, ...fruit.LEMON.pick).click();
    assert.equal(await page.locator('#cheatbutton').isVisible(), true);
    await page.locator('#cheatbutton').click();
    assert.equal(await page.locator('#answerbox').isVisible(), false);
    assert.deepEqual(await cellTexts(page, fruit.LEMON.cells), ['L', 'E', 'M', 'O', 'N']);
    assert.deepEqual(await cellClasses(page, fruit.LEMON.cells), Array(5).fill('vcw-box vcw-boxcheated_unsel'));
    await cell(page, ...fruit.LEMON.pick).click();
    assert.deepEqual(await cellClasses(page, fruit.LEMON.cells), Array(5).fill('vcw-box vcw-boxcheated_sel'));
    await page.locator('#cancelbutton').click();

    await solveFruit(page, ['PLUM', 'MELON', 'OAK']);
    await page.locator('#checkbutton').click();
    await expectCongratulations(page);
  });

  test('with solving disabled the page holds no answers, hides Solve and still checks', async () => {
    const page = await openPage(browser, kind.file('fruit-no-solving'));
    assert.equal(await page.evaluate(() => Word.length), 0);
    await cell(page, ...fruit.PLUM.pick).click();
    assert.equal(await page.locator('#answerbox').isVisible(), true);
    assert.equal(await page.locator('#cheatbutton').isVisible(), false);
    await page.locator('#cancelbutton').click();

    await typeWord(page, fruit.PLUM.pick, 'PLUS');
    await page.locator('#checkbutton').click();
    assert.equal(await page.locator('#welcomemessage').textContent(), '1 error and 3 incomplete words were found.');
    await solveFruit(page);
    await page.locator('#checkbutton').click();
    await expectCongratulations(page);
  });

  if (kind.hasCheckOnceOption) test('with checking allowed once the first check finishes the puzzle', async () => {
    const page = await openPage(browser, 'fruit-check-once.html');
    await typeWord(page, fruit.PLUM.pick, 'PLUS');
    await page.locator('#checkbutton').click();
    assert.equal(await page.locator('#welcomemessage').textContent(), '1 error and 3 incomplete words were found.');
    assert.equal(await page.locator('#checkbutton').isVisible(), false);
    assert.deepEqual(await cellClasses(page, fruit.PLUM.cells), Array(4).fill('vcw-box vcw-boxerror_unsel'));

    await cell(page, ...fruit.LEMON.pick).click();
    assert.equal(await page.locator('#answerbox').isVisible(), false);
    assert.equal(await page.locator('#congratulations').isVisible(), false);
  });

  test('clues show quotes and backslashes as typed and markup as markup', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    await cell(page, ...fruit.PLUM.pick).click();
    assert.equal(await page.locator('#wordclue').textContent(), kind.plumClue);
    assert.equal(await page.locator('#wordclue b').textContent(), 'stone');

    // Clue text that would close or hide the page's script if written as it is.
    await cell(page, ...fruit.MELON.pick).click();
    assert.equal(await page.locator('#wordclue').textContent(), 'Summer fruit');
    await cell(page, ...fruit.OAK.pick).click();
    assert.equal(await page.locator('#wordclue').textContent(), 'Tree with acorns');
    assert.deepEqual(page.scriptErrors, []);
  });

  test('accented letters and spaces are typed and checked; a full stop only comes by solving', async () => {
    const page = await openPage(browser, kind.file('travel'));
    assert.equal(await page.locator(kind.heading).textContent(), 'Voyage \u00e0 Paris');
    await typeWord(page, [0, 0], 'caf\u00e9');
    await typeWord(page, [3, 1], '\u00e9cole');
    await typeWord(page, [4, 3], 'la paz');
    await typeWord(page, [6, 4], 'ph.d');
    assert.equal(await page.locator('#worderror').textContent(),
      'The word that you typed contains invalid characters.  Please type only letters in the box above.');
    assert.deepEqual(await cellTexts(page, [[6, 3], [6, 4], [6, 5], [6, 6]]), ['P', '\u00a0', '\u00a0', '\u00a0']);
    await page.locator('#cheatbutton').click();
    await cell(page, 4, 3).click();
    assert.equal(await page.locator('#wordlabel').textContent(), 'LA PAZ');
    await page.locator('#cancelbutton').click();
    await page.locator('#checkbutton').click();
    await expectCongratulations(page);
  });

  test('solving a word with a full stop fills it like any other', async () => {
    const page = await openPage(browser, kind.file('travel'));
    await cell(page, 6, 4).click();
    await page.locator('#cheatbutton').click();
    assert.deepEqual(await cellTexts(page, [[6, 3], [6, 4], [6, 5], [6, 6]]), ['P', 'H', '.', 'D']);
    assert.equal(await page.locator('#answerbox').isVisible(), false);
  });

  test('a puzzle without across words treats every word as down', async () => {
    const page = await openPage(browser, kind.file('down-only'));
    assert.equal(await page.evaluate(() => LastHorizontalWord), -1);
    await cell(page, 0, 2).click();
    assert.equal(await page.locator('#wordinfo').textContent(), 'Down, 4 letters.');
    await page.locator('#wordentry').fill('solo');
    await page.locator('#wordentry').press('Enter');
    assert.deepEqual(await cellTexts(page, [[0, 0], [0, 1], [0, 2], [0, 3]]), ['S', 'O', 'L', 'O']);
    await page.locator('#checkbutton').click();
    await expectCongratulations(page);
  });

  test('the page hashes every answer as the program does', async () => {
    const rows = JSON.parse(readFileSync(join(pagesFolder, 'answer-hashes.json'), 'utf8'));
    assert.ok(rows.length > 10);
    const page = await openPage(browser, kind.file('fruit'));
    const pageHashes = await page.evaluate((answers) => answers.map(HashWord), rows.map((row) => row.answer));
    for (let i = 0; i < rows.length; i++) {
      assert.equal(pageHashes[i], rows[i].hash, `hash of ${JSON.stringify(rows[i].answer)}`);
    }
  });

  test('the answer box stands beside the grid', async () => {
    const page = await openPage(browser, kind.file('fruit'));
    await cell(page, ...fruit.PLUM.pick).click();
    const grid = await page.locator('#crossword').boundingBox();
    const answerBox = await page.locator('#answerbox').boundingBox();
    assert.ok(answerBox.x >= grid.x + grid.width, 'answer box to the right of the grid');
    assert.ok(answerBox.y < grid.y + grid.height, 'answer box level with the grid');
  });
});

describe(`${kind.name} on a phone`, () => {
  const screen = { width: 360, height: 740 };
  let phone;
  before(async () => {
    phone = await launchBrowser({ viewport: screen, isMobile: true, hasTouch: true });
  });

  test('the grid and the answer box fit the screen and work by touch', async () => {
    const page = await openPage(phone, kind.file('fruit'));
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= screen.width,
      'no sideways scrolling');
    for (const word of ['PLUM', 'LEMON', 'MELON', 'OAK']) {
      await cell(page, ...fruit[word].pick).tap();
      const answerBox = await page.locator('#answerbox').boundingBox();
      assert.ok(answerBox.x >= 0 && answerBox.x + answerBox.width <= screen.width, 'answer box on screen');
      const entry = await page.locator('#wordentry').boundingBox();
      assert.ok(entry.x + entry.width <= screen.width, 'entry box on screen');
      await page.locator('#wordentry').fill(word);
      await page.locator('#okbutton').tap();
    }
    const grid = await page.locator('#crossword').boundingBox();
    const cellBox = await cell(page, 0, 0).boundingBox();
    assert.ok(cellBox.width >= 24, 'cells large enough to touch');
    await page.locator('#checkbutton').tap();
    await expectCongratulations(page);
    const congratulations = await page.locator('#congratulations').boundingBox();
    assert.ok(congratulations.y >= grid.y + grid.height, 'side column below the grid');
  });
});
}

describe('applet page without Java', () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });

  test('takes the answers from the applet parameters and the solving option from the checksum', async () => {
    for (const [file, solvingAllowed] of [['fruit-applet.html', true], ['fruit-no-solving-applet.html', false]]) {
      const page = await openPage(browser, file);
      assert.deepEqual(await page.evaluate(() => Answer), ['PLUM', 'MELON', 'LEMON', 'OAK'], file);
      assert.equal(await page.evaluate(() => SolvingAllowed), solvingAllowed, file);
      assert.equal(await page.evaluate(() => Word.length), solvingAllowed ? 4 : 0, file);
      assert.deepEqual(page.scriptErrors, [], file);
    }
  });

  test('a page whose checksum or counts were changed shows no puzzle', async () => {
    const original = readFileSync(join(pagesFolder, 'fruit-applet.html'), 'latin1');
    const changes = [
      (text) => text.replace(/name="Checksum" value="0x[0-9A-F]+"/, () => 'name="Checksum" value="0x1"'),
      (text) => text.replace('name="Words" value="4"', 'name="Words" value="3"'),
      (text) => text.replace('name="WordX3" value="4"', 'name="WordX3" value="40"'),
    ];
    for (const [index, change] of changes.entries()) {
      const changed = change(original);
      assert.notEqual(changed, original);
      const file = `changed-${index}-applet.html`;
      writeFileSync(join(pagesFolder, file), changed, 'latin1');
      const page = await openPage(browser, file);
      assert.equal(await page.locator('#waitmessage').textContent(),
        'This crossword puzzle cannot be shown because its web page has been changed or damaged.', file);
      assert.equal(await page.locator('#waitmessage').isVisible(), true, file);
      assert.equal(await page.locator('td.vcw-box').count(), 0, file);
      assert.equal(await page.locator('#checkbutton').isVisible(), false, file);
      assert.deepEqual(page.scriptErrors, [], file);
    }
  });
});

// GreekPuzzle, CyrillicPuzzle and ThaiPuzzle (WebPuzzles.h), whose applet pages are written in
// code pages 1253, 1251 and 874 under a template that declares Windows-1252.
const codePagePuzzles = [
  {
    file: 'greek-applet.html',
    title: 'Ελληνικά',
    words: [
      { answer: 'ΔΕΛΤΑ', clue: 'Τέταρτο γράμμα', pick: [0, 1], cells: [[0, 1], [1, 1], [2, 1], [3, 1], [4, 1]] },
      { answer: 'ΑΛΦΑ', clue: 'Πρώτο γράμμα', pick: [2, 0], cells: [[2, 0], [2, 1], [2, 2], [2, 3]] },
    ],
  },
  {
    file: 'cyrillic-applet.html',
    title: 'Города',
    words: [
      { answer: 'МОСКВА', clue: 'Столица России', pick: [0, 0], cells: [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [5, 0]] },
      { answer: 'КОТ', clue: 'Домашнее животное', pick: [3, 2], cells: [[3, 0], [3, 1], [3, 2]] },
    ],
  },
  {
    file: 'thai-applet.html',
    title: 'ภาษาไทย',
    words: [
      { answer: 'ไทย', clue: 'ประเทศ', pick: [0, 0], cells: [[0, 0], [1, 0], [2, 0]] },
      { answer: 'ยาย', clue: 'แม่ของแม่', pick: [2, 2], cells: [[2, 0], [2, 1], [2, 2]] },
    ],
  },
];

describe('applet page in other code pages', () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });

  for (const puzzle of codePagePuzzles) {
    test(`${puzzle.file} shows its own letters, solves with them and takes them typed`, async () => {
      const page = await openPage(browser, puzzle.file);
      const [solved, typed] = puzzle.words;
      assert.equal(await page.locator('h2').textContent(), puzzle.title);
      assert.deepEqual(await page.evaluate(() => Answer), puzzle.words.map((word) => word.answer));

      await cell(page, ...solved.pick).click();
      assert.equal(await page.locator('#wordclue').textContent(), solved.clue);
      await page.locator('#cheatbutton').click();
      assert.deepEqual(await cellTexts(page, solved.cells), [...solved.answer]);

      await cell(page, ...typed.pick).click();
      assert.equal(await page.locator('#wordclue').textContent(), typed.clue);
      await page.locator('#wordentry').fill(typed.answer.toLowerCase());
      await page.locator('#wordentry').press('Enter');
      assert.deepEqual(await cellTexts(page, typed.cells), [...typed.answer]);
      await page.locator('#checkbutton').click();
      await expectCongratulations(page);
      assert.deepEqual(page.scriptErrors, []);
    });
  }
});
