// The decoding peer: reads a food file with the independent typedstream reader from npm
// (node-typedstream, also used by the interoperability test) and turns every entry into a
// record of plain values, as our reader does. Decodes RUNS times after one warm-up and prints
// the median seconds of one decode.
// Usage: NODE_PATH=<node_modules> node fremdleser_tempo.js FILE [RUNS]
const { Unarchiver } = require('node-typedstream');
const fs = require('fs');

const text = (v) => (v === null || v === undefined ? null : v.string);

function decode(bytes) {
    const root = Unarchiver.open(bytes).decodeSingleRoot();
    const records = new Map();
    for (const [key, record] of root.contents) {
        const groups = record.contents;
        const values = new Float32Array(17);
        for (let i = 1; i <= 17; ++i) values[i - 1] = Number(groups[i].values[0]);
        const marks = [];
        for (let i = 18; i < 22; ++i) marks.push(text(groups[i].values[0]));
        records.set(text(key), { name: text(groups[0].values[0]), values, marks });
    }
    return records;
}

const bytes = fs.readFileSync(process.argv[2]);
const runs = Number(process.argv[3] || 5);
decode(bytes);
const times = [];
for (let r = 0; r < runs; ++r) {
    const start = process.hrtime.bigint();
    decode(bytes);
    times.push(Number(process.hrtime.bigint() - start) / 1e9);
}
times.sort((a, b) => a - b);
console.log(`sekunden=${times[Math.floor(times.length / 2)].toFixed(6)}`);
