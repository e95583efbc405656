// Reads a food file with an independent typedstream reader and prints one line per entry:
// key, name, the 17 float bit patterns and the four marks, tab-separated ("<nil>" for absent).
const { Unarchiver } = require('node-typedstream');
const fs = require('fs');

const text = (v) => (v === null || v === undefined ? '<nil>' : v.string);
const bits = (n) => {
    const view = new DataView(new ArrayBuffer(4));
    view.setFloat32(0, n, true);
    return view.getUint32(0, true).toString(16).padStart(8, '0');
};

const root = Unarchiver.open(fs.readFileSync(process.argv[2])).decodeSingleRoot();
for (const [key, record] of root.contents) {
    const groups = record.contents;
    const cells = [text(key), record.clazz.name, text(groups[0].values[0])];
    for (let i = 1; i <= 17; ++i) cells.push(bits(Number(groups[i].values[0])));
    for (let i = 18; i < 22; ++i) cells.push(text(groups[i].values[0]));
    console.log(cells.join('\t'));
}
