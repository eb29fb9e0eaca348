// CUSTOMER rows with @faker-js/faker written as CSV, the way a Node.js user would do it.
//   node faker.mjs ROWS OUT_FILE [SEED]
// run.sh copies this file next to its node_modules so that the import resolves.
import { faker } from '@faker-js/faker';
import { openSync, writeSync, closeSync } from 'node:fs';

const [rowsText, outFile, seedText = '42'] = process.argv.slice(2);
if (!rowsText || !outFile) {
  console.error('usage: node faker.mjs ROWS OUT_FILE [SEED]');
  process.exit(2);
}
const rows = Number(rowsText);
faker.seed(Number(seedText));

const quote = (text) => '"' + text.replaceAll('"', '""') + '"';
const from = new Date('1950-01-01T00:00:00Z');
const to = new Date('2005-12-31T23:59:59Z');

const fd = openSync(outFile, 'w');
let chunk = ['ID,FIRST_NAME,LAST_NAME,EMAIL,CITY,STREET,BIRTH_DATE,BALANCE,SCORE,CODE'];
for (let id = 1; id <= rows; id++) {
  const firstName = faker.person.firstName();
  const lastName = faker.person.lastName();
  chunk.push([
    id,
    quote(firstName),
    quote(lastName),
    quote(faker.internet.email({ firstName, lastName })),
    quote(faker.location.city()),
    quote(faker.location.streetAddress()),
    faker.date.between({ from, to }).toISOString().slice(0, 10),
    faker.number.float({ min: -1000, max: 100000, fractionDigits: 2 }).toFixed(2),
    faker.number.int({ min: 1, max: 100 }),
    quote(faker.helpers.replaceSymbols('???#####')),
  ].join(','));
  // One write per ten thousand rows keeps the output side out of the measurement.
  if (chunk.length >= 10000) {
    writeSync(fd, chunk.join('\r\n') + '\r\n');
    chunk = [];
  }
}
if (chunk.length) writeSync(fd, chunk.join('\r\n') + '\r\n');
closeSync(fd);
